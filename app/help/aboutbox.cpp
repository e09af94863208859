#include "app/help/aboutbox.h"

#include "common/art/artwork.h"
#include "common/ui/accessibility.h"
#include "common/ui/modalcloser.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"

#include <QFrame>
#include <QLabel>

namespace geo {
namespace {

constexpr int boxWidth = 5430;
constexpr int frameWidth = 5200;

struct Fold {
    int window, frame, border; // twips
    const char* icon;
};
constexpr Fold foldedIn{3495, 3315, 3500, "\\Data\\Image\\cmd_staff_01.jpg"};
constexpr Fold foldedOut{5245, 5065, 5250, "\\Data\\Image\\cmd_staff_02.jpg"};

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    fillBackground(this, Qt::white);
    // Texts without a colour of their own are black on the white card, whatever the
    // desktop's colours.
    setTextColor(this, Qt::black);
    a11y::nameControl(this, tr("About Tessaly Geometry Calculator"));

    art::registerFont(art::FontFile::SansBold);
    art::registerFont(art::FontFile::WideSans);
    m_closer = new ModalCloser(this, ModalCloser::Keys::Characters);

    // The border lies under the frame, as the drawn shapes of the ground do.
    m_border = new ShapeWidget(this, QColor(128, 128, 255), 5);
    m_border->setObjectName(QStringLiteral("Shape1"));
    watch(m_border, Role::Close);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->move(px(120), px(60));
    fillBackground(m_frame, Qt::white);
    watch(m_frame, Role::Close);

    const QFont semi12 = makeFont("Segoe UI Semibold", 12, true);
    //: The language the program speaks, named in that language; the ">" stays.
    auto* english =
        addLabel(QStringLiteral("lbl(0)"), tr(">English"), 120, 120, 0, 0, semi12, Role::Close);
    english->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(english, QColor(128, 128, 128));

    auto* brand = addLabel(QStringLiteral("lbl(1)"), QStringLiteral("Tessaly"), 1920, 240, 0, 0,
                           makeFont("Verdana", 15, true), Role::Close);
    setTextColor(brand, QColor(127, 157, 253));

    //: The program's name after the brand; translated as in the window titles.
    auto* product = addLabel(QStringLiteral("lbl(2)"), tr("Geometry Calculator"), 120, 600, 0, 0,
                             makeFont("Verdana", 14.25, true), Role::Close);
    setTextColor(product, QColor(192, 192, 255));

    auto* edition = addLabel(QStringLiteral("lbl(3)"), QStringLiteral("Q8"), 2760, 840, 615, 615,
                             makeFont("Segoe UI Semibold", 26.25, true), Role::Close);
    setTextColor(edition, QColor(128, 128, 255));

    addLabel(QStringLiteral("lbl(6)"), QStringLiteral("v 4.5.1"), 2160, 1200, 615, 255,
             makeFont("Segoe UI Semibold", 9, true), Role::Close);
    //: The edition; about 105 pixels at 14 points before it runs into the logo.
    addLabel(QStringLiteral("lbl(4)"), tr("Professional"), 1800, 1440, 1575, 375,
             makeFont("Segoe UI Semibold", 14.25, true), Role::Close);

    auto* logo = addLabel(QStringLiteral("imglogo"), {}, 3480, 420, 1485, 1155, {}, Role::Close);
    logo->setPixmap(art::smallLogo(logo->size()));

    addRule(QStringLiteral("Line1"), 2040);
    auto* brandPicture =
        addLabel(QStringLiteral("Image1"), {}, 2040, 2300, 1215, 270, {}, Role::Inert);
    brandPicture->setPixmap(art::brandWord(brandPicture->size()));
    addRule(QStringLiteral("Line3"), 2880);

    //: Shows the credits; about 33 pixels, room for about 90 before the copyright line.
    addLabel(QStringLiteral("lblstaff"), tr("Staff"), 420, 2920, 495, 255,
             makeFont("Segoe UI Semibold", 10.5, true), Role::Toggle);
    m_toggleIcon =
        addLabel(QStringLiteral("imgstaffcmd"), {}, 120, 3000, 240, 150, {}, Role::Toggle);
    m_toggleIcon->setScaledContents(true);

    auto* rights = addLabel(QStringLiteral("lbl(5)"), QStringLiteral("\u00A9 2024 Tessaly Project"),
                            1920, 3000, 3135, 255, makeFont("Verdana", 9, true), Role::Close);
    rights->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont credit = makeFont("Verdana", 9, false);
    const QString team = QStringLiteral("Tessaly Team");
    //: A credit line: the role, two spaces, and the team's name (%1).
    addLabel(QStringLiteral("wstaff(0)"), tr("Team Leader  %1").arg(team), 120, 3360, 1935, 255,
             credit, Role::Close);
    //: A credit line: the role, two spaces, and the team's name (%1).
    addLabel(QStringLiteral("Label4"), tr("Lead Designer  %1").arg(team), 360, 3720, 2055, 255,
             credit, Role::Inert);
    //: A credit line: the role, two spaces, and the team's name (%1).
    auto* programmer = addLabel(QStringLiteral("wstaff(2)"), tr("Lead Programmer  %1").arg(team),
                                360, 4080, 2415, 255, credit, Role::Close);
    fillBackground(programmer, Qt::white);
    //: A credit line: the role, two spaces, and the team's name (%1).
    addLabel(QStringLiteral("wstaff(3)"), tr("Lead Artist  %1").arg(team), 360, 4440, 1695, 255,
             credit, Role::Close);
    auto* production =
        addLabel(QStringLiteral("Label3"), QStringLiteral("Tessaly Geometry Project"), 1800, 4720,
                 3255, 255, credit, Role::Close);
    setTextColor(production, QColor(128, 128, 255));

    a11y::makeCommand(
        findChild<QLabel*>(QStringLiteral("lblstaff")), tr("Staff"), [this] { toggleStaff(); },
        QKeySequence(Qt::CTRL | Qt::Key_S), tr("Shows or hides the staff (Ctrl+S)"));
    a11y::makeCommand(m_toggleIcon, tr("Staff"), [this] { toggleStaff(); });

    m_unfolded = false;
    applyFold();

    centreOnScreen(this, parent);
}

QLabel* AboutBox::addLabel(const QString& name, const QString& text, int left, int top, int width,
                           int height, const QFont& labelFont, Role role) {
    auto* label = new QLabel(text, m_frame);
    label->setObjectName(name);
    if (!text.isEmpty()) label->setFont(labelFont);
    // A zero size means "sized to its text". Texts are never cut: a label whose text is
    // wider in the substituted font grows to the right.
    const QSize fit = label->sizeHint();
    const int w =
        width > 0 ? (text.isEmpty() ? px(width) : std::max(px(width), fit.width())) : fit.width();
    const int h = height > 0 ? px(height) : fit.height();
    label->setGeometry(px(left), px(top), w, h);
    watch(label, role);
    return label;
}

QWidget* AboutBox::addRule(const QString& name, int top) {
    auto* rule = new QWidget(m_frame);
    rule->setObjectName(name);
    rule->setGeometry(px(120), px(top) - 1, px(5040) - px(120), 2);
    fillBackground(rule, QColor(192, 192, 192));
    watch(rule, Role::Inert);
    return rule;
}

void AboutBox::watch(QWidget* widget, Role role) {
    switch (role) {
    case Role::Close:
        m_closer->closeOn(widget);
        break;
    case Role::Toggle:
        m_closer->onClick(widget, [this] { toggleStaff(); });
        break;
    case Role::Inert:
        m_closer->ignore(widget);
        break;
    }
}

void AboutBox::applyFold() {
    const Fold& fold = m_unfolded ? foldedOut : foldedIn;
    // Resizing keeps the top edge where it is.
    resize(px(boxWidth), px(fold.window));
    m_frame->resize(px(frameWidth), px(fold.frame));
    m_border->setGeometry(0, 0, px(boxWidth), px(fold.border));
    const QPixmap icon =
        loadDataPicture(QString::fromLatin1(fold.icon), m_toggleIcon->devicePixelRatioF());
    if (!icon.isNull())
        m_toggleIcon->setPixmap(icon);
    else
        m_toggleIcon->clear();
}

void AboutBox::toggleStaff() {
    m_unfolded = !m_unfolded;
    applyFold();
}

void openAboutBox(QWidget* parent) {
    AboutBox box(parent);
    box.exec();
}

} // namespace geo
