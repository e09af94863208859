#pragma once

#include <QPixmap>
#include <QSize>
#include <Qt>

// What the Options window changes in the main window. The main window implements it
// and hands itself to the Options window.

namespace geo::options {

class MainWindowLook {
public:
    virtual ~MainWindowLook() = default;
    // Horizontal alignment of the input boxes Text1 to Text4: Qt::AlignLeft,
    // Qt::AlignRight or Qt::AlignHCenter.
    virtual void applyInputAlignment(Qt::Alignment alignment) = 0;
    // The background picture, drawn at the top-left corner at its own size; a null
    // pixmap means no picture (the start-up picture is missing from Data).
    virtual void applyBackground(const QPixmap& picture) = 0;
    // The area the background picture covers, in pixels (a larger picture is read scaled).
    virtual QSize backgroundArea() const = 0;
    // Device pixels per unit of that area: a dense screen gets the start-up picture's
    // double-density variant.
    virtual qreal backgroundPixelRatio() const { return 1; }
};

} // namespace geo::options
