#pragma once

#include "common/ui/filechooser.h"
#include "focus/cardrecord.h"

#include <QString>

class QMainWindow;
class QWidget;

namespace geo {

class Workspace;

// Brings a card back: chooses its family on the rail, its variant and method in their
// lists, types its inputs into the slots in use and runs Calculate, the way a user would.
void applyCardRecord(Workspace& workspace, const CardRecord& record);

// Opens a saved card picture onto the workspace. A file that cannot be read, one without a
// card, or with a damaged one, changes nothing and is refused with a short message over
// `parent`, told through `tell` (a message box named "cardRefused" by default). Returns
// whether the card was brought back.
bool openCardFile(QWidget* parent, Workspace& workspace, const QString& path,
                  const Notice& tell = {});

// Lets the main window take a saved card picture dropped onto it.
void acceptCardDrops(QMainWindow* window, Workspace* workspace);

// The caption of the message that refuses a file: `unreadable` is why it could not be read
// at all, empty when it was read.
QString cardRefusal(CardRecordError error, const QString& unreadable = {});

// The most ignored files the message of openCommandLineCards names.
inline constexpr qsizetype maxNamedIgnoredFiles = 5;

// Opens the first of the files named on the command line as openCardFile does; when more
// are named, then says that the rest were ignored, naming them, or when there are more than
// one beyond maxNamedIgnoredFiles, naming the first of them and counting the others.
void openCommandLineCards(QWidget* parent, Workspace& workspace, const QStringList& paths,
                          const Notice& tell = {});

} // namespace geo
