#include "workspace/solvers.h"

#include "common/numbers.h"
#include "families/family.h"

namespace geo {

void solveFamily(SolverOutput& output, const Selection& selection, const InputValues& values) {
    if (const family::FamilyModule* parts = family::familyModule(selection.family()))
        parts->solve(output, selection, values);
}

void calculate(SolverOutput& output) {
    // Read once: a completion written back into a slot counts from the next run on.
    InputValues values{};
    for (int slot = 0; slot < slotCount; ++slot)
        attempt([&] { values[std::size_t(slot)] = lenientValue(output.inputText(slot)); });

    const Selection selection = output.selection();
    output.working().begin(selection);
    solveFamily(output, selection, values);

    // The closing rule: a failure shown decides, also one that no branch of this run wrote.
    const VariantInfo& variant = variantInfo(selection.variant);
    if (!output.failed()) output.enableCard();
    output.working().finish(output.failed() ? variant.failureTitle : variant.title,
                            output.failed());
}

} // namespace geo
