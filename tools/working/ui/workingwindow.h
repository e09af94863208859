#pragma once

#include "tools/working/figure.h"
#include "tools/working/ui/sheetrender.h"

#include "common/ui/filechooser.h"
#include "common/ui/toolwindow.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

class QAction;
class QTextBrowser;

namespace geo {

// `drawing`: paints the fitted figure of the last Calculate, nothing in the sample state.
class SheetDrawing : public QWidget {
    Q_OBJECT
public:
    explicit SheetDrawing(QWidget* parent = nullptr);
    void setFigure(drawing::Figure figure);
    const drawing::Figure& figure() const { return figure_; }
    // Where the figure is drawn: the whole widget, or on a very large one the middle of it,
    // at most maxDrawingPixels device pixels a side, so that the drawing and the picture
    // kept of it stay bounded in time and memory.
    QRect drawingArea() const;
    static constexpr int maxDrawingPixels = 4096;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    drawing::Figure figure_;
    // The labels' font, worked out again only when the widget's font changes.
    QFont labelFont_;
    // The figure as last painted, with what it was painted for: a repaint, another
    // Calculate of the same figure at the same size shows it again.
    QImage picture_;
    QFont pictureFont_;
    QColor pictureBase_;
    QColor pictureText_;
    // Whether picture_ shows figure_; a new figure is painted into the same pixels.
    bool pictureCurrent_ = false;
};

// `frmWorking`: the working sheet. It shows the figure of the main window's last Calculate
// drawn to scale and the working behind every result, and goes back to its sample state at
// every result reset.
class WorkingWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit WorkingWindow(QWidget* parent = nullptr, FileChooser chooser = {});

    // The working of a Calculate, or the sample state.
    void showWorking(const Working& working);
    void showSample();

    QStringList lines() const { return lines_; }

private:
    void exportSheet();
    void copySheet();
    void printSheet();
    // Saves a rendered sheet, or says in one message why it could not.
    void save(const QString& path, const QByteArray& bytes);
    QImage drawingImage() const;

    FileChooser chooser_;
    SheetDrawing* drawing_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QStringList lines_;
    QString lastFolder_;
};

} // namespace geo
