#include "common/ui/filechooser.h"

#include <QFileDialog>

namespace geo {

FileChooser standardFileChooser() {
    return [](QWidget* parent, FileRequest& request) -> QString {
        QFileDialog dialog(parent, QString(), request.start, request.filter);
        if (!request.dialogName.isEmpty()) dialog.setObjectName(request.dialogName);
        const bool save = request.mode == FileRequest::Mode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        request.selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    };
}

} // namespace geo
