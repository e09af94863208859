#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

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
    const QFontMetrics metrics(button->font());
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room) cut << describe(button, line, needed, room);
    }
    const QRect contents = button->style()->subElementRect(element, &option, button);
    if (lines.size() > 1 && int(lines.size()) * metrics.lineSpacing() > contents.height())
        cut << describe(button, text, int(lines.size()) * metrics.lineSpacing(),
                        contents.height()) +
                   QLatin1String(" (height)");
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

// ---- Contrast ------------------------------------------------------------------------
// Every text is read against its ground: the contrast of the ink drawn in a control's text
// area against the ground there, measured in the window's own picture.

// The contrast ratio of two colours (1 to 21), as the web's accessibility guidelines
// define it from their relative luminance.
inline double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The area where a control draws its text.
inline QRect textArea(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return w->contentsRect().adjusted(2, 2, -2, -2); // clear of frames
}

inline bool showsText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().trimmed().isEmpty() && label->pixmap().isNull();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return !button->text().isEmpty();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return !combo->currentText().isEmpty();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return !edit->text().isEmpty();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return !edit->toPlainText().isEmpty();
    if (auto* edit = qobject_cast<QTextEdit*>(w)) return !edit->toPlainText().isEmpty();
    return false;
}

// A stable key for a control: its objectName path in the window, and its text.
inline QString controlKey(QWidget* w, QWidget* window) {
    QStringList path;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                               : p->objectName());
    return path.join(u'/');
}

// The contrast of each shown text under `window`: the ground is the colour most of the
// text area has, the ink the colour there that stands out most from it.
inline QHash<QString, double> textContrasts(QWidget* window) {
    QHash<QString, double> found;
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || !showsText(w)) continue;
        const QRect area = textArea(w);
        if (area.width() < 4 || area.height() < 4) continue;
        const QRect place(w->mapTo(window, area.topLeft()) * ratio, area.size() * ratio);
        QHash<QRgb, int> counts;
        for (int y = std::max(0, place.top()); y <= std::min(picture.height() - 1, place.bottom());
             ++y)
            for (int x = std::max(0, place.left());
                 x <= std::min(picture.width() - 1, place.right()); ++x)
                ++counts[picture.pixel(x, y) & 0xffffff];
        if (counts.isEmpty()) continue;
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrast(ground, it.key()));
        found.insert(controlKey(w, window), best);
    }
    return found;
}

// The texts whose contrast in `now` fell below what the same window gave them in
// `reference` (the design's colours under the default scheme), or below 4.5 : 1 where the
// design gave them more.
inline QStringList fadedTexts(const QHash<QString, double>& reference,
                              const QHash<QString, double>& now) {
    QStringList faded;
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        if (!now.contains(it.key())) continue;
        // Some room for the smoothing of glyph edges, which varies with the colours.
        const double needed = std::min(it.value(), 4.5) * 0.9;
        if (now.value(it.key()) < needed)
            faded << QStringLiteral("%1 %2 : 1 (%3 : 1 by design)")
                         .arg(it.key())
                         .arg(now.value(it.key()), 0, 'f', 2)
                         .arg(it.value(), 0, 'f', 2);
    }
    return faded;
}

// The dark colour scheme of the desktop used for trying the program.
inline QPalette darkPalette() {
    QPalette p;
    const QColor window(49, 54, 59), view(35, 38, 41), text(252, 252, 252);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, view);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(161, 169, 177));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(161, 169, 177));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(161, 169, 177));
    p.setColor(QPalette::Light, QColor(64, 70, 76));
    p.setColor(QPalette::Midlight, QColor(56, 62, 68));
    p.setColor(QPalette::Mid, QColor(40, 44, 48));
    p.setColor(QPalette::Dark, QColor(25, 27, 29));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return p;
}

} // namespace textfit

// Fails the running test with the list of cut texts, if any.
#define VERIFY_TEXTS_FIT(root)                                                                     \
    do {                                                                                           \
        const QStringList cutTextsFound = textfit::cutTexts(root);                                 \
        QVERIFY2(cutTextsFound.isEmpty(), qPrintable(cutTextsFound.join(QLatin1String("; "))));    \
    } while (false)
