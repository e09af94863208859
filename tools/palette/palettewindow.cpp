#include "tools/palette/palettewindow.h"

#include "common/art/artwork.h"
#include "common/ui/twips.h"
#include "options/sharedsettings.h"
#include "tools/palette/board.h"
#include "tools/palette/picturefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>

namespace geo::palette {
namespace {

const QColor foreground = Qt::black;

QString standardFileDialog(QWidget* parent, PaletteDialogs::Mode mode, const QString& folder,
                           const QString& filter, QString* selectedFilter) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setObjectName(QStringLiteral("cdl"));
    if (mode == PaletteDialogs::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The chosen file is replaced without a question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void standardNotice(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Palette"), message);
}

} // namespace

PaletteWindow::PaletteWindow(options::SettingsStore& settings, LastPosition& last,
                             std::function<void()> openOptions, PaletteDialogs dialogs,
                             QWidget* parent)
    : ToolWindow(parent, true), settings_(settings), last_(last),
      openOptions_(std::move(openOptions)), dialogs_(std::move(dialogs)) {
    if (!dialogs_.chooseFile) dialogs_.chooseFile = standardFileDialog;
    if (!dialogs_.tell) dialogs_.tell = standardNotice;
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(QStringLiteral("Palette"));

    board_ = new Board(this);
    setCentralWidget(board_); // the board follows the window's size
    connect(board_, &Board::moved, this, &PaletteWindow::moved);
    buildMenus();
    readDrawWidth();
    resize(px(7185), px(5430) + menuBar()->sizeHint().height());
}

void PaletteWindow::buildMenus() {
    auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                      auto handler) {
        QAction* action = menu->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->setObjectName(QStringLiteral("file"));
    add(file, "new", "New(&N)", QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        board_->clear();
    })->setIcon(QIcon(art::menuIcon(8)));
    add(file, "open", "Open(&O)", QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        openPicture();
    })->setIcon(QIcon(art::menuIcon(9)));
    file->addSeparator();
    add(file, "save", "Save As(&E)", QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        savePicture();
    })->setIcon(QIcon(art::menuIcon(2)));
    file->addSeparator();
    QAction* quit =
        add(file, "quit", "Exit(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { hide(); });
    setCloseKeyExits([quit] { quit->trigger(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction* undo = add(edit, "undo", "Undo(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z),
                        [this] { board_->undo(); });
    undo->setIcon(QIcon(art::menuIcon(7)));
    QAction* redo = add(edit, "redo", "Redo(&R)", QKeySequence(Qt::CTRL | Qt::Key_Y),
                        [this] { board_->redo(); });
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    const auto showHistory = [this, undo, redo] {
        undo->setEnabled(board_->canUndo());
        redo->setEnabled(board_->canRedo());
    };
    connect(board_, &Board::historyChanged, this, showHistory);
    showHistory();
    edit->addSeparator();
    add(edit, "coordinates", "Coordinate(&C)", QKeySequence(), [this] { showCoordinates(); });
    edit->addSeparator();
    add(edit, "clear", "Clear(&L)", QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        [this] { board_->clear(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    add(tools, "options", "Options(&O)...", QKeySequence(), [this] {
        if (openOptions_) openOptions_();
    });
}

void PaletteWindow::setDrawWidth(int width) {
    board_->setDrawWidth(width);
}

void PaletteWindow::readDrawWidth() {
    // A width text that is no number leaves the width as it was.
    if (const auto width = drawWidthFromText(settings_.current().drawWidthText))
        board_->setDrawWidth(*width);
}

void PaletteWindow::moved(QPointF position, unsigned buttons) {
    // Read at every movement: a record created now pushes its default width first.
    const options::SharedSettings& settings = settings_.current();
    const LastPosition from = last_;
    remember(last_, position);
    const QLineF line(QPointF(from.x, from.y), position);
    switch (strokeFor(buttons, settings.eraser, from)) {
    case Stroke::Pen:
        if (settings.colour != penTexts_) { // converted again only when a text changed
            penTexts_ = settings.colour;
            const Rgb rgb = penColour({pen_.red(), pen_.green(), pen_.blue()}, penTexts_);
            pen_ = QColor(rgb[0], rgb[1], rgb[2]);
        }
        board_->drawLine(line, pen_);
        break;
    case Stroke::Eraser:
        board_->drawLine(line, Qt::white);
        break;
    case Stroke::None:
        break;
    }
}

void PaletteWindow::showCoordinates() {
    board_->finishChange(); // the overlay is one step of Undo of its own
    board_->setDrawWidth(overlayWidth);
    board_->scale().centre(board_->size());
    const Overlay overlay = overlayFor(board_->scale().halfWidth(), board_->scale().halfHeight());
    for (const QLineF& stroke : overlay.strokes)
        board_->drawLine(stroke, foreground);
    board_->drawPoint(overlay.origin, foreground);
    board_->finishChange();
    readDrawWidth();
}

QString PaletteWindow::startFolder() const {
    const QString folder = QCoreApplication::applicationDirPath();
    if (QFileInfo(folder).isWritable()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void PaletteWindow::openPicture() {
    QString entry;
    const QString path = dialogs_.chooseFile(this, PaletteDialogs::Mode::Open, startFolder(),
                                             pictureFilter(), &entry);
    if (path.isEmpty()) return;
    // A file that is no whole picture of the three types leaves the board as it was.
    if (const auto picture = readBoardPicture(path, board_->capacity()))
        board_->setPicture(*picture);
}

void PaletteWindow::savePicture() {
    QString entry;
    const QString chosen = dialogs_.chooseFile(this, PaletteDialogs::Mode::Save, startFolder(),
                                               pictureFilter(), &entry);
    if (chosen.isEmpty()) return;
    const SaveTarget target = saveTarget(chosen, typeOfFilter(entry).value_or(PictureType::Jpeg));
    if (!writeWhole(target.path, encodePicture(board_->image(), target.type)))
        dialogs_.tell(this, QStringLiteral("The picture could not be saved to %1.")
                                .arg(QDir::toNativeSeparators(target.path)));
}

} // namespace geo::palette
