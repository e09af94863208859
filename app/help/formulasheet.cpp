#include "app/help/formulasheet.h"

#include "common/art/artwork.h"
#include "common/resources.h"
#include "common/translations.h"
#include "common/ui/accessibility.h"
#include "common/ui/modalcloser.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/twips.h"
#include "common/ui/widgets.h"
#include "workspace/cataloguetext.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPainter>

#include <algorithm>

#include <iterator>

namespace geo {
namespace {

// The formulas of the sheet shown, as text: unseen, over the picture, reached by Tab and
// read by a screen reader. A click goes through it to the picture.
class SheetText : public QWidget {
    Q_OBJECT
public:
    explicit SheetText(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("formulatext"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (hasFocus()) a11y::drawFocusMark(this);
    }
};

class AccessibleSheetText : public QAccessibleWidget {
public:
    explicit AccessibleSheetText(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* sheetTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SheetText::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleSheetText(static_cast<QWidget*>(object));
    return nullptr;
}

// The sheet drawn in the program's language, in a folder of the language's beside the
// English one ("\Data\Image\Formula for\de\Formula for Triangle.jpg"); the English sheet
// when the program is in English or that language has none.
QString sheetPicture(const QByteArray& english) {
    const QString path = QString::fromLatin1(english);
    const QString language = installedLanguage();
    if (language.isEmpty()) return path;
    const qsizetype name = path.lastIndexOf(u'\\') + 1;
    const QString translated = path.left(name) + language + u'\\' + path.mid(name);
    return resourcePath(translated).isEmpty() ? path : translated;
}

// "\Data\Image\Formula for\Formula for Triangle.jpg" -> its text beside it, ".txt".
QString formulaText(QString path) {
    path.replace(path.size() - 4, 4, QStringLiteral(".txt"));
    const QString found = resourcePath(path);
    if (found.isEmpty()) return {};
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(64 * 1024)).trimmed();
}

} // namespace

namespace {

std::array<FormulaSheet::Entry, familyCount> sheetEntries() {
    std::array<FormulaSheet::Entry, familyCount> entries;
    for (const FamilyInfo& info : families())
        entries[std::size_t(info.family)] = {formulaSheetEntry(info.family),
                                             QByteArray(formulaFolder) + info.formulaSheet,
                                             info.formulaSheetHeight};
    return entries;
}

} // namespace

const std::array<FormulaSheet::Entry, familyCount> FormulaSheet::entries = sheetEntries();

FormulaSheet::FormulaSheet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmFF"));
    // The ground of a plain window (white), not the grey of a dialog.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ground.color(QPalette::Base));
    setPalette(ground);
    setAutoFillBackground(true);
    art::registerFont(art::FontFile::SansBold);
    // Only a click on the picture closes the sheet; keys do not, Esc included.
    new ModalCloser(this, ModalCloser::Keys::Ignored);

    familySelector_ = new QComboBox(this);
    familySelector_->setObjectName(QStringLiteral("combotype"));
    familySelector_->setGeometry(px(7680), px(45), px(6375), px(375));
    familySelector_->setFont(makeFont("Verdana", 10.5, false));
    // The style paints its own gradient over a palette colour; a style sheet ground is shown
    // as it is.
    familySelector_->setStyleSheet(
        QStringLiteral("QComboBox#combotype { background-color: rgb(192, 192, "
                       "255); color: black; border: 1px solid rgb(128, 128, 128); "
                       "padding-left: 3px; }"));
    // The captions are made now rather than taken from `entries`, which are filled before
    // the program's translations are installed.
    for (int family = 0; family < familyCount; ++family)
        familySelector_->addItem(formulaSheetEntry(Family(family)));
    familySelector_->setCurrentIndex(0);
    connect(familySelector_, &QComboBox::currentIndexChanged, this, &FormulaSheet::showSheet);
    a11y::nameControl(familySelector_, tr("Type"), tr("Figure family"));

    static const bool factory = [] {
        QAccessible::installFactory(sheetTextFactory);
        return true;
    }();
    (void)factory;
    sheetText_ = new SheetText(this);
    setTabOrder(familySelector_, sheetText_);
    // Keys do not close the sheet, but the window manager's close key does, as a click
    // would; without a window manager the sheet answers it itself.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(closeKey, &QAction::triggered, this, &QDialog::reject);
    addAction(closeKey);
    showSheet(0);

    centreOnScreen(this, parent);
}

void FormulaSheet::showSheet(int entry) {
    if (entry < 0 || entry >= int(std::size(entries))) return;
    // A sheet that cannot be loaded leaves the one shown before.
    const QString picture = sheetPicture(entries[entry].picture);
    const QPixmap sheet = loadDataPicture(picture, devicePixelRatioF());
    if (!sheet.isNull()) sheet_ = sheet;
    // resize() keeps the top-left corner: the window grows or shrinks at the bottom.
    resize(px(widthTwips), px(entries[entry].height));
    keepOnScreen(this); // a taller sheet moves up rather than reach below the screen
    sheetText_->setGeometry(0, familySelector_->geometry().bottom() + 1, width(),
                            height() - familySelector_->geometry().bottom() - 1);
    // Without a title bar the title is still what the task switcher and a screen reader
    // call the window: the family whose formulas are shown, as the main window names it.
    const QString family = shownText(familyInfo(Family(entry)).name);
    setWindowTitle(family);
    a11y::nameControl(this, family, tr("Formula sheet"));
    a11y::announce(this);
    const QString text = formulaText(picture);
    a11y::nameControl(sheetText_, text.isEmpty() ? familySelector_->itemText(entry) : text);
    update();
}

void FormulaSheet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (sheet_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, sheet_);
}

void openFormulaSheet(QWidget* parent) {
    FormulaSheet sheet(parent);
    sheet.exec();
}

} // namespace geo

#include "formulasheet.moc"
