#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QDialog;
class QWidget;

// The modal windows (Focus card, formula sheet, About box) close on a left click of their
// ground and of most of their parts, and some on a character key too. A click counts on
// the release of the left button, so the press has already been taken by the closing
// window and nothing of it reaches the window below.

namespace geo {

class ModalCloser : public QObject {
    Q_OBJECT
public:
    enum class Keys {
        Ignored,   // no key closes the window, Esc included
        Characters // a key that types a character closes it, Esc and Enter included
    };
    // Watches the dialog itself: a click on its ground (or on a part that lets the click
    // through) closes it.
    ModalCloser(QDialog* dialog, Keys keys);

    // A click on the part closes the window (for parts that would keep the click).
    void closeOn(QWidget* part);
    // A click on the part does this instead of closing.
    void onClick(QWidget* part, std::function<void()> action);
    // A click on the part does nothing.
    void ignore(QWidget* part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* dialog_;
    Keys keys_;
    QHash<QObject*, std::function<void()>> parts_; // an empty action: inert
};

} // namespace geo
