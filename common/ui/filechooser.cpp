/*
 * Builds the standard answers a window asks through: a chooser that runs a modal QFileDialog set
 * up from a FileRequest and writes the chosen type back into it, and a notice that runs a modal
 * warning box. withStandardDialogs fills in only the members left empty, so a test's own chooser
 * or notice is kept as given. Every file dialog made here shares the one icon provider, which
 * judges a file by its name and kind alone.
 */
#include "common/ui/filechooser.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace geo {
namespace {

class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
    // Only the generic folder or file icon, chosen by isDir, so no file is opened to pick one.
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    // The type column: "Folder" for a folder, "File" where there is no suffix, else the suffix in
    // capitals, so "photo.jpg" reads "JPG File".
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QCoreApplication::translate("FileChooser", "Folder");
        const QString suffix = info.suffix();
        return suffix.isEmpty()
                   ? QCoreApplication::translate("FileChooser", "File")
                   : QCoreApplication::translate("FileChooser", "%1 File").arg(suffix.toUpper());
    }
};

} // namespace

QAbstractFileIconProvider* nameOnlyIconProvider() {
    // One function-local instance serves every dialog and lasts as long as the program, so no
    // dialog outlives the provider it was given.
    static NameOnlyIconProvider provider;
    return &provider;
}

FileChooser standardFileChooser() {
    return [](QWidget* parent, FileRequest& request) -> QString {
        QFileDialog dialog(parent, QString(), request.start, request.filter);
        dialog.setIconProvider(nameOnlyIconProvider());
        if (!request.dialogName.isEmpty()) dialog.setObjectName(request.dialogName);
        const bool save = request.mode == FileRequest::Mode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
        // Cancel, or an accept with nothing selected, gives an empty path and leaves
        // request.selectedFilter as it came in.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        // Written back only on success, so the caller can offer the same type first next time.
        request.selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    };
}

Notice standardNotice(const QString& boxName) {
    return [boxName](QWidget* parent, const QString& title, const QString& message) {
        QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
        if (!boxName.isEmpty()) box.setObjectName(boxName);
        box.exec();
    };
}

FileDialogs withStandardDialogs(FileDialogs dialogs) {
    if (!dialogs.choose) dialogs.choose = standardFileChooser();
    if (!dialogs.tell) dialogs.tell = standardNotice();
    return dialogs;
}

} // namespace geo
