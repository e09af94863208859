#pragma once

#include "focus/cardrecord.h"

#include <QString>

class QMainWindow;
class QWidget;

namespace geo {

class Workspace;

// Brings a card back: chooses its family on the rail, its variant and method in their
// lists, types its inputs into the slots in use and runs Calculate, the way a user would.
void applyCardRecord(Workspace& workspace, const CardRecord& record);

// Opens a saved card picture onto the workspace. A file without a card, or with a damaged
// one, changes nothing and is refused with a short message over `parent`. Returns whether
// the card was brought back.
bool openCardFile(QWidget* parent, Workspace& workspace, const QString& path);

// Lets the main window take a saved card picture dropped onto it.
void acceptCardDrops(QMainWindow* window, Workspace* workspace);

// The caption of the message that refuses a file.
QString cardRefusal(CardRecordError error);

} // namespace geo
