#pragma once

#include "focus/card.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QImage;
class QLabel;

namespace geo {

// The Focus card `frmFocus`: a borderless white summary of the last calculated figure.
// A click on its ground or on any of its labels, or a character key, closes it; a click
// on the logo `catch` saves an image of the whole card.
class FocusCard : public QDialog {
    Q_OBJECT
public:
    // Asks for the file to write: given the parent, the start folder and the filter list,
    // returns the chosen path, empty on Cancel.
    using SaveDialog =
        std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;

    explicit FocusCard(const CardSource& source, QWidget* parent = nullptr);

    // Fills the card afresh: title, picture, height, input rows, result rows.
    void fill(const CardSource& source);
    // What a click on `catch` does.
    void capture();

    // Replaces the save dialog (tests answer it without a real dialog); an empty function
    // restores the standard one.
    static void setSaveDialog(SaveDialog dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width,
                     int height);

    QWidget* m_border = nullptr;
    QGroupBox* m_frame = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_pic = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_surface = nullptr;
    std::array<QLabel*, 4> m_inputs{};
    std::array<QLabel*, 4> m_names{};
    std::array<QLabel*, 4> m_values{};
    QString m_record; // what a saved picture keeps of the card (focus/cardrecord.h)
};

// Opens the card modally when the gate allows; returns false (and shows nothing) when
// every consulted result field is idle.
bool openFocusCard(QWidget* parent, const CardSource& source);

// Writes the picture whole or not at all: an existing file of that name is replaced only
// once the new one is complete.
bool writePicture(const QImage& image, const QString& path, const QByteArray& format);

} // namespace geo
