#pragma once

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

class QAbstractFileIconProvider;
class QWidget;

// The file dialogs and failure messages of the windows, handed to each window through its
// constructor so that tests can answer them without a real dialog or message box.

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

// The real QFileDialog. A save dialog replaces an existing file without asking. Its icons
// and types come from names only (nameOnlyIconProvider).
FileChooser standardFileChooser();

// Tells the user of a failure in one short message, titled `title`.
using Notice = std::function<void(QWidget* parent, const QString& title, const QString& message)>;

// A warning message box with one OK button, named `boxName` when given.
Notice standardNotice(const QString& boxName = {});

// What a window asks the user through; an empty one stands for the standard one.
struct FileDialogs {
    FileChooser choose;
    Notice tell;

    FileDialogs() = default;
    // A chooser alone, or a chooser and a notice.
    template <class Chooser,
              class = std::enable_if_t<std::is_constructible_v<FileChooser, Chooser>>>
    FileDialogs(Chooser chooser, Notice notice = {}) // NOLINT: a chooser stands for both
        : choose(std::move(chooser)), tell(std::move(notice)) {}
};
// The dialogs with the empty ones filled in.
FileDialogs withStandardDialogs(FileDialogs dialogs);

// Icons and type names of the file dialogs decided by a file's name and kind alone. Qt's
// own provider reads a file's first bytes to find its type, which waits for ever on a file
// such as /proc/kmsg when the user types a path into that folder.
QAbstractFileIconProvider* nameOnlyIconProvider();

} // namespace geo
