#include "common/ui/modalcloser.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace geo;

Q_DECLARE_METATYPE(geo::ModalCloser::Keys)

// The keys that close a modal window (the Focus card, the formula sheet, the About box):
// one table for every window built on ModalCloser.
class TestModalCloser : public QObject {
    Q_OBJECT

private slots:
    void keys_data() {
        QTest::addColumn<ModalCloser::Keys>("keys");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        const auto characters = ModalCloser::Keys::Characters;
        const auto ignored = ModalCloser::Keys::Ignored;
        // clang-format off
        QTest::newRow("letter")     << characters << int(Qt::Key_X)      << true;
        QTest::newRow("digit")      << characters << int(Qt::Key_1)      << true;
        QTest::newRow("space")      << characters << int(Qt::Key_Space)  << true;
        QTest::newRow("Esc")        << characters << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter")      << characters << int(Qt::Key_Return) << true;
        QTest::newRow("F1")         << characters << int(Qt::Key_F1)     << false;
        QTest::newRow("Shift")      << characters << int(Qt::Key_Shift)  << false;
        QTest::newRow("Down")       << characters << int(Qt::Key_Down)   << false;
        QTest::newRow("Left")       << characters << int(Qt::Key_Left)   << false;
        QTest::newRow("ignored letter") << ignored << int(Qt::Key_X)      << false;
        // Esc is not the dialog's own Cancel when keys do not close the window.
        QTest::newRow("ignored Esc")    << ignored << int(Qt::Key_Escape) << false;
        QTest::newRow("ignored Enter")  << ignored << int(Qt::Key_Return) << false;
        // clang-format on
    }
    void keys() {
        QFETCH(ModalCloser::Keys, keys);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QDialog dialog;
        new ModalCloser(&dialog, keys);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.isVisible(), !closes);
    }

    // Esc and Enter close even when their events carry no text, as some input methods send
    // them.
    void escAndEnterCloseWithoutText_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void escAndEnterCloseWithoutText() {
        QFETCH(int, key);
        QDialog dialog;
        new ModalCloser(&dialog, ModalCloser::Keys::Characters);
        dialog.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestModalCloser)
#include "test_modalcloser.moc"
