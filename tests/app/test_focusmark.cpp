#include "app/mainwindow.h"
#include "app/startup.h"
#include "common/ui/focusstyle.h"
#include "tests/shared/textfit.h"
#include "tests/shared/windowtesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace geo;

namespace {

// What the focus mark of a control looks like: the pixels that change when it takes the
// keyboard focus, measured against the ground just inside them (without the focus).
struct Mark {
    int changed = 0;     // pixels that differ
    int contrasting = 0; // of those, the ones at 3 : 1 or more against the ground
    QRect bounds;        // around the changed pixels
};

// The mean colour of the line of pixels just inside the ring of `area`, `inset` in.
QRgb groundOf(const QImage& image, const QRect& area, int inset) {
    const QRect line = area.adjusted(inset, inset, -inset, -inset);
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x) {
            if (y != line.top() && y != line.bottom() && x != line.left() && x != line.right())
                continue;
            const QRgb c = image.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
            ++count;
        }
    if (count == 0) return image.pixel(area.center());
    return qRgb(int(red / count), int(green / count), int(blue / count));
}

Mark markOf(QWidget* control) {
    control->clearFocus();
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Mark mark;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) mark.bounds |= QRect(x, y, 1, 1);
    // Beside the ring, two pixels wide at the scale of the screen.
    const int inset = int(std::ceil(focusMarkWidth * with.devicePixelRatio())) + 1;
    const QRgb ground = groundOf(without, mark.bounds, inset);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            if (a == without.pixel(x, y)) continue;
            ++mark.changed;
            if (textfit::contrast(a, ground) >= focusMarkContrast) ++mark.contrasting;
        }
    return mark;
}

} // namespace

// The keyboard focus is marked on every kind of control by a solid frame that stands out
// from its ground, under the desktop's light and dark schemes alike.
class TestFocusMark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(*qApp); }

    void colourStandsOut_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("ground");
        const QPalette light = QApplication::style()->standardPalette();
        QTest::newRow("white") << light << QColor(Qt::white);
        QTest::newRow("pale violet rail") << light << QColor(192, 192, 255);
        QTest::newRow("dark window") << textfit::darkPalette() << QColor(49, 54, 59);
        QTest::newRow("highlight itself") << light << light.color(QPalette::Highlight);
        QTest::newRow("mid grey") << light << QColor(119, 119, 119);
    }
    void colourStandsOut() {
        QFETCH(QPalette, palette);
        QFETCH(QColor, ground);
        const QColor mark = focusMarkColour(palette, ground);
        QVERIFY2(textfit::contrast(mark.rgb(), ground.rgb()) >= focusMarkContrast,
                 qPrintable(mark.name() + QLatin1String(" on ") + ground.name()));
    }

    void controls_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("control");
        for (bool dark : {false, true})
            for (const char* name : {"Striangle", "Squadrilateral", "callfocus", "combotriangle",
                                     "Text1", "calc", "button", "check"})
                QTest::addRow("%s %s", dark ? "dark" : "light", name) << dark << QString(name);
    }
    void controls() {
        QFETCH(bool, dark);
        QFETCH(QString, control);
        const QPalette original = QApplication::palette();
        if (dark) QApplication::setPalette(textfit::darkPalette());
        auto main = std::make_unique<MainWindow>();
        // Plain controls of the kinds the tool windows use, on a window of the scheme.
        QWidget plain;
        auto* layout = new QVBoxLayout(&plain);
        auto* button = new QPushButton(QStringLiteral("Calculate"), &plain);
        button->setObjectName(QStringLiteral("button"));
        auto* check = new QCheckBox(QStringLiteral("Show the grid"), &plain);
        check->setObjectName(QStringLiteral("check"));
        layout->addWidget(button);
        layout->addWidget(check);
        QWidget* window = main.get();
        if (plain.findChild<QWidget*>(control)) window = &plain;
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* w = ::testing::child(window, control);
        // The mark is shown once the keyboard has moved the focus in the window, as it does
        // for a user who goes there by Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
        const Mark mark = markOf(w);
        QApplication::setPalette(original);

        // A ring two pixels wide around what it marks, nearly all of it clear of its ground.
        const int perimeter = 2 * (mark.bounds.width() + mark.bounds.height());
        QVERIFY2(mark.bounds.width() >= 8 && mark.bounds.height() >= 8,
                 qPrintable(QStringLiteral("no mark: %1 pixels changed").arg(mark.changed)));
        QVERIFY2(mark.contrasting >= perimeter * 3 / 2,
                 qPrintable(QStringLiteral("%1 of %2 pixels stand out, a ring of %3 needs %4")
                                .arg(mark.contrasting)
                                .arg(mark.changed)
                                .arg(perimeter)
                                .arg(perimeter * 3 / 2)));
        // Most of what changes is the ring; the rest is the base style's own faint outline,
        // which at fractional scales blends into the pixels beside it.
        QVERIFY2(mark.contrasting >= mark.changed * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2 changed pixels stand out")
                                .arg(mark.contrasting)
                                .arg(mark.changed)));
    }
};

QTEST_MAIN(TestFocusMark)
#include "test_focusmark.moc"
