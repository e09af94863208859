#pragma once

#include <QByteArray>
#include <QString>

namespace geo {

// Replaces the file at `path` with `bytes`, or leaves any existing file exactly as it was:
// the bytes go to a new file beside it, which takes the old one's place only once every
// byte has reached the disk. On failure returns false and, when given, sets `error` to the
// reason.
bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace geo
