#pragma once

#include "common/ui/filechooser.h"
#include "options/sharedsettings.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;

namespace geo::options {

class MainWindowLook;

enum class OptionsTab { MainMenu, Calculator, Palette };

// `frmOptions`: edits the shared settings. Every control writes its setting into the
// store as it changes, so a window that reads a setting sees what the controls show,
// without "Save and Quit".
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // `chooser` is the file dialog behind "..." (the real open dialog by default).
    OptionsWindow(SettingsStore& store, MainWindowLook& look, QWidget* parent = nullptr,
                  FileChooser chooser = standardFileChooser());

    // Selects the tab and shows the window modeless, in front.
    void showTab(OptionsTab tab);

signals:
    // "Reset" discarded the window with its settings: its owner lets it go, and the next
    // opening is a fresh window.
    void discarded();

private:
    void buildControls();
    void showFramesOf(int tabIndex);
    void loadControls(const SharedSettings& settings);
    void colourChanged(Channel channel);
    // Writes the kept text in place of what was typed, selected so that typing replaces it.
    void correct(QLineEdit* box, const QString& kept);
    void updateSample();
    // The colour dialog, starting from the sample; the boxes take the chosen numbers.
    void chooseColour();
    void sliderChanged(int value);
    void drawWidthTextChanged();
    void choosePicture();
    void saveAndQuit();
    void reset();

    SettingsStore& store_;
    bool loading_ = false; // controls being filled from the record: no writes back
    bool everShown_ = false;
    MainWindowLook& look_;
    FileChooser chooser_;

    QTabBar* tabs_ = nullptr;
    QGroupBox* backgroundFrame_ = nullptr;
    QGroupBox* alignmentFrame_ = nullptr;
    QGroupBox* trigonometricFrame_ = nullptr;
    QGroupBox* colourFrame_ = nullptr;
    QGroupBox* drawWidthFrame_ = nullptr;
    QLineEdit* backgroundPath_ = nullptr;
    std::array<QRadioButton*, 3> alignment_{};
    std::array<QRadioButton*, 3> angleUnit_{};
    std::array<QLineEdit*, 3> colourBox_{};
    QLabel* colourSample_ = nullptr;
    QSlider* drawWidthSlider_ = nullptr;
    QLineEdit* drawWidthBox_ = nullptr;
    QCheckBox* eraser_ = nullptr;
};

} // namespace geo::options
