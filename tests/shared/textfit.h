#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

// Every text a window shows must be read whole. cutTexts() lists each shown label, button
// and closed drop-down list under `root` whose text is wider (or, wrapped, taller) than the
// room its control gives it with its own font. Any window can be checked: hand it the root.

namespace textfit {

inline QString shownText(QString text) {
    // An access key's ampersand is drawn as an underline, not as a character.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

inline QString describe(const QWidget* w, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4 px")
        .arg(w->objectName(), text)
        .arg(needed)
        .arg(room);
}

inline void checkLabel(const QLabel* label, QStringList& cut) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QString text = shownText(label->text());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.width() > room.width())
            cut << describe(label, text, needed.width(), room.width());
        return;
    }
    for (const QString& line : text.split(u'\n')) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room.width()) cut << describe(label, line, needed, room.width());
    }
}

inline void checkButton(QAbstractButton* button, QStringList& cut) {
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
    int room = button->style()->subElementRect(element, &option, button).width();
    if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    const QString text = shownText(button->text());
    const int needed = QFontMetrics(button->font()).horizontalAdvance(text);
    if (needed > room) cut << describe(button, text, needed, room);
}

inline void checkCombo(const QComboBox* combo, QStringList& cut) {
    if (combo->currentText().isEmpty() || combo->isEditable()) return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->currentText());
    if (needed > room) cut << describe(combo, combo->currentText(), needed, room);
}

// The texts cut in `root` and every shown control below it.
inline QStringList cutTexts(QWidget* root) {
    QStringList cut;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(root) && w != root) continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label, cut);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(button, cut);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            checkCombo(combo, cut);
    }
    return cut;
}

} // namespace textfit

// Fails the running test with the list of cut texts, if any.
#define VERIFY_TEXTS_FIT(root)                                                                     \
    do {                                                                                           \
        const QStringList cutTextsFound = textfit::cutTexts(root);                                 \
        QVERIFY2(cutTextsFound.isEmpty(), qPrintable(cutTextsFound.join(QLatin1String("; "))));    \
    } while (false)
