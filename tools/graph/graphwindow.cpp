/*
 * Builds and runs the function graphing window: a family list, four parameter boxes, the plane,
 * the Plot, Redraw, Clear and Calculate buttons, an x box, a scale box tied to a scroll bar, the
 * intercept line `pf` and a status line with the pointer's coordinates. Plot reads the boxes into
 * `parameters_`, redraws the axes at the scale in `setdata`, gets the verdict and intercept text
 * from graph.cpp, and draws on the `PlanePicture`. Each drawn graph is recorded in `graphs_`, so
 * that a scale change from the wheel can draw the latest ones again. The scroll bar writes its
 * value into `setdata`, and the text moves the bar back whenever it reads to a value the bar
 * accepts. Editing a parameter clears `pf` and restores the formula title.
 */
#include "tools/graph/graphwindow.h"

#include "common/art/artwork.h"
#include "common/picturefiles.h"
#include "common/ui/accessibility.h"
#include "common/ui/numberbox.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "tools/graph/planefile.h"
#include "tools/graph/planepicture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>

namespace geo::graph {
namespace {

// Shared by the client area and the status bar, so the pointer line sits on the same ground.
const QColor windowColour(192, 207, 255);
const QColor captionGrey(128, 128, 128);
// A new scale draws at most this many of the latest graphs again.
constexpr std::size_t followedGraphs = 64;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Returned as a `QLineEdit`, the type the window stores and connects to.
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength, const QRect& place) {
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(place);
    return box;
}

// Leaves the label as tall as its wrapped text, never shorter than `minimum`.
void fitHeight(QLabel* label, int minimum) {
    label->setFixedHeight(std::max(minimum, label->heightForWidth(label->width())));
}

} // namespace

// An empty chooser falls back to the standard file dialog; a caller may pass its own.
GraphWindow::GraphWindow(QWidget* parent, FileChooser chooser)
    : ToolWindow(parent), chooser_(chooser ? std::move(chooser) : standardFileChooser()) {
    setObjectName(QStringLiteral("frmFGC"));
    setWindowTitle(tr("Tessaly Geometry Calculator - Function Graphing Calculator"));
    art::registerFont(art::FontFile::WideSans);
    art::registerFont(art::FontFile::SansBold);
    art::registerFont(art::FontFile::Serif);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(7815), px(7680));
    client->setAutoFillBackground(true);
    QPalette ground = client->palette();
    ground.setColor(QPalette::Window, windowColour);
    ground.setColor(QPalette::WindowText, Qt::black); // the fixed ground's own ink
    client->setPalette(ground);
    setCentralWidget(client);
    buildControls(client);
    buildPlaneCommands();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate(); // its final size now, so that the first show centres it

    // Load: the first family, the scale 10 and the empty plane.
    familySelector_->setCurrentIndex(0);
    // The bar starts at its minimum of 1, so 10 is a change. It writes "10" into `setdata`, and
    // `scaleTextChanged` reads 10, which the bar already shows, so no further signal is sent.
    scaleBar_->setValue(10);
    // Runs after the scale text is "10", so the strict reading gives a half-width of 10.
    loadcoordinates();
}

void GraphWindow::buildControls(QWidget* client) {
    const QFont titleFont = semiboldFont(12);

    //: Caption of the family list; fits about 49 pixels, a longer text is set smaller. The
    //: star stays at the end.
    auto* label1 = makeLabel(client, QStringLiteral("Label1"), tr("Type*"));
    label1->setGeometry(twipRect(120, 120, 735, 375));
    label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(label1, captionGrey);

    familySelector_ = new QComboBox(client);
    familySelector_->setObjectName(QStringLiteral("combotype"));
    familySelector_->setGeometry(twipRect(840, 120, 2415, 375));
    for (int i = 0; i < familyCount; ++i)
        familySelector_->addItem(QCoreApplication::translate("Graph", familyInfo(Family(i)).item));
    // With no item chosen, the constructor's later choice of index 0 counts as a change and sets
    // up the first family.
    familySelector_->setCurrentIndex(-1);

    formulaTitle_ = makeLabel(client, QStringLiteral("labelv"), QString());
    formulaTitle_->setFont(titleFont);
    formulaTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    formulaTitle_->setWordWrap(true);
    formulaTitle_->setGeometry(twipRect(3360, 135, 4380, 375));

    // Each label and box pair sits at a 1440-twip pitch. Every box is named `tx(i)` and holds at
    // most five characters.
    for (int i = 0; i < 4; ++i) {
        parameterLabels_[i] = makeLabel(client, QStringLiteral("lb%1").arg(i), QString());
        parameterLabels_[i]->setFont(titleFont);
        parameterLabels_[i]->setGeometry(twipRect(240 + 1440 * i, 600, 450, 375));
        parameterBoxes_[i] = makeBox(client, QStringLiteral("tx(%1)").arg(i), 5,
                                     twipRect(720 + 1440 * i, 600, 720, 375));
        parameterLabels_[i]->setBuddy(
            parameterBoxes_[i]); // the box is announced by the parameter name beside it
    }

    plane_ = new PlaneWidget(client, QSize(px(6060), px(6060)));
    plane_->setObjectName(QStringLiteral("pic"));
    plane_->move(px(120), px(1080));

    const auto pictureButton = [&](const char* name, art::Face face, int top) {
        const QRect place = twipRect(6270, top, 1470, 390);
        return geo::pictureButton(client, name, art::buttonFace(face, place.size()), place);
    };
    auto* prt = pictureButton("prt", art::Face::Plot, 1080);
    auto* rprt = pictureButton("rprt", art::Face::Redraw, 1560);
    auto* cleara = pictureButton("cleara", art::Face::GraphClear, 2040);

    auto* line1 = new LineWidget(client, Qt::black, 2);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setLine(QPoint(px(6270), px(2520)), QPoint(px(7720), px(2520)));

    auto* frame1 = new QGroupBox(QStringLiteral(" x = "), client);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipRect(6270, 2600, 1455, 735));
    // The caption sits on the top border, so the box inside keeps its place below it.
    frame1->setStyleSheet(
        QStringLiteral("QGroupBox#Frame1 { border: 1px solid rgb(150, 150, 170); margin-top: 7px; }"
                       "QGroupBox#Frame1::title { subcontrol-origin: margin; left: 6px; padding: "
                       "0; color: black; }"));
    // The geometry is relative to `frame1`, inside its border and below its caption.
    pointX_ = makeBox(frame1, QStringLiteral("setx"), 10, twipRect(120, 240, 1215, 330));

    auto* calc = pictureButton("calc", art::Face::GraphCalculate, 3440);

    auto* label2 = makeLabel(client, QStringLiteral("Label2"), QStringLiteral("x"));
    label2->move(px(6300), px(6500));
    label2->adjustSize();

    // Five characters hold the largest scale value, 30000.
    scaleBox_ = makeBox(client, QStringLiteral("setdata"), 5, twipRect(6460, 6450, 645, 330));

    scaleBar_ = new QScrollBar(Qt::Horizontal, client);
    scaleBar_->setObjectName(QStringLiteral("hs"));
    scaleBar_->setGeometry(twipRect(6270, 6840, 1470, 285));
    // This range matches the clamps in `scrollValueFor`. A page step of 1 makes a click on the
    // track move the value by one, like the arrows.
    scaleBar_->setRange(1, 30000);
    scaleBar_->setSingleStep(1);
    scaleBar_->setPageStep(1);

    resultLine_ = makeLabel(client, QStringLiteral("pf"), QString());
    resultLine_->setFont(semiboldFont(10.5));
    resultLine_->setGeometry(twipRect(120, 7240, 7620, 315));
    announcer_ = new a11y::Announcer(client);

    // A click on the list runs the choice even for the family already chosen.
    connect(familySelector_, &QComboBox::currentIndexChanged, this, &GraphWindow::chooseFamily);
    connect(familySelector_, &QComboBox::activated, this, &GraphWindow::chooseFamily);
    for (QLineEdit* box : parameterBoxes_) {
        // `chooseFamily` and `clear` empty these boxes, which runs this handler for each box whose
        // text changes.
        connect(box, &QLineEdit::textChanged, this, &GraphWindow::parameterChanged);
        connect(box, &QLineEdit::returnPressed, this, &GraphWindow::plot);
    }
    connect(pointX_, &QLineEdit::returnPressed, this, &GraphWindow::evaluate);
    // Scale text changes only move the bar; the plane takes the new scale at the next plot,
    // redraw, clear or wheel turn.
    connect(scaleBox_, &QLineEdit::textChanged, this, &GraphWindow::scaleTextChanged);
    // `setValue` with the value already shown emits nothing, which ends the loop between the bar
    // and the text.
    connect(scaleBar_, &QScrollBar::valueChanged, this,
            [this](int value) { scaleBox_->setText(QString::number(value)); });
    connect(prt, &QPushButton::clicked, this, &GraphWindow::plot);
    connect(rprt, &QPushButton::clicked, this, &GraphWindow::redraw);
    connect(cleara, &QPushButton::clicked, this, &GraphWindow::clear);
    connect(calc, &QPushButton::clicked, this, &GraphWindow::evaluate);
    a11y::nameControl(familySelector_, tr("Type"));
    a11y::nameControl(prt, tr("Plot"));
    a11y::nameControl(rprt, tr("Redraw"));
    a11y::nameControl(cleara, tr("Clear"));
    a11y::nameControl(calc, tr("Calculate"));
    a11y::nameControl(pointX_, QStringLiteral("x"));
    //: The scale box and the scale bar beside it
    a11y::nameControl(scaleBox_, tr("Scale"));
    a11y::nameControl(scaleBar_, tr("Scale"));
    a11y::nameControl(plane_, tr("Graph"));
}

void GraphWindow::buildPlaneCommands() {
    // The coordinates line sits below the client area, which keeps its size.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    bar->setSizeGripEnabled(false);
    bar->setAutoFillBackground(true);
    QPalette ground = bar->palette();
    ground.setColor(QPalette::Window, windowColour);
    ground.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(ground);
    pointerLine_ = new QLabel(bar);
    pointerLine_->setObjectName(QStringLiteral("xy"));
    pointerLine_->setAccessibleName(tr("Pointer coordinates"));
    pointerLine_->setContentsMargins(px(90), 0, 0, 0); // in line with the intercept line above it
    // The width is sized for the text at -88888, -88888 plus two spaces, so the status bar does
    // not change width as the pointer moves.
    pointerLine_->setMinimumWidth(px(90) +
                                  pointerLine_->fontMetrics().horizontalAdvance(
                                      pointerText(QPointF(-88888, -88888)) + QStringLiteral("  ")));
    // The whole bar, a width that stays whatever the line says, to fit the line in.
    bar->addWidget(pointerLine_, 1);

    auto* save = new QAction(tr("Save Picture..."), plane_);
    save->setObjectName(QStringLiteral("savepicture"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Save works anywhere in the window. Copy acts only while the plane has focus, which
    // `ClickFocus` gives it on a click.
    save->setShortcutContext(Qt::WindowShortcut);
    connect(save, &QAction::triggered, this, &GraphWindow::savePicture);
    auto* copy = new QAction(tr("Copy"), plane_);
    copy->setObjectName(QStringLiteral("copypicture"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetShortcut); // the boxes keep Ctrl+C for their text
    connect(copy, &QAction::triggered, this, &GraphWindow::copyPicture);
    plane_->addAction(save);
    plane_->addAction(copy);
    plane_->setContextMenuPolicy(Qt::ActionsContextMenu);
    plane_->setFocusPolicy(Qt::ClickFocus);

    connect(plane_, &PlaneWidget::pointerMoved, this, &GraphWindow::showPointer);
    connect(plane_, &PlaneWidget::pointerLeft, pointerLine_, &QLabel::clear);
    connect(plane_, &PlaneWidget::wheelTurned, this, &GraphWindow::turnWheel);
}

Family GraphWindow::family() const {
    // An index of -1 (nothing chosen) is read as Linear.
    return Family(std::clamp(familySelector_->currentIndex(), 0, familyCount - 1));
}

void GraphWindow::chooseFamily() {
    // Runs on the -1 index set while building, and on an empty choice.
    if (familySelector_->currentIndex() < 0) return;
    resultLine_->clear();
    for (QLineEdit* box : parameterBoxes_)
        box->clear(); // each emptying that changes a box runs its Change
    const FamilyInfo& info = familyInfo(family());
    setTitle(info.title);
    // All three trigonometric families share Sine's captions, so they return here with all four
    // boxes shown.
    if (info.trigonometric) {
        showtrigparameters();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < info.boxes;
        parameterLabels_[i]->setVisible(shown);
        parameterBoxes_[i]->setVisible(shown);
        if (shown) {
            parameterLabels_[i]->setText(info.captions[i]);
            fitTextToWidth(parameterLabels_[i]);
        }
    }
}

void GraphWindow::showformula() {
    const int index = familySelector_->currentIndex();
    // `parameterChanged` calls this while the index may still be -1, so the index is checked
    // rather than clamped.
    if (index >= 0 && index < familyCount) setTitle(familyInfo(Family(index)).title);
}

void GraphWindow::showtrigparameters() {
    const FamilyInfo& info = familyInfo(Family::Sine);
    for (int i = 0; i < 4; ++i) {
        parameterLabels_[i]->setText(info.captions[i]);
        fitTextToWidth(parameterLabels_[i]);
        parameterLabels_[i]->show();
        parameterBoxes_[i]->show();
    }
}

void GraphWindow::parameterChanged() {
    showformula();
    resultLine_->clear();
}

void GraphWindow::scaleTextChanged() {
    // A value the scroll bar already shows is no change, so the text stays as typed.
    if (const auto value = scrollValueFor(scaleBox_->text())) scaleBar_->setValue(*value);
}

void GraphWindow::loadcoordinates() {
    PlanePicture& plane = plane_->picture();
    // If the strict reading fails, the plane keeps its previous half-width, but the axes are drawn
    // again anyway.
    if (const auto s = strictHalfRange(scaleBox_->text())) plane.setHalfRange(*s);
    plane.drawAxes();
    plane_->update();
}

void GraphWindow::redrawcoordinates() {
    PlanePicture& plane = plane_->picture();
    if (const auto s = lenientHalfRange(scaleBox_->text())) plane.setHalfRange(*s);
    plane.drawAxes();
    plane_->update();
}

void GraphWindow::readParameters() {
    graph::readParameters(parameters_, {parameterBoxes_[0]->text(), parameterBoxes_[1]->text(),
                                        parameterBoxes_[2]->text(), parameterBoxes_[3]->text()});
}

// The parameters are read before the axes are redrawn, so a failing box keeps its previous value
// for this plot.
void GraphWindow::plot() {
    readParameters();
    redrawcoordinates();
    const Family f = family();
    const PlotOutcome outcome = plotOutcome(f, parameters_);
    if (outcome.drawn) {
        plane_->picture().plot(f, parameters_);
        plane_->update();
        if (outcome.intercepts) showInPf(*outcome.intercepts);
    } else {
        plane_->picture().clear();
        graphs_.clear();
        redrawcoordinates();
        setTitle(notAFunction());
        resultLine_->clear();
    }
    // Heard at once: the formula (or "Not a Function") and the intercept line.
    announcer_->say(resultLine_->text().isEmpty()
                        ? formulaTitle_->text()
                        : formulaTitle_->text() + QLatin1String(", ") + resultLine_->text());
    // Only drawn graphs are followed.
    if (!outcome.drawn) return;
    // An equal graph is removed first, so plotting again moves it to the newest place without
    // duplicating it. The 65th distinct graph drops the oldest.
    const std::pair<Family, Parameters> graph(f, parameters_);
    std::erase(graphs_, graph);
    graphs_.push_back(graph);
    if (graphs_.size() > followedGraphs) graphs_.erase(graphs_.begin());
}

// Only the current graph stays followed after this. `plot` reads the scale again.
void GraphWindow::redraw() {
    plane_->picture().clear();
    graphs_.clear();
    redrawcoordinates();
    plot();
}

// Emptying the boxes runs `parameterChanged` for each. `showformula` then replaces a "Not a
// Function" title.
void GraphWindow::clear() {
    plane_->picture().clear();
    graphs_.clear();
    for (QLineEdit* box : parameterBoxes_)
        box->clear();
    resultLine_->clear();
    pointX_->clear();
    loadcoordinates();
    showformula();
}

// Reads the boxes into `parameters_` without drawing, so the value follows the typed parameters
// even before Plot.
void GraphWindow::evaluate() {
    readParameters();
    if (const auto text = evaluationText(family(), parameters_, pointX_->text())) {
        showInPf(*text);
        announcer_->say(*text);
    }
}

void GraphWindow::showPointer(QPointF position) {
    const PlanePicture& plane = plane_->picture();
    // Maps the widget pixel to plane coordinates through the picture's size and the current
    // half-width.
    pointerLine_->setText(pointerText(planePosition(position, plane.size(), plane.halfRange())));
    // At a scale of 1e-45 the coordinates take some fifty digits each: the line is fitted as
    // any caption, each time from the font it inherits, so that a line set smaller leaves
    // no smaller font behind for the next.
    pointerLine_->setFont(QFont());
    fitTextToWidth(pointerLine_);
}

void GraphWindow::turnWheel(int eighths, Qt::KeyboardModifiers modifiers) {
    // Partial turns accumulate in `wheel_`; nothing happens until they make a whole step.
    const int steps = wheel_.add(eighths);
    if (steps == 0) return;
    const int before = scaleBar_->value();
    // Through the scroll bar, so that its range and its link to `setdata` hold.
    scaleBar_->setValue(wheelScrollValue(before, steps, modifiers & Qt::ControlModifier));
    // At either end of the range the value does not change, and the plane is left as it is.
    if (scaleBar_->value() != before) followScale();
}

// Draws the axes at the new scale, then the followed graphs from the oldest to the newest.
void GraphWindow::followScale() {
    PlanePicture& plane = plane_->picture();
    plane.clear();
    redrawcoordinates();
    for (const auto& [f, p] : graphs_)
        plane.plot(f, p);
    plane_->update();
    // Refreshes the coordinates shown under a still pointer to match the new scale.
    if (pointerLine_->isVisible() && plane_->underMouse())
        showPointer(plane_->mapFromGlobal(QCursor::pos()));
}

void GraphWindow::savePicture() {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.start = dialogStartFolder(UserFolder::Pictures);
    request.filter = planeFilter();
    request.dialogName = QStringLiteral("savepicturedialog");
    const QString chosen = chooser_(this, request);
    // An empty path means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    const PlaneTarget target = planeTarget(chosen, request.selectedFilter);
    QString error;
    if (!savePlanePicture(plane_->picture().image(), target, &error))
        QMessageBox::warning(this, windowTitle(),
                             tr("The picture could not be saved to %1: %2")
                                 .arg(QDir::toNativeSeparators(target.path), error));
}

void GraphWindow::copyPicture() {
    QGuiApplication::clipboard()->setImage(plane_->picture().image());
}

void GraphWindow::setTitle(const QString& text) {
    formulaTitle_->setText(text);
    // The title wraps onto more lines and grows to fit, never below 375 twips, so a long
    // translation of "Not a Function" stays readable.
    fitHeight(formulaTitle_, px(375));
}

void GraphWindow::showInPf(const QString& text) {
    resultLine_->setText(text);
    fitTextToWidth(resultLine_);
    // Screen readers are told about each new text in `pf`, as well as it being shown.
    a11y::announce(resultLine_);
}

} // namespace geo::graph
