#pragma once

#include "workspace/calculation.h"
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
// surface it is given and shows its calculation (the inputs, title and results) in them.
class Workspace : public QObject {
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

    // Start-up: the first figure, set as the main window's load sets it.
    void loadFirstFigure();
    void selectFamily(Family family);
    void calculate();
    void clear();
    void determine();
    // Shortcuts of the window that the input slots must not claim for themselves.
    void setWindowShortcuts(const QList<QKeySequence>& shortcuts);
    void setInputAlignment(Qt::Alignment alignment);

    // The figure the selectors show.
    Selection selection() const;
    // What the workspace shows: the inputs, the title, the results and the working of the
    // last Calculate. The summary card, the working sheet and the tests read it.
    const Calculation& calculation() const { return calculation_; }

signals:
    // A family entry was chosen on the rail: slot 1 is to be marked and focused.
    void familySelectionStarted();
    // The summary card became available (true) or was withdrawn (false).
    void cardAvailabilityChanged(bool available);
    // A click into an input slot (a keyboard move into it does not count).
    void inputClicked(int slot);
    // A Calculate has run; calculation() holds its results and working.
    void calculated();
    // The results went back to idle: an input change, Clear or another figure.
    void resultsReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRail(QWidget* surface);
    void buildInputs(QWidget* surface);
    void buildResults(QWidget* surface);
    void buildSelectors(QWidget* surface);

    void variantSelected(Family family);
    void methodSelected(Variant variant);
    void reselected(Family family);
    Variant currentVariant() const;
    void selectionChanged();
    void showTitle();
    void showResult(Field field);
    void announceReset();
    void makeAllIdle();
    void restoreVariantTitle();

    void showConfiguration(const Configuration& c);
    void showSideLabels(const Configuration& c);
    void showSlots(const Configuration& c);
    void showResults(const Configuration& c, bool makeIdle);
    void showHint(const Configuration& c);
    void hideAngleLabels();
    void emptySlots(int count);
    void loadPicture(const char* fileName);
    void setFrameHeight(int twips);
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
    QLabel* hint_ = nullptr;
    QLabel* picture_ = nullptr;
    ShapeWidget* frame_ = nullptr;
    a11y::Announcer* announcer_ = nullptr;
    QList<QKeySequence> windowShortcuts_;
    QFont resultFont_;
    Calculation calculation_;
};

} // namespace geo
