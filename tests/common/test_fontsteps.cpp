#include "common/art/artwork.h"
#include "common/ui/fontsteps.h"
#include "common/ui/textfit.h"
#include "common/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

#include <functional>
#include <utility>

using namespace geo;

namespace {

// The fonts as they were chosen before the search: every step tried in turn, from the first.
QFont walkNarrowing(QFont font, const std::function<bool(const QFont&)>& fits) {
    for (int stretch = 100; stretch >= 70; stretch -= 4) {
        font.setStretch(stretch);
        if (fits(font)) return font;
    }
    for (double points = font.pointSizeF() - 0.5; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        if (fits(font)) return font;
    }
    return font;
}

QFont walkFontFitting(QFont font, const std::function<bool(const QFont&)>& fits,
                      double minimumPoints) {
    if (fits(font)) return font;
    for (int stretch = 96; stretch >= 70; stretch -= 4) {
        font.setStretch(stretch);
        if (fits(font)) return font;
    }
    for (double points = font.pointSizeF() - 0.5; points >= minimumPoints; points -= 0.5) {
        font.setPointSizeF(points);
        if (fits(font)) return font;
    }
    return font;
}

int advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

const QStringList captions = {
    QStringLiteral("Side a"),
    QStringLiteral("Circumference"),
    QStringLiteral("Frustum of a Cone"),
    QStringLiteral("Umfang des Kreises (Mantelfläche)"),
    QStringLiteral("直角三角形的斜边"),
    QStringLiteral("WMWMWMW"),
};

// Rooms around the caption's width in `font` and well below it, so that every step, the
// boundaries between steps, and rooms nothing fits in are all met.
QList<int> roomsFor(int width) {
    QList<int> rooms;
    for (double share : {1.0, 0.96, 0.92, 0.86, 0.8, 0.74, 0.66, 0.5, 0.05})
        for (int nudge : {-1, 0, 1})
            rooms << int(width * share) + nudge;
    rooms << 0 << -5;
    return rooms;
}

struct Case {
    QFont font;
    QString caption;
};

QList<Case> cases() {
    QList<Case> all;
    for (const char* family : {"Segoe UI Semibold", "Verdana", "Times New Roman", "Noto Sans"})
        for (double points : {7.5, 9.75, 14.25})
            for (bool bold : {true, false})
                for (const QString& caption : captions)
                    all.append({makeFont(family, points, bold), caption});
    return all;
}

QString describe(const Case& c, int room, const QFont& expected, const QFont& found) {
    return QStringLiteral("\"%1\" in %2 at %3 px: %4 expected, %5 found")
        .arg(c.caption, c.font.toString())
        .arg(room)
        .arg(expected.toString(), found.toString());
}

} // namespace

// The search for the font a caption fits in measures few fonts, and it must find exactly the
// font that trying every step in turn finds.
class TestFontSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { art::installFontSubstitutions(); }

    void narrowedToFitFindsWhatTheWalkFinds() {
        QStringList wrong;
        qsizetype walked = 0, searched = 0;
        for (const Case& c : cases()) {
            for (int room : roomsFor(advance(c.font, c.caption))) {
                QSet<QString> walkTried, searchTried;
                const QFont expected = walkNarrowing(c.font, [&](const QFont& f) {
                    walkTried << f.toString();
                    return advance(f, c.caption) <= room;
                });
                const QFont found = narrowedToFit(c.font, room, {c.caption}, nullptr);
                firstFitting(narrowingSteps(c.font, 6), room, {c.caption}, [&](const QFont& f) {
                    searchTried << f.toString();
                    return QFontMetrics(f);
                });
                walked += walkTried.size();
                searched += searchTried.size();
                if (found != expected || found.toString() != expected.toString())
                    wrong << describe(c, room, expected, found);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 cases, first: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 5).join(QLatin1String("; ")))));
        // The point of the search: far fewer fonts are loaded than by the walk.
        QVERIFY2(
            searched * 2 < walked,
            qPrintable(QStringLiteral("%1 fonts measured, the walk %2").arg(searched).arg(walked)));
    }

    void fontFittingFindsWhatTheWalkFinds() {
        QStringList wrong;
        // As the controls have it: unstretched, or narrowed already; down to two limits.
        const std::pair<int, double> starts[] = {{0, 5.5}, {0, 8.0}, {88, 5.5}};
        for (const Case& c : cases()) {
            for (auto [stretch, minimumPoints] : starts) {
                QFont font = c.font;
                if (stretch) font.setStretch(stretch);
                for (int room : roomsFor(advance(font, c.caption))) {
                    const QFont expected = walkFontFitting(
                        font, [&](const QFont& f) { return advance(f, c.caption) <= room; },
                        minimumPoints);
                    const QFont found = fontFitting(font, c.caption, room, minimumPoints);
                    if (found != expected || found.toString() != expected.toString())
                        wrong << describe({font, c.caption}, room, expected, found);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 cases, first: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 5).join(QLatin1String("; ")))));
    }

    // A drop-down list without entries, in a box too small for any text, keeps its font at
    // stretch 100, as every font fits no entries.
    void emptyListKeepsItsFont() {
        QComboBox combo;
        combo.setFont(semiboldFont(9));
        combo.resize(4, 20);
        fitComboToWidth(&combo);
        QCOMPARE(combo.font().stretch(), 100);
        QCOMPARE(combo.font().pointSizeF(), 9.0);
    }
};

QTEST_MAIN(TestFontSteps)
#include "test_fontsteps.moc"
