#pragma once

#include "workspace/catalogue.h"

#include <QByteArray>
#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>

class QComboBox;

namespace geo {

// The formula sheet `frmFF`: a borderless picture of the formulas of one figure family,
// chosen in `combotype`. The window takes the height of the chosen sheet and keeps its
// top edge; a click on the picture closes it, keys do not.
class FormulaSheet : public QDialog {
    Q_OBJECT
public:
    explicit FormulaSheet(QWidget* parent = nullptr);

    // One entry a figure family, in rail order.
    struct Entry {
        QString caption;
        QByteArray picture; // Data-relative path, Latin-1
        int height;         // twips
    };
    static const std::array<Entry, familyCount> entries;
    static constexpr int widthTwips = 14325;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSheet(int entry);

    QComboBox* familySelector_ = nullptr;
    QWidget* sheetText_ = nullptr; // the formulas as text, for screen readers
    QPixmap sheet_;
};

// Shows the formula sheet modally, at the triangle formulas.
void openFormulaSheet(QWidget* parent);

} // namespace geo
