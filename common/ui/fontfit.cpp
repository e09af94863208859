#include "common/ui/fontfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace geo {
namespace {

// The room the program's own controls keep to spare beyond the style's: a label's last
// letter may reach past its advance, and a drop-down list's entry is drawn a pixel in from
// each side of its field, and keeps as much again.
constexpr int labelSpare = 2;
constexpr int comboSpare = 4;

int widest(const QFontMetrics& metrics, const QStringList& lines) {
    int most = std::numeric_limits<int>::min();
    for (const QString& line : lines)
        most = std::max(most, metrics.horizontalAdvance(line));
    return most;
}

// The text as drawn: an access key's ampersand is an underline, not a character.
QString shownText(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The font with the letters at their full width, where a caption is fitted anew from.
QFont fullWidth(QFont font) {
    font.setStretch(100);
    return font;
}

QStringList entries(const QComboBox* combo) {
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

// Where a button draws its caption (and its picture, if any).
QRect buttonContents(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(element, &option, button);
}

// ---- Translated captions

void fitLabel(QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return;
    const QString text = shownText(label->text());
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        // Read whole: no line wider than the label, and the lines within its height (one
        // line may take its font's height where the label is lower, as it is drawn whole).
        const auto fitsIn = [&](const QFont& font) {
            const QFontMetrics metrics(font, label);
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, room.width(), 10000), int(label->alignment()) | Qt::TextWordWrap, text);
            const int oneLine =
                metrics.boundingRect(room, int(label->alignment()), QStringLiteral("X")).height();
            return needed.width() <= room.width() &&
                   wrappedTextHeight(label, font) <= std::max(room.height(), oneLine);
        };
        if (fitsIn(label->font())) return;
        label->setFont(firstFitting(fitSteps(label->font(), captionRule), fitsIn));
        return;
    }
    const QStringList lines = text.split(u'\n');
    if (widest(QFontMetrics(label->font(), label), lines) <= captionRoom(label)) return;
    label->setFont(fitFont(label->font(), captionRule, lines, captionRoom(label), label));
}

void fitButton(QAbstractButton* button) {
    if (button->text().isEmpty()) return;
    const QRect contents = buttonContents(button);
    const int room = captionRoom(button);
    const QString text = shownText(button->text());
    if (widest(QFontMetrics(button->font(), button), text.split(u'\n')) <= room) return;
    // A push button high enough for two lines takes a caption of several words on two,
    // broken at the blank nearest its middle, before its letters are narrowed.
    auto* push = qobject_cast<QPushButton*>(button);
    const int space = text.indexOf(u' ', text.size() / 2);
    const int before = text.lastIndexOf(u' ', text.size() / 2);
    const int split = space < 0                                            ? before
                      : before < 0                                         ? space
                      : space - text.size() / 2 < text.size() / 2 - before ? space
                                                                           : before;
    if (push && !text.contains(u'\n') && split > 0 && button->icon().isNull() &&
        2 * QFontMetrics(button->font()).lineSpacing() <= contents.height()) {
        QString caption = button->text();
        // The same blank in the caption, whose access-key ampersands come before it.
        int blanks = text.left(split).count(u' ');
        int at = -1;
        for (int i = 0; i < caption.size(); ++i)
            if (caption[i] == u' ' && blanks-- == 0) {
                at = i;
                break;
            }
        if (at >= 0) {
            caption[at] = u'\n';
            button->setText(caption);
        }
    }
    button->setFont(
        fitFont(button->font(), captionRule, shownText(button->text()).split(u'\n'), room, button));
}

void fitCombo(QComboBox* combo) {
    if (combo->currentText().isEmpty() || combo->isEditable()) return;
    const int room = captionRoom(combo);
    if (QFontMetrics(combo->font(), combo).horizontalAdvance(combo->currentText()) <= room) return;
    // Every entry, so that choosing another one is read whole too.
    combo->setFont(fitFont(combo->font(), captionRule, entries(combo), room, combo));
}

void fitControl(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        fitLabel(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        fitButton(button);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        fitCombo(combo);
}

class CaptionFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow())
                fitCaptions(w);
            else
                fitControl(w);
        }
        return false;
    }
};

} // namespace

QList<QFont> fitSteps(const QFont& font, const FitRule& rule) {
    QList<QFont> steps{font};
    QFont step = font;
    if (rule.narrow) {
        const int own = font.stretch() > 0 ? font.stretch() : 100;
        for (int stretch = 96; stretch >= 72; stretch -= 4)
            if (stretch < own) {
                step.setStretch(stretch);
                steps.append(step);
            }
    }
    const double points = font.pointSizeF(); // -1 for a font sized in pixels: no sizes
    for (int k = 1; points - k * rule.sizeStep >= rule.minimumPoints; ++k) {
        step.setPointSizeF(points - k * rule.sizeStep);
        steps.append(step);
    }
    return steps;
}

QFont firstFitting(const QList<QFont>& steps, const FontTest& fits) {
    if (steps.size() == 1 || fits(steps.front())) return steps.front();
    const auto found = std::partition_point(steps.begin() + 1, steps.end(),
                                            [&](const QFont& step) { return !fits(step); });
    return found == steps.end() ? steps.back() : *found;
}

QFont fitFont(const QFont& font, const FitRule& rule, const QStringList& lines, int room,
              const QPaintDevice* device) {
    return firstFitting(fitSteps(font, rule), [&](const QFont& f) {
        return widest(QFontMetrics(f, device), lines) <= room;
    });
}

int captionRoom(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        int room = buttonContents(button).width();
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
        return room;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    return control->contentsRect().width();
}

int wrappedTextHeight(const QLabel* label, const QFont& font) {
    return QFontMetrics(font, label)
        .boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                      label->text())
        .height();
}

void fitTextToWidth(QLabel* label) {
    label->setFont(fitFont(fullWidth(label->font()), captionRule, {label->text()},
                           captionRoom(label) - labelSpare, label));
}

void fitWrappedText(QLabel* label) {
    const int room = label->contentsRect().height();
    // The font as it is drawn, with what it takes from its parent.
    label->setFont(firstFitting(fitSteps(label->font(), twoLineRule), [&](const QFont& f) {
        return wrappedTextHeight(label, f) <= room;
    }));
}

void fitFontToWidth(QLabel* label, const QFont& font) {
    label->setFont(font);
    // The font as it is drawn, with what it takes from its parent.
    label->setFont(
        fitFont(label->font(), valueRule, {label->text()}, captionRoom(label) - labelSpare, label));
}

void fitComboToWidth(QComboBox* combo) {
    combo->setFont(fitFont(fullWidth(combo->font()), captionRule, entries(combo),
                           captionRoom(combo) - comboSpare, combo));
}

void fitCaptions(QWidget* root) {
    fitControl(root);
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->isVisibleTo(root)) fitControl(w);
}

void installCaptionFitting(QApplication& app) {
    static CaptionFitter* fitter = nullptr;
    if (fitter) return;
    fitter = new CaptionFitter(&app);
    app.installEventFilter(fitter);
}

} // namespace geo
