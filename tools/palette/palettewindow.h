#pragma once

#include "tools/palette/palettecore.h"

#include "common/ui/filechooser.h"
#include "common/ui/toolwindow.h"

#include <QColor>

#include <array>
#include <functional>

namespace geo::options {
class SettingsStore;
}

namespace geo::palette {

class Board;

// `frmPalette`: free-hand drawing on `board` in the pen colour, width and eraser of the
// shared settings, with a coordinate overlay and picture open and save.
class PaletteWindow : public ToolWindow {
    Q_OBJECT
public:
    // `settings` gives the pen colour, the eraser and the width text, and pushes a width
    // whenever the Options window's slider moves; `last` is the previous mouse position,
    // which outlives the window; `openOptions` runs for "Options(&O)..." and is to show the
    // Options window on its "Palette" tab; `dialogs` ask for the picture files and tell of a
    // failed save.
    PaletteWindow(options::SettingsStore& settings, LastPosition& last,
                  std::function<void()> openOptions, FileDialogs dialogs = {},
                  QWidget* parent = nullptr);

    Board* board() const { return board_; }
    // The board draws with this width from now on (a width the settings pushed).
    void setDrawWidth(int width);

protected:
    // Drawn on (or a picture opened, or cleared) since the window was made or last saved,
    // and not blank white.
    bool hasUnsavedWork() const override;
    bool saveWork() override { return savePicture(); }
    QString unsavedWorkQuestion() const override;

private:
    void buildMenus();
    void moved(QPointF position, unsigned buttons);
    void showCoordinates();
    void readDrawWidth();
    void openPicture();
    // False when nothing was saved (the dialog cancelled, or the save failed).
    bool savePicture();

    options::SettingsStore& settings_;
    LastPosition& last_;
    std::function<void()> openOptions_;
    FileDialogs dialogs_; // the standard ones unless a test gives its own
    Board* board_ = nullptr;
    QColor pen_ = Qt::black;          // kept while a colour text is no number
    std::array<QString, 3> penTexts_; // the colour texts pen_ was last built from
    bool changedSinceSave_ = false;
};

} // namespace geo::palette
