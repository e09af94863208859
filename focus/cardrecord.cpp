#include "focus/cardrecord.h"

#include "workspace/rules.h"
#include "workspace/sheet.h"
#include "workspace/solvers.h"

#include <QStringList>

#include <vector>

namespace geo {
namespace {

constexpr const char* versionKey = "tessaly-card";
constexpr const char* version = "1";

QString slotKey(int slot) {
    return QStringLiteral("Text%1").arg(slot + 1);
}

Selection selectionOf(Family family, int variant, int method) {
    return Selection(methodAt(variantInfo(family, variant).id, method));
}

// The workspace over plain values: a configuration freshly chosen (slots empty, results
// idle), with the input change of the main window (ties, then a result reset).
class RecordSheet : public Sheet {
public:
    RecordSheet(Family family, int variant, int method)
        : family_(family), variant_(variant), method_(method) {
        resetResults();
    }

    Selection selection() const override { return selectionOf(family_, variant_, method_); }
    QString inputText(int slot) const override { return inputs_[std::size_t(slot)]; }
    QString title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    void setCaption(Field field, const QString& caption) override {
        captions_[std::size_t(field)] = caption;
    }
    void setInputText(int slot, const QString& text) override {
        if (inputs_[std::size_t(slot)] == text) return; // no change, nothing runs
        inputs_[std::size_t(slot)] = text;
        // The slots the workspace keeps equal to this one.
        for (int target : mirrorTargets(selection(), slot))
            setInputText(target, text);
        resetResults();
    }
    void unlockFocus() override {}

    const QString& caption(Field field) const { return captions_[std::size_t(field)]; }

private:
    void resetResults() {
        title_ = QString::fromUtf8(variantInfo(family_, variant_).title);
        for (int f = 0; f < fieldCount; ++f)
            captions_[std::size_t(f)] = QString::fromUtf8(fieldInfo(Field(f)).idle);
    }

    Family family_;
    int variant_;
    int method_;
    std::array<QString, slotCount> inputs_;
    QString title_;
    std::array<QString, fieldCount> captions_;
};

// A text a slot can hold: at most its length, one line, no control characters.
bool fitsSlot(const QString& text) {
    if (text.size() > inputMaxLength) return false;
    for (QChar c : text)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

// Reads the lines of a record one by one, each under the key it must have.
class LineReader {
public:
    explicit LineReader(const QString& text) : lines_(text.split(QLatin1Char('\n'))) {
        // One line end after the last entry is allowed.
        if (lines_.size() > 1 && lines_.constLast().isEmpty()) lines_.removeLast();
    }

    std::optional<QString> take(const QString& key) {
        if (next_ >= lines_.size()) return std::nullopt;
        const QString& line = lines_[next_];
        if (!line.startsWith(key) || line.size() <= key.size() || line[key.size()] != u'=')
            return std::nullopt;
        ++next_;
        return line.mid(key.size() + 1);
    }
    bool atEnd() const { return next_ == lines_.size(); }

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

std::optional<CardRecord> parse(const QString& text) {
    LineReader reader(text);
    if (reader.take(QLatin1String(versionKey)) != QLatin1String(version)) return std::nullopt;

    CardRecord record;
    const auto familyName = reader.take(QStringLiteral("family"));
    const FamilyInfo* family = nullptr;
    for (const FamilyInfo& f : families())
        if (familyName == QLatin1String(f.name)) family = &f;
    if (!family) return std::nullopt;
    record.family = family->family;

    const auto variantName = reader.take(QStringLiteral("variant"));
    record.variant = -1;
    for (std::size_t v = 0; v < family->variants.size(); ++v)
        if (variantName == QLatin1String(family->variants[v].entry)) record.variant = int(v);
    if (record.variant < 0) return std::nullopt;

    const auto methodName = reader.take(QStringLiteral("method"));
    const VariantInfo& variant = family->variants[std::size_t(record.variant)];
    record.method = -1;
    for (std::size_t m = 0; m < variant.methods.size(); ++m)
        if (methodName == QLatin1String(variant.methods[m].method)) record.method = int(m);
    if (record.method < 0) return std::nullopt;

    for (int slot = 0; slot < slotCount; ++slot) {
        const auto input = reader.take(slotKey(slot));
        if (!input || !fitsSlot(*input)) return std::nullopt;
        record.inputs[std::size_t(slot)] = *input;
    }
    for (const ResultRow& row : variant.methods[std::size_t(record.method)].results) {
        const auto caption = reader.take(QLatin1String(fieldInfo(row.field).name));
        if (!caption) return std::nullopt;
        record.results.append({row.field, *caption});
    }
    if (!reader.atEnd()) return std::nullopt;

    // The numbers must still be what the inputs give.
    if (recalculated(record) != record) return std::nullopt;
    // A card is saved only while it shows a result: one whose every result is idle (its
    // calculation fails) was never saved as it is.
    CardSource shown = CardSource::idle();
    for (const CardRecord::Result& result : record.results)
        shown.setCaption(result.field, result.caption);
    if (!cardAvailable(shown)) return std::nullopt;
    return record;
}

} // namespace

CardRecord cardRecord(const CardSource& source) {
    CardRecord record;
    record.family = source.selection.family();
    record.variant = variantEntry(source.selection.variant);
    record.method = methodEntry(source.selection.method);
    record.inputs = source.inputTexts;
    for (const ResultRow& row : configuration(record.family, record.variant, record.method).results)
        record.results.append({row.field, source.caption(row.field)});
    return record;
}

QString cardRecordText(const CardRecord& record) {
    const FamilyInfo& family = familyInfo(record.family);
    const VariantInfo& variant = variantInfo(record.family, record.variant);
    const Configuration& method = configuration(record.family, record.variant, record.method);
    QStringList lines;
    lines << QLatin1String(versionKey) + u'=' + QLatin1String(version);
    lines << QStringLiteral("family=") + QLatin1String(family.name);
    lines << QStringLiteral("variant=") + QLatin1String(variant.entry);
    lines << QStringLiteral("method=") + QLatin1String(method.method);
    for (int slot = 0; slot < slotCount; ++slot)
        lines << slotKey(slot) + u'=' + record.inputs[std::size_t(slot)];
    for (const CardRecord::Result& result : record.results)
        lines << QLatin1String(fieldInfo(result.field).name) + u'=' + result.caption;
    return lines.join(QLatin1Char('\n'));
}

std::optional<CardRecord> parseCardRecord(const QString& text, CardRecordError* error) {
    std::optional<CardRecord> record;
    if (!text.isEmpty()) record = parse(text);
    if (error)
        *error = record           ? CardRecordError::None
                 : text.isEmpty() ? CardRecordError::Missing
                                  : CardRecordError::Damaged;
    return record;
}

CardRecord recalculated(const CardRecord& record) {
    const Configuration& c = configuration(record.family, record.variant, record.method);
    RecordSheet sheet(record.family, record.variant, record.method);
    // The slots start empty after the choice; an empty text is not typed.
    for (int slot = 0; slot < slotCount; ++slot) {
        const QString& text = record.inputs[std::size_t(slot)];
        if (c.slotUses[std::size_t(slot)] && !text.isEmpty()) sheet.setInputText(slot, text);
    }
    calculate(sheet);

    CardRecord result{record.family, record.variant, record.method, {}, {}};
    for (int slot = 0; slot < slotCount; ++slot)
        result.inputs[std::size_t(slot)] = sheet.inputText(slot);
    for (const ResultRow& row : c.results)
        result.results.append({row.field, sheet.caption(row.field)});
    return result;
}

} // namespace geo
