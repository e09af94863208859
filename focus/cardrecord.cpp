#include "focus/cardrecord.h"

#include <QStringList>

#include <memory>

namespace geo {
namespace {

constexpr const char* versionKey = "tessaly-card";
constexpr const char* version = "1";

QString slotKey(int slot) {
    return QStringLiteral("Text%1").arg(slot + 1);
}

// The workspace's calculation after choosing the record's configuration (slots empty,
// results idle), typing its texts into the slots in use (in slot order, an empty text not
// typed, with the ties the workspace applies) and running Calculate.
std::unique_ptr<Calculation> recalculation(const CardRecord& record) {
    const Configuration& c = configuration(record.family, record.variant, record.method);
    auto calculation = std::make_unique<Calculation>(c.id);
    for (int slot = 0; slot < slotCount; ++slot) {
        const QString& text = record.inputs[std::size_t(slot)];
        if (c.slotUses[std::size_t(slot)] && !text.isEmpty()) calculation->setInputText(slot, text);
    }
    calculation->calculate();
    return calculation;
}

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
    const auto recalculated = recalculation(record);
    if (cardRecord(*recalculated) != record) return std::nullopt;
    // A card is saved only while it shows a result: one whose every result is idle (its
    // calculation fails) was never saved as it is.
    if (!cardAvailable(*recalculated)) return std::nullopt;
    return record;
}

} // namespace

CardRecord cardRecord(const Calculation& calculation) {
    const Selection selection = calculation.selection();
    CardRecord record;
    record.family = selection.family();
    record.variant = variantEntry(selection.variant);
    record.method = methodEntry(selection.method);
    record.inputs = calculation.inputTexts();
    for (const ResultRow& row : configuration(selection.method).results)
        record.results.append({row.field, calculation.result(row.field).caption});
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
    return cardRecord(*recalculation(record));
}

} // namespace geo
