#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the windows, handed to each window through its constructor so
// that tests can answer them without a real dialog.

namespace geo {

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString start;          // the folder to start in, or a file name to offer
    QString filter;         // Qt filter list, such as "JPEG (*.jpg);;PNG (*.png)"
    QString selectedFilter; // in: the type offered first; out: the type the user chose
    QString dialogName;     // objectName of the dialog
};

// Asks for a file: returns the chosen path, empty on Cancel, and sets
// request.selectedFilter to the chosen type.
using FileChooser = std::function<QString(QWidget* parent, FileRequest& request)>;

// The real QFileDialog. A save dialog replaces an existing file without asking.
FileChooser standardFileChooser();

} // namespace geo
