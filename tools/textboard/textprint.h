#pragma once

#include <QString>

class QFont;
class QPagedPaintDevice;

namespace geo::textboard {

// Prints the text line by line as its line breaks give, in one job: a line wider than the
// page continues on the next printed line, and a new page starts when the next printed line
// does not fit. False when the device cannot be painted on (no printer).
bool printText(const QString& text, QPagedPaintDevice& device, const QFont& font);

} // namespace geo::textboard
