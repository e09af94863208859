#include "workspace/ui/workspace.h"

#include "common/failure.h"
#include "common/ui/accessibility.h"
#include "common/ui/pictures.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "workspace/cataloguetext.h"
#include "workspace/ui/inputslot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace geo {
namespace {

const QColor sideBlue = bgr(0x00FF8080);   // text of slots, side labels, chosen rail entry
const QColor paleViolet = bgr(0x00FFC0C0); // frame fill, title, rail entries, method selectors
const QColor grey = bgr(0x00808080);

// A selector whose drop-down list is made when it is first opened. QComboBox makes the list
// at each change of its font, which every selector gets (and narrows to fit) as the window is
// built: the lists of all the selectors, most of them hidden, would be made at start. The
// list takes the selector's font when it is made.
class Selector : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        if (!listMade_) {
            listMade_ = true;
            QEvent fontChange(QEvent::FontChange);
            QComboBox::changeEvent(&fontChange);
        }
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !listMade_)
            QWidget::changeEvent(event);
        else
            QComboBox::changeEvent(event);
    }

private:
    bool listMade_ = false;
};

// A side label whose caption is fitted to it (narrowed, or wrapped smaller) when it is
// shown: a hidden label's caption is set anew, with its font, before the label shows.
class SideCaption : public QLabel {
public:
    SideCaption(const QString& caption, QWidget* parent, LabelFit fit)
        : QLabel(caption, parent), fit_(fit) {}
    // Sets the caption, fitted now if the label is shown with its window, else when it is
    // next shown. Its font and size stay as they are until then.
    void setCaption(const QString& caption) {
        setText(caption);
        fitPending_ = true;
        if (isVisibleTo(parentWidget())) fitNow();
    }
    void setVisible(bool visible) override {
        if (visible) fitNow();
        QLabel::setVisible(visible);
    }

private:
    void fitNow() {
        if (!std::exchange(fitPending_, false)) return;
        if (fit_ != LabelFit::TwoLines)
            fitTextToWidth(this);
        else
            fitWrappedText(this);
    }
    LabelFit fit_;
    bool fitPending_ = false;
};

// A word broken over two lines ("Zentri-  winkel") made whole again: a hyphen after an
// ASCII letter, digit or underscore and ASCII white space before the next such character
// goes, with the space.
QString joinBrokenWords(const QString& text) {
    const auto isWordChar = [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_';
    };
    const auto isSpace = [](QChar c) {
        return c == u' ' || (c.unicode() >= 0x09 && c.unicode() <= 0x0D);
    };
    QString joined;
    joined.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        joined += text[i];
        if (isWordChar(text[i]) && i + 2 < n && text[i + 1] == u'-' && isSpace(text[i + 2])) {
            qsizetype next = i + 2;
            while (next < n && isSpace(text[next]))
                ++next;
            if (next < n && isWordChar(text[next])) {
                joined += text[next];
                i = next + 1;
                continue;
            }
        }
        ++i;
    }
    return joined;
}

} // namespace

Workspace::Workspace(QWidget* surface) : QObject(surface) {
    // The controls show the calculation as it is written, inside each write.
    connect(&calculation_, &Calculation::inputWritten, this, [this](int slot) {
        QLineEdit* edit = inputs_[std::size_t(slot)];
        if (edit->text() != calculation_.inputText(slot))
            writeInput(edit, calculation_.inputText(slot));
    });
    connect(&calculation_, &Calculation::titleWritten, this, &Workspace::showTitle);
    connect(&calculation_, &Calculation::resultWritten, this, &Workspace::showResult);
    connect(&calculation_, &Calculation::cardAvailabilityChanged, this, [this](bool available) {
        emit cardAvailabilityChanged(available);
        if (!available && announcer_) announcer_->quiet();
    });
    connect(&calculation_, &Calculation::resultsReset, this, &Workspace::resultsReset);
    buildRail(surface);
    frame_ = new ShapeWidget(surface, sideBlue, 2);
    frame_->setObjectName(QStringLiteral("Shape2"));
    frame_->setFill(paleViolet);
    frame_->setGeometry(twipRect(1320, 120, 3615, 3000));
    picture_ = new QLabel(surface);
    picture_->setObjectName(QStringLiteral("pic"));
    picture_->setGeometry(twipRect(5940, 240, 2415, 2295));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(picture_, Qt::white);
    buildSelectors(surface);
    buildInputs(surface);
    buildResults(surface);
    announcer_ = new a11y::Announcer(surface);
}

void Workspace::buildRail(QWidget* surface) {
    for (const FamilyInfo& info : families()) {
        const int i = int(info.family);
        auto* entry = new ClickableLabel(surface);
        entry->setObjectName(QLatin1String(info.railEntry));
        entry->setText(shownText(info.railCaption));
        entry->setGeometry(twipRect(0, info.railTop, 1215, 375));
        fillBackground(entry, paleViolet);
        entry->setWordWrap(true);
        if (info.railCaptionStyle != RailCaption::TwoLines) {
            entry->setFont(
                semiboldFont(info.railCaptionStyle == RailCaption::Small ? 9.75 : 14.25));
            fitTextToWidth(entry);
            entry->setAlignment(Qt::AlignCenter);
        } else {
            entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            fitWrappedText(entry);
        }
        setTextColor(entry, info.family == model_.family() ? sideBlue : QColor(Qt::black));
        connect(entry, &ClickableLabel::clicked, this,
                [this, family = info.family] { selectFamily(family); });
        railEntries_[std::size_t(i)] = entry;

        auto* line = new LineWidget(surface, bgr(0x00FF0000), 2);
        line->setObjectName(QStringLiteral("le(%1)").arg(i));
        line->setLine(QPoint(px(1200), px(info.railTop)), QPoint(px(1200), px(info.railTop + 360)));
        line->setVisible(info.family == model_.family());
        indicators_[std::size_t(i)] = line;
    }
}

void Workspace::buildSelectors(QWidget* surface) {
    //: Fits about 60 pixels; keep it short.
    auto* type = new QLabel(tr("Type*"), surface);
    type->setObjectName(QStringLiteral("Label14"));
    type->setGeometry(twipRect(1440, 270, 900, 315));
    //: Fits about 60 pixels; keep it short.
    auto* method = new QLabel(tr("Method*"), surface);
    method->setObjectName(QStringLiteral("Label7"));
    method->setGeometry(twipRect(1440, 735, 900, 315));
    for (QLabel* l : {type, method}) {
        l->setFont(semiboldFont(9));
        setTextColor(l, grey);
    }

    for (const FamilyInfo& info : families()) {
        auto* combo = new Selector(surface);
        combo->setObjectName(QLatin1String(info.variantSelector));
        combo->setGeometry(twipRect(2400, 240, 2415, 375));
        combo->setFont(semiboldFont(9.75));
        fillBackground(combo, bgr(0x00F98992));
        for (const VariantInfo& v : info.variants)
            combo->addItem(shownText(v.entry));
        fitComboToWidth(combo);
        combo->setVisible(info.family == model_.family());
        a11y::nameControl(combo, tr("Type"), tr("Variant of the figure"));
        variantSelectors_[std::size_t(info.family)] = combo;
        // Before the selection's own handler: the calculation knows its figure first.
        connect(combo, &QComboBox::currentIndexChanged, this, &Workspace::selectionChanged);
        switch (info.variantChoice) {
        case VariantChoice::Selection:
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, family = info.family] { variantSelected(family); });
            break;
        case VariantChoice::Reselection:
            // One entry: choosing it again is the only way to run its procedure.
            connect(combo, &QComboBox::activated, this,
                    [this, family = info.family] { reselected(family); });
            break;
        case VariantChoice::None:
            break;
        }
    }

    for (const MethodSelectorRef& ref : methodSelectors()) {
        auto* combo = new Selector(surface);
        combo->setObjectName(QLatin1String(ref.name));
        combo->setGeometry(twipRect(2400, 720, 2415, 345));
        combo->setFont(semiboldFont(9));
        fillBackground(combo, paleViolet);
        for (const Configuration& c : variantInfo(ref.variant).methods)
            combo->addItem(shownText(c.method));
        fitComboToWidth(combo);
        combo->setVisible(ref.variant == currentVariant());
        a11y::nameControl(combo, tr("Method"), tr("Measures to type"));
        methodSelectors_[std::size_t(ref.variant)] = combo;
        connect(combo, &QComboBox::currentIndexChanged, this, &Workspace::selectionChanged);
        if (variantInfo(ref.variant).methodReset.hasProcedure)
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, variant = ref.variant] { methodSelected(variant); });
    }
}

void Workspace::buildInputs(QWidget* surface) {
    // The window opens on the first configuration of the first family.
    const Configuration& first = configuration(model_.family(), 0, 0);
    std::array<bool, sideLabelCount> shownFirst{};
    for (const auto& use : first.slotUses)
        if (use) shownFirst[std::size_t(use->label)] = true;
    for (const SideLabelInfo& info : sideLabels()) {
        auto* label = new SideCaption(shownText(info.defaultCaption), surface, info.fit);
        label->setObjectName(QLatin1String(info.name));
        label->setGeometry(twipRect(info.left, info.top, info.width, info.height));
        label->setFont(semiboldFont(info.fontSize));
        label->setWordWrap(info.fit != LabelFit::OneLine);
        setTextColor(label, sideBlue);
        const auto which = SideLabel(&info - sideLabels().data());
        sideLabels_[std::size_t(which)] = label;
        label->setVisible(shownFirst[std::size_t(which)]);
        showSideLabel(which, label->text());
    }

    for (int i = 0; i < slotCount; ++i) {
        auto* edit = new InputSlot(surface);
        edit->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        edit->setGeometry(twipRect(slotLeft, slotTops[std::size_t(i)], slotWidth, slotHeight));
        edit->setFont(semiboldFont(14.25));
        edit->setDragEnabled(true);
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, sideBlue);
        p.setColor(QPalette::Base, QColor(240, 240, 240));
        edit->setPalette(p);
        edit->setVisible(first.slotUses[std::size_t(i)].has_value());
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { calculation_.setInputText(i, text); });
        inputs_[std::size_t(i)] = edit;
    }
}

void Workspace::buildResults(QWidget* surface) {
    title_ = new QLabel(surface);
    title_->setObjectName(QStringLiteral("labelv"));
    title_->setFont(semiboldFont(12));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    fillBackground(title_, paleViolet);
    title_->setGeometry(twipRect(5040, 2880, 4200, 375));
    calculation_.showTitle(variantInfo(model_.family(), 0).id);

    resultFont_ = QFont(QStringLiteral("Verdana"));
    resultFont_.setPointSizeF(14.25);
    for (const FieldInfo& info : fields()) {
        auto* label = new ClickableLabel(surface);
        const auto which = Field(&info - fields().data());
        label->setObjectName(QLatin1String(info.name));
        label->setToolTip(shownFieldName(which));
        label->setGeometry(twipRect(5040, info.defaultTop, 4200, 375));
        fillBackground(label, bgr(info.background));
        fields_[std::size_t(which)] = label;
        calculation_.showIdle(which);
        label->hide();
    }
    for (const ResultRow& row : configuration(model_.family(), 0, 0).results)
        field(row.field)->show();
    connect(fields_[std::size_t(Field::Determine)], &ClickableLabel::clicked, this,
            [this] { determine(); });

    hint_ = new QLabel(
        QCoreApplication::translate("Catalogue", "Side a = Side c ; Side b = Side d"), surface);
    hint_->setObjectName(QStringLiteral("labelattention"));
    hint_->setGeometry(twipRect(5040, 5280, 4200, 255));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setFont(semiboldFont(9));
    hint_->hide();
}

QLabel* Workspace::field(Field f) const {
    return fields_[std::size_t(f)];
}
QLabel* Workspace::titleLabel() const {
    return title_;
}
QLabel* Workspace::picture() const {
    return picture_;
}
QComboBox* Workspace::variantSelector(Family family) const {
    return variantSelectors_[std::size_t(family)];
}
QComboBox* Workspace::methodSelector(Variant variant) const {
    return methodSelectors_[std::size_t(variant)];
}

// The selected entry of the shown family's variant selector.
Variant Workspace::currentVariant() const {
    const Family family = model_.family();
    return variantInfo(family, variantSelectors_[std::size_t(family)]->currentIndex()).id;
}

Selection Workspace::selection() const {
    const Variant variant = currentVariant();
    return methodAt(variant, methodSelector(variant)->currentIndex());
}

void Workspace::selectionChanged() {
    calculation_.select(selection());
}

void Workspace::showTitle() {
    title_->setText(shownText(calculation_.titleText()));
    // The title keeps its width and grows downwards to fit its text.
    title_->setFixedHeight(std::max(px(375), title_->heightForWidth(title_->width())));
}

void Workspace::showResult(Field f) {
    // A long value caption is set smaller rather than cut at the field's edge.
    QLabel* label = field(f);
    label->setText(shownCaption(f, calculation_.result(f)));
    fitFontToWidth(label, resultFont_);
}

void Workspace::setWindowShortcuts(const QList<QKeySequence>& shortcuts) {
    windowShortcuts_ = shortcuts;
}

void Workspace::setInputAlignment(Qt::Alignment alignment) {
    for (QLineEdit* edit : inputs_)
        edit->setAlignment(alignment);
}

bool Workspace::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(inputs_.begin(), inputs_.end(), watched);
    if (it == inputs_.end()) return QObject::eventFilter(watched, event);
    const int slot = int(it - inputs_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) emit inputClicked(slot);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            calculate();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // A line edit claims Ctrl+A (select all) and Shift+Del (cut) for itself; the
        // window's menu shortcuts win instead.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence& s : windowShortcuts_)
            if (s == pressed) return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- Calculate, Clear and the verdict shortcut ----------------------------------------

void Workspace::calculate() {
    calculation_.calculate();
    emit calculated();
    // A screen reader reads the title and the shown results, changed or not, so that every
    // Calculate is heard.
    a11y::announce(title_);
    for (ClickableLabel* f : fields_)
        if (!f->isHidden()) a11y::announce(f);
    // ... and hears them at once, wherever the keyboard is.
    announcer_->say(spokenResults());
}

QString Workspace::spokenResults() const {
    QStringList parts;
    if (calculation_.outcome() == Calculation::Outcome::Failure) parts << title_->text();
    QList<int> shown;
    for (int i = 0; i < fieldCount; ++i)
        if (!fields_[std::size_t(i)]->isHidden()) shown << i;
    std::stable_sort(shown.begin(), shown.end(), [this](int a, int b) {
        return fields_[std::size_t(a)]->y() < fields_[std::size_t(b)]->y();
    });
    for (int i : shown) {
        // Spoken as shown, in the user's language; the written caption tells its number.
        const Calculation::Result& result = calculation_.result(Field(i));
        const QString caption = fields_[std::size_t(i)]->text();
        const QString spoken =
            Field(i) == Field::Determine
                ? (result.kind == Calculation::Result::Kind::Idle ? QString()
                                                                  : a11y::spokenWords(caption))
                : a11y::spokenResult(shownFieldName(Field(i)), result.caption,
                                     QLatin1String(fieldInfo(Field(i)).prefix));
        if (!spoken.isEmpty()) parts << spoken;
    }
    if (parts.isEmpty()) parts << title_->text();
    return parts.join(QLatin1String(", "));
}

void Workspace::clear() {
    for (QLineEdit* edit : inputs_)
        edit->setText(QString());
    makeAllIdle();
    restoreVariantTitle();
    announceReset();
}

void Workspace::determine() {
    // The selection runs only when the entry changes, as a user's choice would.
    if (const auto variant = calculation_.verdict())
        variantSelectors_[std::size_t(familyOf(*variant))]->setCurrentIndex(variantEntry(*variant));
}

// ---- Results back to idle --------------------------------------------------------------

// An input change resets the results inside the calculation's write; Clear and the
// selections reset them here.
void Workspace::makeAllIdle() {
    for (int i = 0; i < fieldCount; ++i)
        calculation_.showIdle(Field(i));
}

// The title of the variant shown.
void Workspace::restoreVariantTitle() {
    calculation_.showTitle(currentVariant());
}

void Workspace::announceReset() {
    calculation_.dropCalculation();
}

// ---- Selection -----------------------------------------------------------------------

void Workspace::loadFirstFigure() {
    const VariantInfo& first = variantInfo(model_.family(), 0);
    loadPicture(first.picture);
    // Setting the first entries runs the variant and method selections as a choice does.
    variantSelected(model_.family());
    methodSelected(first.id);
    calculation_.showTitle(first.id);
}

void Workspace::selectFamily(Family family) {
    const FamilyInfo& info = familyInfo(family);
    const Configuration& first = configuration(family, 0, 0);
    emit familySelectionStarted();
    for (int i = 0; i < familyCount; ++i) {
        setTextColor(railEntries_[std::size_t(i)], i == int(family) ? sideBlue : QColor(Qt::black));
        indicators_[std::size_t(i)]->setVisible(i == int(family));
    }
    loadPicture(info.variants.front().picture);
    showSideLabels(first);
    showSlots(first);
    emptySlots(slotCount);
    calculation_.showTitle(variantInfo(family, 0).id);
    setFrameHeight(first.frameHeight);
    model_.showFamily(family);
    selectionChanged();
    for (int i = 0; i < familyCount; ++i)
        variantSelectors_[std::size_t(i)]->setVisible(i == int(family));
    variantSelectors_[std::size_t(family)]->setCurrentIndex(0);
    makeAllIdle();
    showResults(first, false);
    QComboBox* firstMethods = methodSelector(info.variants.front().id);
    for (QComboBox* combo : methodSelectors_)
        combo->setVisible(combo == firstMethods);
    for (QComboBox* combo : methodSelectors_)
        combo->setCurrentIndex(0);
    showHint(first);
    announceReset();
}

void Workspace::variantSelected(Family family) {
    QComboBox* selector = variantSelectors_[std::size_t(family)];
    const int v = selector->currentIndex();
    if (v < 0) return;
    const VariantInfo& variant = variantInfo(family, v);
    const Configuration& c = variant.methods.front();
    if (familyInfo(family).variantChoiceHidesAngleLabels) hideAngleLabels();
    loadPicture(variant.pictureAsSelected());
    if (family != model_.family()) return;
    calculation_.showTitle(variant.id);
    emptySlots(slotCount);
    showResults(c, true);
    showSideLabels(c);
    showSlots(c);
    setFrameHeight(c.frameHeight);
    QComboBox* own = methodSelector(variant.id);
    for (QComboBox* combo : methodSelectors_) {
        combo->setVisible(combo == own);
        combo->setCurrentIndex(0);
    }
    showHint(c);
    announceReset();
}

void Workspace::methodSelected(Variant variant) {
    const int m = methodSelector(variant)->currentIndex();
    if (m < 0) return;
    const MethodReset& reset = variantInfo(variant).methodReset;
    if (reset.hidesAngleLabels) hideAngleLabels();
    if (variant != currentVariant()) return; // its selector is hidden
    const Configuration& c = configuration(methodAt(variant, m));
    showConfiguration(c);
    if (c.hintHiddenWhenChosen) hint_->hide();
    emptySlots(reset.slotsEmptied);
    for (Field f : reset.idle)
        calculation_.showIdle(f);
    calculation_.showTitle(variant);
    announceReset();
}

// Choosing the only entry of a variant selector again: the shown method's re-shown side
// label goes back to its top, the other methods' are hidden, and the title is restored.
void Workspace::reselected(Family family) {
    const VariantInfo& variant = variantInfo(family, 0);
    if (family != model_.family() || currentVariant() != variant.id) return;
    const Method shown = selection().method;
    for (const Configuration& c : variant.methods) {
        if (!c.reshownOnReselection) continue;
        QLabel* label = sideLabels_[std::size_t(c.reshownOnReselection->label)];
        if (c.id == shown) {
            label->move(label->x(), px(c.reshownOnReselection->top));
            label->show();
        } else {
            label->hide();
        }
    }
    calculation_.showTitle(variant.id);
}

// ---- Showing a configuration ---------------------------------------------------------

void Workspace::showConfiguration(const Configuration& c) {
    showSideLabels(c);
    showSlots(c);
    setFrameHeight(c.frameHeight);
    showResults(c, false);
    showHint(c);
}

void Workspace::showSideLabels(const Configuration& c) {
    std::array<bool, sideLabelCount> shown{};
    for (const auto& use : c.slotUses) {
        if (!use) continue;
        QLabel* label = sideLabels_[std::size_t(use->label)];
        label->move(label->x(), px(use->top));
        QFont f = label->font();
        f.setPointSizeF(use->fontSize > 0 ? use->fontSize : sideLabelInfo(use->label).fontSize);
        f.setStretch(100);
        label->setFont(f);
        showSideLabel(use->label, shownText(use->caption));
        shown[std::size_t(use->label)] = true;
    }
    // A slot is announced by the caption beside it.
    for (std::size_t i = 0; i < c.slotUses.size(); ++i) {
        if (!c.slotUses[i]) continue;
        const QString side = joinBrokenWords(shownText(c.slotUses[i]->caption)).simplified();
        const bool angle = sideLabelInfo(c.slotUses[i]->label).angle;
        //: The name a screen reader gives an input slot for an angle, e.g. "Angle A".
        a11y::nameControl(inputs_[i], angle ? tr("Angle %1").arg(side) : side);
    }
    for (int i = 0; i < sideLabelCount; ++i)
        sideLabels_[std::size_t(i)]->setVisible(shown[std::size_t(i)]);
}

// A side label is narrowed where the free fonts would cut its caption; a two-line caption
// wraps instead.
void Workspace::showSideLabel(SideLabel which, const QString& caption) {
    static_cast<SideCaption*>(sideLabels_[std::size_t(which)])->setCaption(caption);
}

void Workspace::showSlots(const Configuration& c) {
    for (int i = 0; i < slotCount; ++i)
        inputs_[std::size_t(i)]->setVisible(c.slotUses[std::size_t(i)].has_value());
}

void Workspace::showResults(const Configuration& c, bool makeIdle) {
    std::array<bool, fieldCount> shown{};
    for (const ResultRow& row : c.results) {
        QLabel* label = field(row.field);
        if (makeIdle) calculation_.showIdle(row.field);
        label->move(label->x(), px(row.top));
        shown[std::size_t(row.field)] = true;
    }
    for (int i = 0; i < fieldCount; ++i)
        fields_[std::size_t(i)]->setVisible(shown[std::size_t(i)]);
}

void Workspace::showHint(const Configuration& c) {
    if (c.hint) {
        hint_->setText(shownText(c.hint));
        QFont f = hint_->font();
        f.setStretch(100);
        f.setPointSizeF(9);
        hint_->setFont(f);
        fitTextToWidth(hint_);
    }
    hint_->setVisible(c.hint != nullptr);
}

void Workspace::hideAngleLabels() {
    for (const SideLabelInfo& info : sideLabels())
        if (info.angle) sideLabels_[std::size_t(&info - sideLabels().data())]->hide();
}

void Workspace::emptySlots(int count) {
    for (int i = 0; i < count; ++i)
        inputs_[std::size_t(i)]->setText(QString());
}

void Workspace::setFrameHeight(int twips) {
    frame_->resize(frame_->width(), px(twips));
}

void Workspace::loadPicture(const char* fileName) {
    // A missing or unreadable picture leaves the previous one.
    const DataPicture picture = dataPictureFor(QLatin1String(shapeFolder) + QLatin1String(fileName),
                                               picture_->devicePixelRatioF());
    const QPixmap pixmap = loadDataPicture(picture);
    if (pixmap.isNull()) return;
    picture_->setPixmap(pixmap);
    picture_->setProperty("pictureFile", QFileInfo(picture.plain).fileName());
}

} // namespace geo
