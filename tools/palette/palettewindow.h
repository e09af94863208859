#pragma once

#include "tools/palette/palettecore.h"

#include "common/ui/toolwindow.h"

#include <QColor>

#include <array>
#include <functional>

namespace geo::options {
class SettingsStore;
}

namespace geo::palette {

class Board;

// The dialogs the palette asks through; an empty one stands for the standard dialog.
struct PaletteDialogs {
    enum class Mode { Open, Save };
    // Asks for a picture file starting in `folder` with the filter entries `filter`;
    // returns the path (empty when cancelled) and sets `selectedFilter` to the entry
    // chosen.
    using FileChooser = std::function<QString(QWidget* parent, Mode mode, const QString& folder,
                                              const QString& filter, QString* selectedFilter)>;
    // Tells the user of a failure in one short message.
    using Notice = std::function<void(QWidget* parent, const QString& message)>;
    FileChooser chooseFile;
    Notice tell;
};

// `frmPalette`: free-hand drawing on `board` in the pen colour, width and eraser of the
// shared settings, with a coordinate overlay and picture open and save.
class PaletteWindow : public ToolWindow {
    Q_OBJECT
public:
    // `settings` gives the pen colour, the eraser and the width text; `last` is the
    // previous mouse position, which outlives the window; `openOptions` runs for
    // "Options(&O)..." and is to show the Options window on its "Palette" tab.
    PaletteWindow(options::SettingsStore& settings, LastPosition& last,
                  std::function<void()> openOptions, PaletteDialogs dialogs = {},
                  QWidget* parent = nullptr);

    Board* board() const { return board_; }
    // The Options window moved its slider.
    void setDrawWidth(int width);

private:
    void buildMenus();
    void moved(QPointF position, unsigned buttons);
    void showCoordinates();
    void readDrawWidth();
    void openPicture();
    void savePicture();
    QString startFolder() const;

    options::SettingsStore& settings_;
    LastPosition& last_;
    std::function<void()> openOptions_;
    PaletteDialogs dialogs_;
    Board* board_ = nullptr;
    QColor pen_ = Qt::black;          // kept while a colour text is no number
    std::array<QString, 3> penTexts_; // the colour texts pen_ was last built from
};

} // namespace geo::palette
