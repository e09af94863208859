#pragma once

#include <QDialog>
#include <QPixmap>

class QComboBox;

namespace geo {

// The formula sheet `frmFF`: a borderless picture of the formulas of one figure family,
// chosen in `combotype`. The window takes the height of the chosen sheet and keeps its
// top edge; a click on the picture closes it, keys do not.
class FormulaSheet : public QDialog {
    Q_OBJECT
public:
    explicit FormulaSheet(QWidget* parent = nullptr);

    struct Entry {
        const char* caption;
        const char* picture; // Data-relative path
        int height;          // twips
    };
    static const Entry entries[8];
    static constexpr int widthTwips = 14325;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSheet(int entry);

    QComboBox* m_type = nullptr;
    QWidget* m_text = nullptr; // the formulas as text, for screen readers
    QPixmap m_sheet;
};

// Shows the formula sheet modally, at the triangle formulas.
void openFormulaSheet(QWidget* parent);

} // namespace geo
