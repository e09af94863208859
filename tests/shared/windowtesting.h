#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <source_location>
#include <type_traits>

// Helpers for the window tests: finding a control by its name, and answering the modal
// windows an action brings up.

namespace testing {

namespace detail {
// Stand-ins handed out for controls that do not exist, so that a test goes on to its next
// check rather than crashing; they live until the program ends.
inline QWidget* standInOwner() {
    static QWidget* owner = [] {
        auto* widget = new QWidget;
        qAddPostRoutine([] { delete standInOwner(); });
        return widget;
    }();
    return owner;
}
} // namespace detail

// The child of `parent` (or `parent` itself) named `name` and of type T. When there is
// none the test fails at the caller's line and an unconnected stand-in is returned.
template <class T = QWidget>
T* child(const QObject* parent, const QString& name,
         std::source_location where = std::source_location::current()) {
    static_assert(!std::is_abstract_v<T>, "ask for a concrete class (or QWidget)");
    if (parent) {
        if (parent->objectName() == name)
            if (auto* self = qobject_cast<T*>(const_cast<QObject*>(parent))) return self;
        if (T* found = parent->findChild<T*>(name)) return found;
    }
    const QByteArray message =
        QByteArray("no ") + T::staticMetaObject.className() + " named \"" + name.toUtf8() + "\"";
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    auto* standIn = new T;
    standIn->setParent(detail::standInOwner());
    return standIn;
}
template <class T = QWidget>
T* child(const QObject* parent, const char* name,
         std::source_location where = std::source_location::current()) {
    return child<T>(parent, QString::fromLatin1(name), where);
}

// Runs `action`. Every modal window that comes up while it runs is handed to `answer`,
// which must close it (by default it is just closed). Returns the names of the modal
// windows in the order they came up; an empty list when none did. Nothing of this
// outlives the call: no timer fires after it returns.
inline QStringList answerModals(const std::function<void()>& action,
                                const std::function<void(QWidget*)>& answer = {}) {
    QStringList seen;
    QPointer<QWidget> last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) return;
        last = modal;
        seen << modal->objectName();
        if (answer)
            answer(modal);
        else
            modal->close();
    });
    poll.start(0);
    action();
    poll.stop();
    return seen;
}

} // namespace testing
