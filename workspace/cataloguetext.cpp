/*
 * Translates catalogue texts at display time: general texts in the "Catalogue" context, field
 * tooltips and idle captions in "ResultField", matching the tables' markings.
 */
#include "workspace/cataloguetext.h"

#include <QCoreApplication>

namespace geo {

QString shownText(const char* catalogueText) {
    return QCoreApplication::translate("Catalogue", catalogueText);
}

QString shownFieldName(Field field) {
    return QCoreApplication::translate("ResultField", fieldInfo(field).tooltip);
}

QString shownIdleCaption(Field field) {
    return QCoreApplication::translate("ResultField", fieldInfo(field).idle);
}

} // namespace geo
