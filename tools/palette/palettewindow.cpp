/*
 * Turns the board's mouse movements into strokes, using the pen colour, eraser and width text from
 * the shared settings store, and wires the File, Edit and Tools menus to the board's clear, undo,
 * redo, coordinate overlay and picture open and save. Each movement is measured from the shared
 * LastPosition, which is updated before anything is drawn, so a stroke runs from the previous
 * position to the new one. The board's historyChanged signal both sets changedSinceSave_ and
 * refreshes the Undo and Redo entries. A successful save clears that mark, and hasUnsavedWork asks
 * only while the mark is set and the picture holds a non-white pixel.
 */
#include "tools/palette/palettewindow.h"

#include "common/art/artwork.h"
#include "common/ui/pictures.h"
#include "common/ui/twips.h"
#include "options/sharedsettings.h"
#include "tools/palette/board.h"
#include "tools/palette/picturefile.h"

#include <QDir>
#include <QMenuBar>

#include <algorithm>

namespace geo::palette {
namespace {

// The ink of the coordinate overlay's axes and origin point; it does not follow the pen colour of
// the settings.
const QColor foreground = Qt::black;

} // namespace

// `settings` and `last` are kept as references, so both must live at least as long as the window.
PaletteWindow::PaletteWindow(options::SettingsStore& settings, LastPosition& last,
                             std::function<void()> openOptions, FileDialogs dialogs,
                             QWidget* parent)
    : ToolWindow(parent, true), settings_(settings), last_(last),
      openOptions_(std::move(openOptions)), dialogs_(withStandardDialogs(std::move(dialogs))) {
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(tr("Palette"));

    // Parented to the window, so the board is deleted with it.
    board_ = new Board(this);
    setCentralWidget(board_); // the board follows the window's size
    connect(board_, &Board::moved, this, &PaletteWindow::moved);
    // Every change of the drawing (a stroke, Clear, an opened picture, Undo, Redo) tells.
    connect(board_, &Board::historyChanged, this, [this] { changedSinceSave_ = true; });
    // The board takes the width at its load and every width pushed from then on.
    connect(&settings_, &options::SettingsStore::drawWidthPushed, this,
            &PaletteWindow::setDrawWidth);
    // The menus come after the board exists, because showHistory in buildMenus reads canUndo and
    // canRedo at once.
    buildMenus();
    readDrawWidth();
    // The menu bar's height is added so that the area below it, the board, gets the full 5430-twip
    // height.
    resize(px(7185), px(5430) + menuBar()->sizeHint().height());
}

void PaletteWindow::buildMenus() {
    // Makes one named action with its shortcut and connects its handler with the window as
    // context. The action is returned so the caller can add an icon or keep the action.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut,
                      auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = menuBar()->addMenu(tr("File(&F)"));
    file->setObjectName(QStringLiteral("file"));
    add(file, "new", tr("New(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        board_->clear();
    })->setIcon(QIcon(art::menuIcon(8)));
    add(file, "open", tr("Open(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        openPicture();
    })->setIcon(QIcon(art::menuIcon(9)));
    file->addSeparator();
    add(file, "save", tr("Save As(&E)"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        savePicture();
    })->setIcon(QIcon(art::menuIcon(2)));
    file->addSeparator();
    // Exit only hides the window, so the board, its history and changedSinceSave_ survive until it
    // is shown again.
    QAction* quit =
        add(file, "quit", tr("Exit(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { hide(); });
    // The close key triggers this same Exit action, so it also ends in hide().
    setCloseKeyExits([quit] { quit->trigger(); });

    QMenu* edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction* undo = add(edit, "undo", tr("Undo(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                        [this] { board_->undo(); });
    undo->setIcon(QIcon(art::menuIcon(7)));
    QAction* redo = add(edit, "redo", tr("Redo(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                        [this] { board_->redo(); });
    // Replaces the single shortcut that add set, so Ctrl+Shift+Z also redoes.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    const auto showHistory = [this, undo, redo] {
        undo->setEnabled(board_->canUndo());
        redo->setEnabled(board_->canRedo());
    };
    connect(board_, &Board::historyChanged, this, showHistory);
    // Run once now so the entries match the board's starting history before any historyChanged
    // arrives.
    showHistory();
    edit->addSeparator();
    add(edit, "coordinates", tr("Coordinate(&C)"), QKeySequence(), [this] { showCoordinates(); });
    edit->addSeparator();
    add(edit, "clear", tr("Clear(&L)"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        [this] { board_->clear(); });

    QMenu* tools = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    add(tools, "options", tr("Options(&O)..."), QKeySequence(), [this] {
        if (openOptions_) openOptions_();
    });
}

// Forwards a width pushed by the settings store, bypassing the width text.
void PaletteWindow::setDrawWidth(int width) {
    board_->setDrawWidth(width);
}

void PaletteWindow::readDrawWidth() {
    // A width text that is no number leaves the width as it was.
    if (const auto width = drawWidthFromText(settings_.current().drawWidthText))
        board_->setDrawWidth(*width);
}

// `from` is a copy taken before remember overwrites last_, so the line starts at the previous
// position. For example, with last at (10,20), a move to (12.5,20.5) with only the left button
// draws (10,20)→(12.5,20.5). It then leaves last at (12,20), because halves round to even.
void PaletteWindow::moved(QPointF position, unsigned buttons) {
    // Read at every movement: a record created now pushes its default width first.
    const options::SharedSettings& settings = settings_.current();
    const LastPosition from = last_;
    remember(last_, position);
    const QLineF line(QPointF(from.x, from.y), position);
    switch (strokeFor(buttons, settings.eraser, from)) {
    case Stroke::Pen:
        // pen_ is passed to penColour as the previous colour, so a text that is no number keeps
        // the colour already in use.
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

// Draws the axes and origin as one undoable step at overlayWidth. It then puts the width back from
// the width text, so a text that is no number leaves overlayWidth in force.
void PaletteWindow::showCoordinates() {
    board_->finishChange(); // the overlay is one step of Undo of its own
    board_->setDrawWidth(overlayWidth);
    // Must come before overlayFor, because halfWidth and halfHeight are only set by centre().
    board_->scale().centre(board_->size());
    const Overlay overlay = overlayFor(board_->scale().halfWidth(), board_->scale().halfHeight());
    for (const QLineF& stroke : overlay.strokes)
        board_->drawLine(stroke, foreground);
    board_->drawPoint(overlay.origin, foreground);
    board_->finishChange();
    readDrawWidth();
}

// A cancelled dialog returns an empty path and changes nothing. readBoardPicture decodes no more
// than the board's capacity from the picture's top-left corner.
void PaletteWindow::openPicture() {
    FileRequest request;
    request.dialogName = QStringLiteral("cdl");
    request.start = dialogStartFolder(UserFolder::Pictures);
    request.filter = pictureFilter();
    const QString path = dialogs_.choose(this, request);
    if (path.isEmpty()) return;
    // A file that is no whole picture of the three types leaves the board as it was.
    if (const auto picture = readBoardPicture(path, board_->capacity()))
        board_->setPicture(*picture);
}

// Converting to RGB32 makes every pixel one QRgb of the form 0xffRRGGBB per scan line, so it can
// be compared directly with opaque white.
bool PaletteWindow::hasUnsavedWork() const {
    if (!changedSinceSave_) return false;
    const QImage image = board_->image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(),
                        [](QRgb pixel) { return pixel != qRgb(255, 255, 255); }))
            return true;
    }
    return false; // nothing but white: nothing to lose
}

QString PaletteWindow::unsavedWorkQuestion() const {
    return tr("The drawing has not been saved. Save it before the program ends?");
}

// pictureTarget combines the chosen path with the filter picked in the dialog; an empty path means
// the dialog was cancelled.
bool PaletteWindow::savePicture() {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.dialogName = QStringLiteral("cdl");
    request.start = dialogStartFolder(UserFolder::Pictures);
    request.filter = pictureFilter();
    const PictureTarget target =
        pictureTarget(dialogs_.choose(this, request), request.selectedFilter);
    if (target.path.isEmpty()) return false;
    QString error;
    // On failure the message names the path with native separators, and changedSinceSave_ stays
    // set.
    if (!writePicture(board_->image(), target, &error, jpegQuality)) {
        dialogs_.tell(this, tr("Palette"),
                      tr("The picture could not be saved to %1: %2.")
                          .arg(QDir::toNativeSeparators(target.path), error));
        return false;
    }
    board_->finishChange(); // a stroke in progress is part of what was saved
    // Cleared after finishChange, so a historyChanged sent while finishing the stroke does not
    // leave the mark set.
    changedSinceSave_ = false;
    return true;
}

} // namespace geo::palette
