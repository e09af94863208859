/*
 * Builds the Options window: a tab bar over three pages of framed controls, with Save and Quit and
 * Reset below. Each control writes its value into the SettingsStore as soon as it changes. While
 * loadControls fills the controls from a record, loading_ is set so those handlers write nothing
 * back. The colour and draw-width boxes pass every text through the clamp helpers, and a corrected
 * text goes back into its box, whose textChanged runs the handler again. Save and Quit applies the
 * background and alignment to MainWindowLook, and Reset discards the record, refills the defaults
 * and emits discarded.
 */
#include "options/optionswindow.h"

#include "common/art/artwork.h"
#include "options/mainwindowlook.h"

#include "common/ui/accessibility.h"

#include "common/ui/fontfit.h"
#include "common/ui/numberbox.h"
#include "common/ui/pictures.h"
#include "common/ui/widgets.h"
#include <QAccessible>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>

namespace geo::options {
namespace {

constexpr int clientWidth = 304;  // 4560 twips
constexpr int clientHeight = 226; // 3390 twips

// Every radio button is 88 by 22; the callers place them 92 pixels apart (x = 12, 104, 196), which
// leaves a 4-pixel gap between neighbours.
QRadioButton* radio(QWidget* parent, const QString& name, const QString& caption, int x, int y) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, 88, 22);
    return button;
}

QGroupBox* frame(QWidget* parent, const QString& caption, const QRect& place) {
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(place);
    return box;
}

} // namespace

// An empty chooser falls back to the standard one, so chooser_ always holds a callable when
// choosePicture runs.
OptionsWindow::OptionsWindow(SettingsStore& store, MainWindowLook& look, QWidget* parent,
                             FileChooser chooser)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      store_(store), look_(look), chooser_(chooser ? std::move(chooser) : standardFileChooser()) {
    setObjectName(QStringLiteral("frmOptions"));
    a11y::setRole(this, QAccessible::Window);
    setWindowTitle(tr("Options"));
    setFixedSize(clientWidth, clientHeight);
    // The window's ground takes the window colour of the menu palette rather than the default
    // widget colour.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(ground);
    setAutoFillBackground(true);
    // The fonts are registered before buildControls, which fits the colour captions to their room.
    art::registerFont(art::FontFile::SansBold);
    art::registerFont(art::FontFile::WideSans);
    buildControls();
    // The exists() check keeps the constructor from calling current(), which would create a record
    // and emit created and drawWidthPushed just because the window was built.
    loadControls(store_.exists() ? store_.current() : SharedSettings{});
    // The tab bar's connection is made after its tabs were added, so no currentChanged has reached
    // showFramesOf yet; until this call every frame of all three pages is visible.
    showFramesOf(0);
    // Whenever the store holds no record the controls show the defaults, so a record
    // created later (by a read elsewhere, by showing, by a control's change) matches them.
}

void OptionsWindow::buildControls() {
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("ts"));
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    // Each tab carries a fixed key as its data, and showFramesOf picks the pages by that key
    // rather than by the translated caption.
    const std::array<std::pair<const char*, const char*>, 3> tabs{
        {{QT_TR_NOOP("Main Menu"), "mainmenu"},
         {QT_TR_NOOP("Calculator"), "calculator"},
         {QT_TR_NOOP("Palette"), "palette"}}};
    for (const auto& [caption, key] : tabs) {
        const int index = tabs_->addTab(tr(caption));
        tabs_->setTabData(index, QString::fromLatin1(key));
    }
    tabs_->setGeometry(0, 0, clientWidth, 26);
    // The connection is made only after the tabs exist, because the first addTab makes tab 0
    // current while no frame has been built yet for showFramesOf to touch.
    connect(tabs_, &QTabBar::currentChanged, this, &OptionsWindow::showFramesOf);
    // Ctrl+Tab and Ctrl+PgDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the one
    // before, from any control of the window, round from the last to the first.
    const auto stepKeys = [this](const char* name, int step, QList<QKeySequence> keys) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding count before the modulo keeps the left operand non-negative; with 3 tabs,
        // stepping back from 0 gives (0 - 1 + 3) % 3 = 2, the last tab.
        connect(action, &QAction::triggered, this, [this, step] {
            const int count = tabs_->count();
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
        });
        addAction(action);
    };
    stepKeys("nexttab", 1,
             {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    // With Shift held, Tab can arrive as Backtab, so both forms are listed to catch either.
    stepKeys("previoustab", -1,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)});

    // Main Menu
    backgroundFrame_ = frame(this, tr("Background Picture"), {8, 32, 288, 58});
    backgroundPath_ = new QLineEdit(backgroundFrame_);
    backgroundPath_->setObjectName(QStringLiteral("txt"));
    // The path box is read-only, so only the "..." button through choosePicture ever changes it.
    backgroundPath_->setReadOnly(true);
    backgroundPath_->setGeometry(10, 24, 228, 24);
    auto* browse = new QPushButton(QStringLiteral("..."), backgroundFrame_);
    browse->setObjectName(QStringLiteral("gotobackgroundpicture"));
    browse->setGeometry(244, 24, 34, 24);
    connect(browse, &QPushButton::clicked, this, &OptionsWindow::choosePicture);

    alignmentFrame_ = frame(this, tr("Alignment"), {8, 98, 288, 56});
    const std::array<const char*, 3> alignments{QT_TR_NOOP("Left"), QT_TR_NOOP("Right"),
                                                QT_TR_NOOP("Middle")};
    // The button index is cast to the enum, so the captions must stay in the order Left, Right,
    // Middle that Alignment declares.
    for (int i = 0; i < 3; ++i) {
        alignment_[i] = radio(alignmentFrame_, QStringLiteral("optalignment(%1)").arg(i),
                              tr(alignments[i]), 12 + 92 * i, 24);
        // toggled fires for the button turned off as well as for the one turned on; only the one
        // turned on writes, and only outside loading.
        connect(alignment_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_) store_.setAlignment(static_cast<Alignment>(i));
        });
    }

    // Calculator
    trigonometricFrame_ = frame(this, tr("Trigonometric Functions"), {8, 32, 288, 56});
    const std::array<const char*, 3> units{QT_TR_NOOP("Degree"), QT_TR_NOOP("Radian"),
                                           QT_TR_NOOP("Gradient")};
    // The index order Degree, Radian, Gradient must match AngleUnit, since i is cast straight to
    // it.
    for (int i = 0; i < 3; ++i) {
        angleUnit_[i] =
            radio(trigonometricFrame_, QStringLiteral("opttrigonometricfunctions(%1)").arg(i),
                  tr(units[i]), 12 + 92 * i, 24);
        connect(angleUnit_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_) store_.setAngleUnit(static_cast<AngleUnit>(i));
        });
    }

    // Palette
    colourFrame_ = frame(this, tr("Color"), {8, 32, 288, 58});
    const std::array<std::pair<const char*, const char*>, 3> channels{
        {{QT_TR_NOOP("Red"), "ttr"}, {QT_TR_NOOP("Green"), "ttg"}, {QT_TR_NOOP("Blue"), "ttb"}}};
    for (int i = 0; i < 3; ++i) {
        // Each caption keeps a gap before its box, fitted to its width in whatever font
        // stands in for the system's.
        auto* label = new QLabel(tr(channels[i].first), colourFrame_);
        // The label spans x = 8 + 72i to 46 + 72i and its box starts at 48 + 72i, so for Green (i
        // = 1) the label ends at 118 and the box starts at 120.
        label->setGeometry(8 + 72 * i, 26, 38, 22);
        label->setFont(
            fitFont(label->font(), captionRule, {label->text()}, captionRoom(label) - 2, label));
        colourBox_[i] = new NumberBox(colourFrame_);
        colourBox_[i]->setObjectName(QString::fromLatin1(channels[i].second));
        // Three characters are enough for "255"; a larger number typed there is brought down by
        // clampedColourText.
        colourBox_[i]->setMaxLength(3);
        colourBox_[i]->setGeometry(48 + 72 * i, 26, 30, 22);
        label->setBuddy(colourBox_[i]);
        // textChanged also fires on setText, so chooseColour and correct both reach the store
        // through colourChanged.
        connect(colourBox_[i], &QLineEdit::textChanged, this,
                [this, i] { colourChanged(static_cast<Channel>(i)); });
    }
    colourSample_ = new QLabel(colourFrame_);
    colourSample_->setObjectName(QStringLiteral("excolor"));
    // The sample shows its colour only through the Window role of its palette, which it paints
    // only when auto-fill is on.
    colourSample_->setAutoFillBackground(true);
    colourSample_->setFrameShape(QFrame::Box);
    colourSample_->setGeometry(228, 24, 24, 26);
    auto* chooseColour = new QPushButton(QStringLiteral("..."), colourFrame_);
    chooseColour->setObjectName(QStringLiteral("choosecolor"));
    chooseColour->setGeometry(256, 24, 26, 26);
    connect(chooseColour, &QPushButton::clicked, this, &OptionsWindow::chooseColour);

    drawWidthFrame_ = frame(this, tr("Draw Width"), {8, 96, 288, 56});
    drawWidthSlider_ = new QSlider(Qt::Horizontal, drawWidthFrame_);
    drawWidthSlider_->setObjectName(QStringLiteral("sddrawwidth"));
    // The range 1 to 50 matches the bounds that clampedDrawWidthText keeps for the box.
    drawWidthSlider_->setRange(1, 50);
    drawWidthSlider_->setSingleStep(1);
    drawWidthSlider_->setPageStep(5);
    drawWidthSlider_->setGeometry(10, 24, 220, 24);
    drawWidthBox_ = new NumberBox(drawWidthFrame_);
    drawWidthBox_->setObjectName(QStringLiteral("txtdrawwidth"));
    drawWidthBox_->setMaxLength(3);
    drawWidthBox_->setGeometry(238, 24, 40, 24);
    // The slider and the box feed each other. The exchange stops because a QSlider given the value
    // it already holds emits no valueChanged.
    connect(drawWidthSlider_, &QSlider::valueChanged, this, &OptionsWindow::sliderChanged);
    connect(drawWidthBox_, &QLineEdit::textChanged, this, &OptionsWindow::drawWidthTextChanged);

    eraser_ = new QCheckBox(tr("Eraser"), this);
    eraser_->setObjectName(QStringLiteral("ck_palette_eraser"));
    eraser_->setGeometry(16, 158, 120, 22);
    // The eraser writes on both states, unlike the radio buttons, since a single checkbox has no
    // partner that reports the other state.
    connect(eraser_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) store_.setEraser(on);
    });

    auto* save = new QPushButton(tr("Save and Quit(&S)"), this);
    save->setObjectName(QStringLiteral("save"));
    save->setGeometry(8, 192, 140, 26);
    connect(save, &QPushButton::clicked, this, &OptionsWindow::saveAndQuit);
    auto* cancel = new QPushButton(tr("Reset"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setGeometry(156, 192, 140, 26);
    connect(cancel, &QPushButton::clicked, this, &OptionsWindow::reset);
    // These controls have no caption of their own, so they get accessible names keyed by their
    // object names.
    a11y::nameControls(this,
                       {{"ts", QT_TRANSLATE_NOOP("Accessibility", "Options pages")},
                        {"txt", QT_TRANSLATE_NOOP("Accessibility", "Background picture")},
                        {"gotobackgroundpicture",
                         QT_TRANSLATE_NOOP("Accessibility", "Choose a background picture")},
                        {"sddrawwidth", QT_TRANSLATE_NOOP("Accessibility", "Draw width")},
                        {"txtdrawwidth", QT_TRANSLATE_NOOP("Accessibility", "Draw width")},
                        {"excolor", QT_TRANSLATE_NOOP("Accessibility", "Colour sample")},
                        {"choosecolor", QT_TRANSLATE_NOOP("Accessibility", "Choose a colour")}});
}

void OptionsWindow::showTab(OptionsTab tab) {
    // If there is no record yet, this creates it and emits created and drawWidthPushed once,
    // before the window appears.
    store_.current(); // showing the window creates the settings
    const int index = static_cast<int>(tab);
    tabs_->setCurrentIndex(index);
    // QTabBar emits currentChanged only when the index really changes, so the pages are set here
    // directly.
    showFramesOf(index); // also when the tab was already the current one
    presentWindow(this, everShown_);
}

// An index with no tab gives an empty key and returns without touching any frame; the eraser
// checkbox is a direct child of the window, not of a frame, so it is switched on its own.
void OptionsWindow::showFramesOf(int tabIndex) {
    const QString key = tabs_->tabData(tabIndex).toString();
    const bool mainMenu = key == QLatin1String("mainmenu");
    const bool calculator = key == QLatin1String("calculator");
    const bool palette = key == QLatin1String("palette");
    if (!mainMenu && !calculator && !palette) return;
    backgroundFrame_->setVisible(mainMenu);
    alignmentFrame_->setVisible(mainMenu);
    trigonometricFrame_->setVisible(calculator);
    colourFrame_->setVisible(palette);
    drawWidthFrame_->setVisible(palette);
    eraser_->setVisible(palette);
}

void OptionsWindow::loadControls(const SharedSettings& settings) {
    // Without this flag every setChecked and setText below would write into the store, and after
    // Reset's discard that would create a fresh record at once.
    loading_ = true;
    // The enum values 0 to 2 index the three buttons; checking one unchecks the others in its
    // frame.
    alignment_[static_cast<int>(settings.alignment)]->setChecked(true);
    angleUnit_[static_cast<int>(settings.angleUnit)]->setChecked(true);
    backgroundPath_->setText(settings.backgroundPicture);
    for (int i = 0; i < 3; ++i)
        colourBox_[i]->setText(settings.colour[i]);
    drawWidthSlider_->setValue(settings.drawWidth);
    drawWidthBox_->setText(settings.drawWidthText);
    eraser_->setChecked(settings.eraser);
    loading_ = false;
    // Called after loading ends, because colourChanged returned early during loading and never
    // repainted the sample.
    updateSample();
}

// Typing "300" gives "255" from clampedColourText; correct writes it back, textChanged brings it
// here again, and "255" is kept unchanged and stored. Only a text that the clamp returns as it is
// reaches the store.
void OptionsWindow::colourChanged(Channel channel) {
    if (loading_) return;
    QLineEdit* box = colourBox_[static_cast<int>(channel)];
    const QString text = box->text();
    const QString kept = clampedColourText(text);
    if (kept != text) {
        correct(box, kept); // runs this change again with an acceptable text
        return;
    }
    store_.setColourText(channel, text);
    updateSample();
}

void OptionsWindow::correct(QLineEdit* box, const QString& kept) {
    box->setText(kept);
    box->selectAll();
}

void OptionsWindow::updateSample() {
    // It reads the boxes rather than the store, so it works during loading and when no record
    // exists.
    const auto rgb =
        sampleColour({colourBox_[0]->text(), colourBox_[1]->text(), colourBox_[2]->text()});
    if (!rgb) return; // a box that is no number leaves the sample as it was
    QPalette look = colourSample_->palette();
    look.setColor(QPalette::Window, QColor((*rgb)[0], (*rgb)[1], (*rgb)[2]));
    colourSample_->setPalette(look);
}

void OptionsWindow::chooseColour() {
    // The dialog opens on the colour the sample shows now.
    QColorDialog dialog(colourSample_->palette().color(QPalette::Window), this);
    dialog.setObjectName(QStringLiteral("colordialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return;
    // Each box runs its own rules, as if the number had been typed into it.
    const std::array<int, 3> numbers{chosen.red(), chosen.green(), chosen.blue()};
    // Each setText goes through colourChanged for its own box, so each number is clamped, stored
    // and repainted separately.
    for (int i = 0; i < 3; ++i)
        colourBox_[i]->setText(QString::number(numbers[i]));
}

void OptionsWindow::sliderChanged(int value) {
    if (loading_) return;
    // The box is rewritten first, and its drawWidthTextChanged stores the text and sets the slider
    // to the value it already has; the width is then pushed to the board.
    drawWidthBox_->setText(QString::number(value));
    store_.setDrawWidth(value);
}

void OptionsWindow::drawWidthTextChanged() {
    if (loading_) return;
    const QString text = drawWidthBox_->text();
    // "0" becomes "1" and "70" becomes "50", and either correction runs the handler again. A text
    // within range such as "2.5" is stored as typed.
    const QString kept = clampedDrawWidthText(text);
    if (kept != text) {
        correct(drawWidthBox_, kept); // runs this change again with an acceptable text
        return;
    }
    store_.setDrawWidthText(text);
    // drawWidthSliderValue rounds "2.5" to 2. If the slider moves to a new value it reports it
    // through sliderChanged, which writes that whole number into the box.
    drawWidthSlider_->setValue(drawWidthSliderValue(text));
}

void OptionsWindow::choosePicture() {
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.start = QCoreApplication::applicationDirPath();
    request.filter = QStringLiteral("*.jpg (*.jpg)");
    // The chooser opens in the application's folder and lists only .jpg files.
    const QString chosen = chooser_(this, request);
    if (chosen.isEmpty()) return; // cancelled: the previous choice stays
    store_.setBackgroundPicture(chosen);
    backgroundPath_->setText(chosen);
}

void OptionsWindow::saveAndQuit() {
    // current() creates the record with its defaults if Save is pressed before any control has
    // written one.
    const SharedSettings& settings = store_.current();
    // With no picture chosen, the background is left as it is; a chosen picture that cannot be
    // read leaves it as well. The alignment is applied in every case.
    if (!settings.backgroundPicture.isEmpty()) {
        const QPixmap picture = readBackground(settings.backgroundPicture, look_.backgroundArea());
        if (!picture.isNull()) look_.applyBackground(picture);
    }
    look_.applyInputAlignment(inputAlignment(settings.alignment));
    hide();
}

void OptionsWindow::reset() {
    // A start-up picture that cannot be loaded leaves the background as it is.
    const QPixmap startup =
        readDataBackground(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"), look_.backgroundArea(),
                           look_.backgroundPixelRatio());
    if (!startup.isNull()) look_.applyBackground(startup);
    // The window is hidden before its settings go, and the defaults are then loaded under
    // loading_, so refilling the controls creates no record.
    hide();
    // The settings are gone; their next use brings the defaults back.
    store_.discard();
    loadControls(SharedSettings{});
    // Emitted last, once the window has finished with its own state, since the owner lets the
    // window go on this signal.
    emit discarded();
}

} // namespace geo::options
