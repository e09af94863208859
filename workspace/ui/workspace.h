#pragma once

#include "focus/card.h"
#include "workspace/sheet.h"
#include "workspace/workspacemodel.h"

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace geo {

class ClickableLabel;
class LineWidget;
namespace a11y {
class Announcer;
}
class ShapeWidget;

// The geometry workspace of the main window: the family rail, the variant and method
// selectors, the input slots with their side labels, the title, the result fields, the
// hint line, the input frame and the figure picture. It creates these controls on the
// surface it is given and keeps the results on screen in step with the inputs.
class Workspace : public QObject, public Sheet {
    Q_OBJECT
public:
    explicit Workspace(QWidget* surface);

    QLineEdit* input(int slot) const { return inputs_[std::size_t(slot)]; }
    QLabel* field(Field f) const;
    QLabel* titleLabel() const;
    QLabel* picture() const;
    QComboBox* variantSelector(Family family) const;
    QComboBox* methodSelector(Variant variant) const;

    // The family whose variant selector is shown.
    Family currentFamily() const { return model_.family(); }
    // The family shown and the marked input slot.
    const WorkspaceModel& model() const { return model_; }
    // Marks an input slot (0..3) for the keypad and the Edit commands.
    void markSlot(int slot) { model_.markSlot(slot); }

    // What the Focus card is made from: the figure, the slot texts and the field captions.
    CardSource cardSource() const;

    // Start-up: the first figure, set as the main window's load sets it.
    void loadFirstFigure();
    void selectFamily(Family family);
    void calculate();
    void clear();
    void determine();
    // Shortcuts of the window that the input slots must not claim for themselves.
    void setWindowShortcuts(const QList<QKeySequence>& shortcuts);
    void setInputAlignment(Qt::Alignment alignment);

    // Sheet
    Selection selection() const override;
    QString inputText(int slot) const override;
    QString title() const override { return titleText(); }
    void setTitle(const QString& title) override;
    void setCaption(Field field, const QString& caption) override;
    void setInputText(int slot, const QString& text) override;
    void unlockFocus() override;
    Working* working() override { return &working_; }
    // The title and the field captions are read and written as the solvers write them, in
    // English, whatever the language they are shown in: they are also names (a card's
    // record, the verdict shortcut, the failure test of a title).

    // The working of the last Calculate, and whether the results shown come from it (no
    // result reset since).
    const Working& lastWorking() const { return working_; }
    bool showsCalculation() const { return showsCalculation_; }

signals:
    // A family entry was chosen on the rail: slot 1 is to be marked and focused.
    void familySelectionStarted();
    // The Focus card became available (true) or was withdrawn (false).
    void focusAvailabilityChanged(bool available);
    // A click into an input slot (a keyboard move into it does not count).
    void inputClicked(int slot);
    // A Calculate has run; lastWorking() holds its working.
    void calculated();
    // The results went back to idle: an input change, Clear or another figure.
    void resultsReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString titleText() const;
    void buildRail(QWidget* surface);
    void buildInputs(QWidget* surface);
    void buildResults(QWidget* surface);
    void buildSelectors(QWidget* surface);

    void variantSelected(Family family);
    void methodSelected(Variant variant);
    void reselected(Family family);
    Variant currentVariant() const;
    void inputChanged(int slot);
    void resetResults();
    void announceReset();
    void makeAllIdle();
    void restoreVariantTitle();
    void mirror(int slot);

    void showConfiguration(const Configuration& c);
    void showSideLabels(const Configuration& c);
    void showSlots(const Configuration& c);
    void showResults(const Configuration& c, bool makeIdle);
    void showHint(const Configuration& c);
    void hideAngleLabels();
    void emptySlots(int count);
    void loadPicture(const char* fileName);
    void setFrameHeight(int twips);
    void setFocusAvailable(bool available);
    void showSideLabel(SideLabel which, const QString& caption);
    // The title when it says the inputs form no figure, then the shown results in reading
    // order: "Square 6, Circumference 12, Right triangle".
    QString spokenResults() const;

    WorkspaceModel model_;
    std::array<ClickableLabel*, familyCount> railEntries_{};
    std::array<LineWidget*, familyCount> indicators_{};
    std::array<QComboBox*, familyCount> variantSelectors_{};
    std::array<QComboBox*, variantCount> methodSelectors_{}; // by Variant
    std::array<QLineEdit*, slotCount> inputs_{};
    std::array<QLabel*, sideLabelCount> sideLabels_{};
    std::array<ClickableLabel*, fieldCount> fields_{};
    QLabel* title_ = nullptr;
    QString titleKey_;                         // the title as written, shown translated
    std::array<QString, fieldCount> captions_; // the captions as written, shown translated
    QLabel* hint_ = nullptr;
    QLabel* picture_ = nullptr;
    ShapeWidget* frame_ = nullptr;
    a11y::Announcer* announcer_ = nullptr;
    QList<QKeySequence> windowShortcuts_;
    QFont resultFont_;
    Working working_;
    bool showsCalculation_ = false;
};

} // namespace geo
