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
// The same sheet as plain text, one line a variant title or a method with its formulas:
// what a screen reader reads in place of the picture.
QString formulaSheetText(const QString& family);

} // namespace geo::data
