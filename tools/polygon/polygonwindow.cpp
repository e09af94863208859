/*
 * Builds the fixed-size regular polygon window: two number boxes, Calculate and Clear picture
 * buttons, and three caption labels. Calculate passes both box texts to polygon::calculate and
 * writes the captions it returns; a label whose caption is nullopt keeps its current text. It then
 * announces the result for screen readers. Any edit of either box, Clear and unload all return the
 * labels to their idle captions and silence the announcer.
 */
#include "tools/polygon/polygonwindow.h"
#include "common/ui/twips.h"

#include "common/art/artwork.h"
#include "tools/polygon/polygon.h"

#include "common/ui/accessibility.h"
#include "common/ui/numberbox.h"
#include "common/ui/widgets.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace geo::polygon {
namespace {

// The ink of both input labels and both number boxes.
const QColor inputColour(128, 128, 255);

// All positions in this window are twips converted with px.
QLabel* inputLabel(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(semiboldFont(14.25));
    label->setGeometry(px(285), px(top), px(855), px(375));
    fitTextToWidth(label);
    setTextColor(label, inputColour);
    return label;
}

QLineEdit* inputBox(QWidget* parent, const char* name, int top) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // A box accepts at most 14 characters.
    box->setMaxLength(14);
    box->setFont(semiboldFont(14.25));
    box->setGeometry(px(1200), px(top), px(2415), px(495));
    setTextColor(box, inputColour);
    return box;
}

// Builds the button's face image at the size of its place, then hands it to the common helper.
QPushButton* pictureButton(QWidget* parent, const char* name, art::Face face, const QRect& place) {
    return geo::pictureButton(parent, name, art::buttonFace(face, place.size()), place);
}

QFont resultFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(14.25);
    return font;
}

// A long result is set smaller rather than cut at the label's edge.
void showResult(QLabel* label, const QString& caption) {
    // fitFontToWidth is given the full 14.25-point font each time, not the label's current font.
    label->setText(caption);
    fitFontToWidth(label, resultFont());
}

QLabel* resultLabel(QWidget* parent, const char* name, const QString& tip, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(tip);
    label->setFont(resultFont());
    label->setGeometry(px(3840), px(top), px(4200), px(375));
    return label;
}

} // namespace

PolygonWindow::PolygonWindow(QWidget* parent) : ToolWindow(parent) {
    setObjectName(QStringLiteral("frmRPC"));
    setWindowTitle(tr("Tessaly Geometry Calculator - Regular Polygon Calculator"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(8160), px(2055));
    client->setAutoFillBackground(true);
    QPalette ground = client->palette(); // the window ground only: the boxes stay white
    ground.setColor(QPalette::Window, QColor(192, 207, 255));
    ground.setColor(QPalette::WindowText, Qt::black); // the fixed ground's own ink
    client->setPalette(ground);
    setCentralWidget(client);
    // The window takes the client's fixed size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Registered before the labels and boxes below are given their fonts.
    art::registerFont(art::FontFile::WideSans);
    art::registerFont(art::FontFile::SansBold);

    auto* shape1 = new QFrame(client);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(px(120), px(120), px(3615), px(1335));
    shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid black; }"));

    //: Fits about 57 pixels; a longer text is set smaller. The star stays at the end.
    inputLabel(client, "Label0d", tr("Sides*"), 300);
    sidesBox_ = inputBox(client, "Text0", 240);
    //: Fits about 57 pixels; a longer text is set smaller. "a" is the symbol of the side.
    inputLabel(client, "Label0a", tr("Side a"), 900);
    sideLengthBox_ = inputBox(client, "Text1", 840);

    auto* calc = pictureButton(client, "calc", art::Face::PolygonCalculate,
                               {px(120), px(1560), px(2005), px(390)});
    auto* cleara = pictureButton(client, "cleara", art::Face::PolygonClear,
                                 {px(2250), px(1560), px(1470), px(390)});

    title_ = new QLabel(client);
    title_->setObjectName(QStringLiteral("labelv"));
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setWordWrap(true);
    title_->setFont(semiboldFont(12));
    title_->setGeometry(px(3840), px(120), px(4200), px(375));
    circumference_ = resultLabel(client, "labelcircumference", tr("Circumference"), 600);
    innerAngles_ = resultLabel(client, "labelsia", tr("Sum of Inner Angles"), 1080);
    // Runs before announcer_ exists, which is why setIdle tests it for null.
    setIdle();
    announcer_ = new a11y::Announcer(client);
    a11y::nameControl(sidesBox_, tr("Sides"));
    a11y::nameControl(sideLengthBox_, tr("Side a"));
    a11y::nameControl(calc, tr("Calculate"));
    a11y::nameControl(cleara, tr("Clear"));

    connect(calc, &QPushButton::clicked, this, &PolygonWindow::calculate);
    connect(sidesBox_, &QLineEdit::returnPressed, this, &PolygonWindow::calculate);
    connect(sideLengthBox_, &QLineEdit::returnPressed, this, &PolygonWindow::calculate);
    connect(sidesBox_, &QLineEdit::textChanged, this, &PolygonWindow::setIdle);
    connect(sideLengthBox_, &QLineEdit::textChanged, this, &PolygonWindow::setIdle);
    // Clearing a box that is already empty emits no textChanged, so setIdle is called explicitly.
    connect(cleara, &QPushButton::clicked, this, [this] {
        sidesBox_->clear();
        sideLengthBox_->clear();
        setIdle();
    });
}

void PolygonWindow::calculate() {
    // With sides "6" and side "2", the captions are the idle title, "C=12" and "720°". With sides
    // "2", the failure title comes back with both results nullopt, and the labels keep their idle
    // texts.
    const Captions captions = polygon::calculate(sidesBox_->text(), sideLengthBox_->text());
    setTitle(captions.title);
    if (captions.circumference) showResult(circumference_, *captions.circumference);
    if (captions.sumOfInnerAngles) showResult(innerAngles_, *captions.sumOfInnerAngles);
    a11y::announce({title_, circumference_, innerAngles_});
    // Heard at once: "Circumference 12, Sum of Inner Angles 720°", or the verdict alone.
    QStringList spoken;
    // The title is spoken only when it is the failure verdict, not the idle title.
    if (title_->text() != idleTitle()) spoken << title_->text();
    for (QLabel* result : {circumference_, innerAngles_}) {
        const QString prefix = result == circumference_ ? QStringLiteral("C=") : QString();
        const QString text = a11y::spokenResult(result->toolTip(), result->text(), prefix);
        if (!text.isEmpty()) spoken << text;
    }
    // When neither result nor verdict gave any text, the title alone is spoken.
    announcer_->say(spoken.isEmpty() ? title_->text() : spoken.join(QLatin1String(", ")));
}

// Quiets the announcer first, so an announcement still in progress does not outlast the edit that
// made it stale.
void PolygonWindow::setIdle() {
    if (announcer_) announcer_->quiet();
    setTitle(idleTitle());
    showResult(circumference_, idleCircumference());
    showResult(innerAngles_, idleSumOfInnerAngles());
}

void PolygonWindow::setTitle(const QString& text) {
    title_->setText(text);
    // The word-wrapped title grows to the height its text needs, never below 375 twips.
    title_->setFixedHeight(std::max(px(375), title_->heightForWidth(title_->width())));
}

// Resets the same way as Clear; the explicit setIdle covers boxes that were already empty.
void PolygonWindow::unload() {
    sidesBox_->clear();
    sideLengthBox_->clear();
    setIdle();
}

} // namespace geo::polygon
