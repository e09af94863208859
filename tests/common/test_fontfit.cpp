#include "common/art/artwork.h"
#include "common/ui/fontfit.h"
#include "common/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <bit>

using namespace geo;

namespace {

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

struct Rule {
    const char* name;
    FitRule rule;
    int stretch; // the caption's own font's; 0: none set
};
const Rule rules[] = {
    {"caption", captionRule, 0},
    {"caption, narrowed already", captionRule, 88},
    {"caption, at full width", captionRule, 100},
    {"two lines", twoLineRule, 0},
    {"value", valueRule, 0},
};

QList<QFont> fonts() {
    QList<QFont> all;
    for (const char* family : {"Segoe UI Semibold", "Verdana", "Times New Roman", "Noto Sans"})
        for (double points : {7.5, 9.75, 14.25})
            for (bool bold : {true, false})
                all.append(makeFont(family, points, bold));
    return all;
}

} // namespace

class TestFontFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { art::installFontSubstitutions(); }

    // The schedule: the own font, the narrower stretches below its own (where the rule
    // narrows), then at the narrowest stretch each size a step smaller, down to the minimum.
    void schedule_data() {
        QTest::addColumn<int>("rule");
        for (int i = 0; i < int(std::size(rules)); ++i)
            QTest::newRow(rules[i].name) << i;
    }
    void schedule() {
        QFETCH(int, rule);
        const Rule& r = rules[rule];
        for (double points : {6.0, 7.5, 9.75, 14.25}) {
            QFont font = makeFont("Verdana", points);
            if (r.stretch) font.setStretch(r.stretch);
            const QList<QFont> steps = fitSteps(font, r.rule);
            QCOMPARE(steps.front(), font);
            const int own = r.stretch ? r.stretch : 100;
            QList<int> stretches;
            for (int s = 96; r.rule.narrow && s >= 72; s -= 4)
                if (s < own) stretches << s;
            const int narrowest = stretches.isEmpty() ? font.stretch() : stretches.back();
            for (qsizetype i = 1; i < steps.size(); ++i) {
                const QFont& step = steps[i];
                QCOMPARE(step.family(), font.family());
                QCOMPARE(step.bold(), font.bold());
                if (i <= stretches.size()) {
                    QCOMPARE(step.stretch(), stretches[i - 1]);
                    QCOMPARE(step.pointSizeF(), points);
                } else {
                    QCOMPARE(step.stretch(), narrowest);
                    QCOMPARE(step.pointSizeF(),
                             points - double(i - stretches.size()) * r.rule.sizeStep);
                }
            }
            // Every size down to the minimum, and none below it.
            const double smallest = steps.back().pointSizeF();
            if (points >= r.rule.minimumPoints + r.rule.sizeStep)
                QVERIFY(smallest >= r.rule.minimumPoints);
            QVERIFY(smallest - r.rule.sizeStep < r.rule.minimumPoints);
        }
    }

    // For every caption, font, rule and room: the font found fits, and the step before it in
    // the schedule (wider or larger) does not; where nothing fits, the last step is taken.
    // The own font is measured first and the rest by halving: few fonts are measured.
    void fitsAndTheStepBeforeDoesNot_data() { schedule_data(); }
    void fitsAndTheStepBeforeDoesNot() {
        QFETCH(int, rule);
        const Rule& r = rules[rule];
        QStringList wrong;
        int cases = 0;
        for (QFont font : fonts()) {
            if (r.stretch) font.setStretch(r.stretch);
            const QList<QFont> steps = fitSteps(font, r.rule);
            for (const QString& caption : captions) {
                for (int room : roomsFor(advance(font, caption))) {
                    ++cases;
                    QSet<QString> measured;
                    const QFont found = firstFitting(steps, [&](const QFont& f) {
                        measured << f.toString();
                        return advance(f, caption) <= room;
                    });
                    QCOMPARE(fitFont(font, r.rule, {caption}, room, nullptr), found);
                    const QString where = QStringLiteral("\"%1\" in %2 at %3 px: %4")
                                              .arg(caption, font.toString())
                                              .arg(room)
                                              .arg(found.toString());
                    const qsizetype at = steps.indexOf(found);
                    if (at < 0) {
                        wrong << where + QLatin1String(" is not a step");
                        continue;
                    }
                    if (advance(found, caption) <= room) {
                        if (at > 0 && advance(steps[at - 1], caption) <= room)
                            wrong << where + QLatin1String(": the step before fits too");
                    } else if (at != steps.size() - 1) {
                        wrong << where + QLatin1String(": does not fit, yet not the last step");
                    }
                    if (found.pointSizeF() < std::min(font.pointSizeF(), r.rule.minimumPoints))
                        wrong << where + QLatin1String(": below the minimum");
                    const auto most = 1 + std::bit_width(std::size_t(steps.size() - 1));
                    if (std::size_t(measured.size()) > most)
                        wrong << where + QStringLiteral(": %1 fonts measured of %2")
                                             .arg(measured.size())
                                             .arg(steps.size());
                }
            }
        }
        QVERIFY(cases > 1000);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 cases, first: %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.mid(0, 5).join(QLatin1String("; ")))));
    }

    // A caption that fits keeps its own font, measured once.
    void fittingCaptionKeepsItsFont() {
        const QFont font = makeFont("Verdana", 9.75);
        int measured = 0;
        const QFont found = firstFitting(fitSteps(font, captionRule), [&](const QFont& f) {
            ++measured;
            return advance(f, QStringLiteral("Side a")) <= 200;
        });
        QCOMPARE(found, font);
        QCOMPARE(found.stretch(), font.stretch());
        QCOMPARE(measured, 1);
    }

    // The program's own labels and lists keep a little room to spare beyond the style's;
    // translated captions take the style's room exactly. A caption 1 px narrower than its
    // label is narrowed by the first and left alone by the second.
    void spareRoom() {
        QWidget window;
        const QString caption = QStringLiteral("Frustum of a Cone");
        auto* own = new QLabel(caption, &window);
        auto* translated = new QLabel(caption, &window);
        for (QLabel* label : {own, translated}) {
            label->setFont(makeFont("Verdana", 9.75));
            label->resize(advance(label->font(), caption) + 1, 20);
        }
        fitTextToWidth(own);
        fitCaptions(translated);
        QVERIFY(own->font().stretch() < 100);
        QCOMPARE(translated->font(), makeFont("Verdana", 9.75));
        QVERIFY(advance(own->font(), caption) <= own->width() - 2);
    }

    // A value is made smaller, never narrower, and never below 8 points.
    void valuesShrinkToEightPoints() {
        QLabel label(QStringLiteral("V=7.88179643747692E+15"));
        label.resize(20, 20);
        fitFontToWidth(&label, makeFont("Verdana", 14.25));
        QCOMPARE(label.font().pointSizeF(), 8.0);
        QCOMPARE(label.font().stretch(), makeFont("Verdana", 14.25).stretch());
        label.resize(400, 20);
        fitFontToWidth(&label, makeFont("Verdana", 14.25));
        QCOMPARE(label.font().pointSizeF(), 14.25);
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

QTEST_MAIN(TestFontFit)
#include "test_fontfit.moc"
