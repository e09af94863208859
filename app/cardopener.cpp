#include "app/cardopener.h"

#include "common/picturefiles.h"
#include "focus/cardfile.h"
#include "workspace/ui/workspace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace geo {
namespace {

// The one local picture file a drag carries, or an empty string.
QString droppedPicture(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return typeOfName(path) ? path : QString();
}

class CardDropTarget : public QObject {
public:
    CardDropTarget(QMainWindow* window, Workspace* workspace)
        : QObject(window), window_(window), workspace_(workspace) {
        window->setAcceptDrops(true);
        window->installEventFilter(this);
        // A slot would take a dropped file's name as typed text; a card picture is opened
        // instead, wherever on the window it lands.
        for (int slot = 0; slot < slotCount; ++slot)
            workspace->input(slot)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedPicture(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedPicture(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // The drag source waits for the drop to end: a refusal message is shown after it.
            QTimer::singleShot(0, this, [this, path] {
                if (workspace_) openCardFile(window_, *workspace_, path);
            });
            return true;
        }
        return false;
    }

private:
    QMainWindow* window_;
    QPointer<Workspace> workspace_;
};

} // namespace

void applyCardRecord(Workspace& workspace, const CardRecord& record) {
    workspace.selectFamily(record.family);
    workspace.variantSelector(record.family)->setCurrentIndex(record.variant);
    workspace.methodSelector(variantInfo(record.family, record.variant).id)
        ->setCurrentIndex(record.method);
    const Configuration& c = configuration(record.family, record.variant, record.method);
    // The slots start empty after the choice; an empty text is not typed.
    for (int slot = 0; slot < slotCount; ++slot) {
        const QString& text = record.inputs[std::size_t(slot)];
        if (c.slotUses[std::size_t(slot)] && !text.isEmpty()) workspace.input(slot)->setText(text);
    }
    workspace.calculate();
}

QString cardRefusal(CardRecordError error, const QString& unreadable) {
    if (!unreadable.isEmpty())
        return QCoreApplication::translate("CardOpener", "This file cannot be read: %1.")
            .arg(unreadable);
    return error == CardRecordError::Damaged
               ? QCoreApplication::translate("CardOpener",
                                             "The card saved in this picture is damaged.")
               : QCoreApplication::translate("CardOpener", "This file holds no saved card.");
}

bool openCardFile(QWidget* parent, Workspace& workspace, const QString& path, const Notice& tell) {
    CardFile file = readCardFile(path);
    // A name that is not valid in the system's encoding reaches the program changed, so
    // the system finds no file by it.
    if (!file.unreadable.isEmpty() && path.contains(QChar::ReplacementCharacter))
        file.unreadable = QCoreApplication::translate(
            "CardOpener", "its name is not valid text, so it cannot be found");
    if (!file.record) {
        const Notice& notice = tell ? tell : standardNotice(QStringLiteral("cardRefused"));
        notice(parent, QCoreApplication::translate("CardOpener", "Tessaly Geometry Calculator"),
               cardRefusal(file.error, file.unreadable));
        return false;
    }
    applyCardRecord(workspace, *file.record);
    return true;
}

void openCommandLineCards(QWidget* parent, Workspace& workspace, const QStringList& paths,
                          const Notice& tell) {
    if (paths.isEmpty()) return;
    openCardFile(parent, workspace, paths.constFirst(), tell);
    if (paths.size() == 1) return;
    // A shell pattern can name thousands of files: a message naming them all would grow
    // taller than the screen, its button out of reach. A few are named, and the rest counted.
    const qsizetype ignoredCount = paths.size() - 1;
    const qsizetype named =
        ignoredCount <= maxNamedIgnoredFiles + 1 ? ignoredCount : maxNamedIgnoredFiles;
    QStringList ignored;
    for (qsizetype i = 1; i <= named; ++i)
        ignored << QDir::toNativeSeparators(paths[i]);
    const QString list = ignored.join(QLatin1String(", "));
    const QString message =
        named == ignoredCount
            ? QCoreApplication::translate("CardOpener",
                                          "Only the first file was opened; these were ignored: %1")
                  .arg(list)
            : QCoreApplication::translate(
                  "CardOpener",
                  "Only the first file was opened; these were ignored: %1 … and %2 more files")
                  .arg(list)
                  .arg(ignoredCount - named);
    (tell ? tell : standardNotice(QStringLiteral("filesIgnored")))(
        parent, QCoreApplication::translate("CardOpener", "Tessaly Geometry Calculator"), message);
}

void acceptCardDrops(QMainWindow* window, Workspace* workspace) {
    new CardDropTarget(window, workspace);
}

} // namespace geo
