#include "common/wholefile.h"

#include <QSaveFile>

namespace geo {

bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    auto fail = [&] {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail();
    // A short write only fills the buffer; flushed here, a full disk shows. Left to commit(),
    // a failed flush goes unnoticed and the short new file replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) return fail();
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace geo
