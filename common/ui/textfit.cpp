/*
 * Shrinks the captions of labels, buttons, check boxes, radio buttons and closed drop-down lists
 * until their shown text fits the control's own text area. The control's kind picks the helper:
 * fitLabel, fitButton or fitCombo. Each helper first tests the current font and returns at once
 * when the text fits, so fitting a control again leaves it as it is. Otherwise the font is
 * narrowed and then made smaller, through fontFitting, or, for word-wrapped labels, through a loop
 * of its own. CaptionFitter watches every Show event of the application and fits a window whole
 * when it appears, and a control alone when it appears later.
 */
#include "common/ui/textfit.h"

#include "common/ui/fontsteps.h"
#include "common/ui/widgets.h"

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

namespace geo {
namespace {

bool fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// The text as drawn: an access key's ampersand is an underline, not a character.
QString shownText(QString text) {
    // A doubled ampersand is parked on a placeholder so that only single ampersands are removed;
    // "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The widest of the text's lines.
QString widestLine(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QString widest;
    // Starting below zero means even an empty line is taken. An empty text gives an empty result,
    // and of equally wide lines the first one wins.
    int most = -1;
    for (const QString& line : text.split(u'\n'))
        if (const int width = metrics.horizontalAdvance(line); width > most) {
            most = width;
            widest = line;
        }
    return widest;
}

void fitLabel(QLabel* label) {
    // Picture labels and rich text are left alone, because their drawn width is not the plain
    // text's advance.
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
            const QFontMetrics metrics(font);
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, room.width(), 10000), int(label->alignment()) | Qt::TextWordWrap, text);
            const int oneLine =
                metrics.boundingRect(room, int(label->alignment()), QStringLiteral("X")).height();
            return needed.width() <= room.width() &&
                   wrappedTextHeight(label, font) <= std::max(room.height(), oneLine);
        };
        QFont font = label->font();
        if (fitsIn(font)) return;
        // Stretch goes 96, 92, … down to 72, with a test before each step. Only once the narrowest
        // stretch still fails does the point size drop in quarter-point steps, never below 5.5; a
        // 9 pt font can lose at most 14 steps.
        for (int stretch = 96; stretch >= 70 && !fitsIn(font); stretch -= 4)
            font.setStretch(stretch);
        while (!fitsIn(font) && font.pointSizeF() - 0.25 >= 5.5)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
        return;
    }
    const QString line = widestLine(label->font(), text);
    if (fits(label->font(), line, room.width())) return;
    label->setFont(fontFitting(label->font(), line, room.width()));
}

void fitButton(QAbstractButton* button) {
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    // An icon takes its width plus 4 pixels from the text's room.
    int room = contents.width();
    if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    const QString text = shownText(button->text());
    const QString line = widestLine(button->font(), text);
    if (fits(button->font(), line, room)) return;
    // A push button high enough for two lines takes a caption of several words on two,
    // broken at the blank nearest its middle, before its letters are narrowed.
    auto* push = qobject_cast<QPushButton*>(button);
    // The blank nearest the middle wins, and a tie goes to the earlier blank. For "Open the file"
    // (13 characters, middle 6) the candidates are 8 and 4, both 2 away, so the split is at 4:
    // "Open" over "the file".
    const int space = text.indexOf(u' ', text.size() / 2);
    const int before = text.lastIndexOf(u' ', text.size() / 2);
    const int split = space < 0                                            ? before
                      : before < 0                                         ? space
                      : space - text.size() / 2 < text.size() / 2 - before ? space
                                                                           : before;
    // The split needs a blank after the first character, a single-line caption, no icon, and room
    // for two line spacings in the contents height.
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
            const QString wider = widestLine(button->font(), shownText(caption));
            // Even broken in two, the wider line may still need a narrower font.
            button->setFont(fontFitting(button->font(), wider, room));
            return;
        }
    }
    button->setFont(fontFitting(button->font(), line, room));
}

void fitCombo(QComboBox* combo) {
    if (combo->currentText().isEmpty() || combo->isEditable()) return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    if (fits(combo->font(), combo->currentText(), room)) return;
    // Every entry, so that choosing another one is read whole too.
    QString widest = combo->currentText();
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i)
        if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(widest))
            widest = combo->itemText(i);
    combo->setFont(fontFitting(combo->font(), widest, room));
}

void fitControl(QWidget* w) {
    // Other widget kinds are ignored.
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
        // Returning false below lets every Show event go on to its widget unchanged.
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

QFont fontFitting(QFont font, const QString& text, int width, double minimumPoints) {
    // The font as it is, then narrowed from stretch 96 on and made smaller.
    QList<FontStep> steps = narrowingSteps(font, minimumPoints);
    // Qt gives stretch 0 to an unset stretch, which is treated as 100. The scales are then
    // rescaled by 100 over the present stretch, so a font already at stretch 80 has each scale
    // multiplied by 1.25.
    const double stretch = font.stretch() > 0 ? font.stretch() : 100;
    for (FontStep& step : steps)
        step.scale *= 100 / stretch;
    // The first step is replaced by the font unchanged, so a text that already fits keeps it.
    steps.front() = {font, 1};
    return firstFitting(steps, width, {text}, [](const QFont& f) { return QFontMetrics(f); });
}

void fitCaptions(QWidget* root) {
    fitControl(root);
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->isVisibleTo(root)) fitControl(w);
}

void installCaptionFitting(QApplication& app) {
    static CaptionFitter* fitter = nullptr;
    // A second call installs nothing. The filter is parented to the application and ends with it.
    if (fitter) return;
    fitter = new CaptionFitter(&app);
    app.installEventFilter(fitter);
}

} // namespace geo
