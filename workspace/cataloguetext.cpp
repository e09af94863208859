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

QString shownTitle(const QString& title) {
    for (const FamilyInfo& family : families()) {
        for (const VariantInfo& variant : family.variants) {
            if (title == QLatin1String(variant.title)) return shownText(variant.title);
            if (title == QLatin1String(variant.failureTitle))
                return shownText(variant.failureTitle);
        }
    }
    return title;
}

QString shownCaption(Field field, const QString& caption) {
    if (caption == QLatin1String(fieldInfo(field).idle)) return shownIdleCaption(field);
    if (field == Field::Determine) {
        for (const FamilyInfo& family : families())
            for (const VariantInfo& variant : family.variants)
                if (caption == QLatin1String(variant.entry)) return shownText(variant.entry);
    }
    return caption;
}

} // namespace geo
