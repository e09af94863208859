#pragma once

#include "common/ui/filechooser.h"
#include "focus/card.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
namespace geo {
class ModalCloser;
namespace a11y {
class Announcer;
}
} // namespace geo
class QImage;
class QLabel;

namespace geo {

// The Focus card `frmFocus`: a borderless white summary of the last calculated figure.
// A click on its ground or on any of its labels, or a character key, closes it; a click
// on the logo `catch` saves an image of the whole card.
class FocusCard : public QDialog {
    Q_OBJECT
public:
    // `dialogs` ask for the file a capture writes and tell of a failed save (the standard
    // ones by default).
    explicit FocusCard(const Calculation& calculation, QWidget* parent = nullptr,
                       FileDialogs dialogs = {});

    // Fills the card afresh: title, picture, height, input rows, result rows.
    void fill(const Calculation& calculation);
    // What a click on `catch` does.
    void capture();
    // The card as a screen reader reads it: title, input rows, result rows.
    const QString& spokenText() const { return spoken_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width,
                     int height);

    FileDialogs dialogs_;
    ModalCloser* closer_ = nullptr;
    // What the save dialog last chose, offered again while the card stays open.
    QString chosenName_;
    QString chosenFilter_;
    QWidget* border_ = nullptr;
    QGroupBox* sampleFrame_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* picture_ = nullptr;
    // The plain file of a double-density picture shown in `pic`, for the saved card.
    QString plainPicture_;
    QLabel* title_ = nullptr;
    QLabel* grabSurface_ = nullptr;
    std::array<QLabel*, 4> inputRows_{};
    std::array<QLabel*, 4> resultNames_{};
    std::array<QLabel*, 4> resultValues_{};
    QString record_; // what a saved picture keeps of the card (focus/cardrecord.h)
    QString spoken_;
    a11y::Announcer* announcer_ = nullptr;
};

// Opens the card modally when the gate allows; returns false (and shows nothing) when
// every consulted result field is idle.
bool openFocusCard(QWidget* parent, const Calculation& calculation, FileDialogs dialogs = {});

} // namespace geo
