/*
 * Gives the main window's controls their screen-reader names and descriptions, looked up by object
 * name on the surface, and then builds the Tab chain. The chain is a list of widgets filled in Tab
 * order and handed to a11y::setTabChain. A control is added only if a direct child of the surface
 * has that name.
 */
#include "app/mainwindowaccess.h"

#include "common/ui/accessibility.h"
#include "workspace/catalogue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QWidget>

namespace geo {

void makeMainWindowAccessible(QWidget* surface) {
    // Each entry is an object name, an accessible name and an optional description; "pic" is given
    // only a name.
    a11y::nameControls(
        surface,
        {
            {"calc", QT_TRANSLATE_NOOP("Accessibility", "Calculate"),
             QT_TRANSLATE_NOOP("Accessibility",
                               "Calculates the results from the typed measures (Ctrl+A)")},
            {"cleara", QT_TRANSLATE_NOOP("Accessibility", "Clear"),
             QT_TRANSLATE_NOOP("Accessibility", "Empties the slots and the results (Shift+Del)")},
            {"BackSpace", QT_TRANSLATE_NOOP("Accessibility", "Back space"),
             QT_TRANSLATE_NOOP("Accessibility", "Removes the last character of the marked slot")},
            {"SV1", QT_TRANSLATE_NOOP("Accessibility", "Mark slot 1"),
             QT_TRANSLATE_NOOP("Accessibility", "The keypad types into the marked slot")},
            {"SV2", QT_TRANSLATE_NOOP("Accessibility", "Mark slot 2"),
             QT_TRANSLATE_NOOP("Accessibility", "The keypad types into the marked slot")},
            {"SV3", QT_TRANSLATE_NOOP("Accessibility", "Mark slot 3"),
             QT_TRANSLATE_NOOP("Accessibility", "The keypad types into the marked slot")},
            {"SV4", QT_TRANSLATE_NOOP("Accessibility", "Mark slot 4"),
             QT_TRANSLATE_NOOP("Accessibility", "The keypad types into the marked slot")},
            {"pic", QT_TRANSLATE_NOOP("Accessibility", "Figure")},
        });
    a11y::nameKeys(surface);
    // The verdict keeps no fixed name: it is read as the figure it names.
    if (QWidget* verdict = surface->findChild<QWidget*>(QStringLiteral("labeldetermine")))
        verdict->setAccessibleDescription(
            QCoreApplication::translate("Accessibility", "Click to switch to this figure"));

    // Widgets are appended in Tab order, so the order of the additions below is the order Tab
    // walks.
    QList<QWidget*> chain;
    // Selectors in the order they were made: the eight type lists, then the method lists;
    // only the shown one of each is reached.
    for (QComboBox* combo : surface->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        chain << combo;
    // Looks only at direct children of the surface; a name with no such child is skipped, so the
    // chain has no gaps.
    const auto add = [&](const QString& name) {
        if (QWidget* w = surface->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) chain << w;
    };
    // The four measure slots, Text1 to Text4.
    for (int slot = 1; slot <= 4; ++slot)
        add(QStringLiteral("Text%1").arg(slot));
    for (const char* name :
         {"calc", "cleara", "labeldetermine", "SV1", "SV2", "SV3", "SV4", "callfocus",
          "callpalette", "calltextboard", "callcalculator", "callformula"})
        add(QLatin1String(name));
    // One rail entry for each family, in the order families() lists them.
    for (const FamilyInfo& info : families())
        add(QLatin1String(info.railEntry));
    // These two rail entries come after every family's entry.
    add(QStringLiteral("SGregularpolygon"));
    add(QStringLiteral("SGfunctiongraph"));
    a11y::setTabChain(chain);
}

} // namespace geo
