#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace geo::data {

// One formula sheet per family: 955 pixels wide, as tall as the sheet window shows it.
struct SheetFile {
    QString family; // "Triangle", ..., as in "Formula for Triangle.jpg"
    int height;
};
QList<SheetFile> sheetFiles();
QImage formulaSheet(const QString& family);

} // namespace geo::data
