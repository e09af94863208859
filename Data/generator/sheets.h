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
// With a `scale` of 2, the same sheet at twice the pixels (devicePixelRatio 2).
QImage formulaSheet(const QString& family, int scale = 1);

} // namespace geo::data
