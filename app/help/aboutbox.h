#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace geo {

class ModalCloser;

// The About box `frmSplash`: name, edition, version and logo, a rights notice, and staff
// credits that fold out and in with the "Staff" toggle. Any other click, except on the
// brand picture, the "Lead Designer" credit and the two rules, closes it, and so does any
// character key.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    bool unfolded() const { return m_unfolded; }
    void toggleStaff();

private:
    enum class Role { Close, Toggle, Inert };
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width,
                     int height, const QFont& font, Role role);
    QWidget* addRule(const QString& name, int top);
    void watch(QWidget* widget, Role role);
    void applyFold();

    QWidget* m_border = nullptr;
    QFrame* m_frame = nullptr;
    QLabel* m_toggleIcon = nullptr;
    ModalCloser* m_closer = nullptr;
    bool m_unfolded = false;
};

// Shows the About box modally, folded in.
void openAboutBox(QWidget* parent);

} // namespace geo
