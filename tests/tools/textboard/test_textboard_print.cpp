#include "tests/shared/windowtesting.h"
#include "tools/textboard/textboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

using namespace geo::textboard;

namespace {

// Where cups-pdf writes a job of this user: its "Out" folder, and the folder for jobs it
// cannot give a user (/etc/cups/cups-pdf.conf, with the defaults it uses).
QStringList pdfFolders() {
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        const QRegularExpression setting(QStringLiteral("^\\s*(Out|AnonDirName)\\s+(\\S.*?)\\s*$"));
        for (const QByteArray& line : conf.readAll().split('\n')) {
            const auto match = setting.match(QString::fromUtf8(line));
            if (!match.hasMatch()) continue;
            (match.captured(1) == QLatin1String("Out") ? out : anonymous) = match.captured(2);
        }
    }
    const passwd* user = ::getpwuid(::geteuid());
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString();
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    for (QString* folder : {&out, &anonymous}) {
        folder->replace(QLatin1String("${USER}"), name);
        folder->replace(QLatin1String("${HOME}"), home);
    }
    return {out, anonymous};
}

QString pdfText(const QString& pdftotext, const QString& pdf) {
    QProcess process;
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed text, read back through its first line: a tilde, then `alphabet`. The PDF that
// cups-pdf writes comes through PostScript, where the embedded fonts lose the tie between
// glyphs and characters: pdftotext gives each glyph a stand-in character, one for one, except
// the glyph used first in the job, which it loses (hence the tilde, used nowhere else).
QString decoded(const QString& text, const QString& alphabet) {
    QString first = text.section(u'\n', 0, 0);
    if (first.size() == alphabet.size() + 1) first.remove(0, 1);
    if (first.size() != alphabet.size()) return {};
    QHash<QChar, QChar> character;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (character.contains(first[i])) return {};
        character.insert(first[i], alphabet[i]);
    }
    QString result = text;
    for (QChar& c : result)
        c = character.value(c, c);
    return result;
}

// The text of the PDF written since `since` that contains `marker`, or an empty string.
QString printedText(const QString& pdftotext, const QDateTime& since, const QString& alphabet,
                    const QString& marker) {
    for (const QString& folder : pdfFolders()) {
        QDirIterator pdfs(folder, {QStringLiteral("*.pdf")}, QDir::Files);
        while (pdfs.hasNext()) {
            const QString pdf = pdfs.next();
            if (pdfs.fileInfo().lastModified() < since) continue;
            const QString text = decoded(pdfText(pdftotext, pdf), alphabet);
            if (text.contains(marker)) return text;
        }
    }
    return {};
}

} // namespace

class TestTextBoardPrint : public QObject {
    Q_OBJECT

private slots:
    void fastPrintReachesTheDefaultPrinter() {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            QSKIP("No CUPS server with a default printer is running; scripts/printer.sh (as "
                  "root) sets up a PDF printer for this test.");
        if (!printer.makeAndModel().contains(QLatin1String("CUPS-PDF"), Qt::CaseInsensitive))
            QSKIP(qPrintable(QStringLiteral("The default printer %1 is not a cups-pdf queue; "
                                            "this test prints nothing on paper.")
                                 .arg(printer.printerName())));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed.");

        const QString marker =
            QStringLiteral("mark%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        const QString alphabet =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        QStringList lines{u'~' + alphabet, QStringLiteral("First line %1").arg(marker)};
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("Line number %1").arg(i);
        // Wider than the page: it goes on over the next printed line, nothing is cut off.
        lines << QStringList(40, QStringLiteral("word")).join(u' ') +
                     QStringLiteral(" tail%1").arg(marker);
        lines << QStringLiteral("Last line %1").arg(marker);

        TextBoardWindow window;
        window.present();
        auto* text1 = testing::child<QPlainTextEdit>(&window, "Text1");
        text1->setPlainText(lines.join(u'\n') + u'\n');
        const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
        testing::child<QAction>(&window, "print")->trigger();
        QCOMPARE(text1->toPlainText(), lines.join(u'\n') + u'\n');

        QString printed;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(printed = printedText(pdftotext, since, alphabet, marker)).isEmpty(), 30000);
        // Every line, in order, across more than one page (form feeds part the pages).
        qsizetype at = 0;
        for (const QString& line : lines.mid(1)) {
            const QString start = line.section(u' ', 0, 2);
            at = printed.indexOf(start, at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + start));
        }
        QVERIFY(printed.contains(QStringLiteral("tail") + marker));
        QVERIFY2(printed.count(u'\f') >= 2, qPrintable(QString::number(printed.count(u'\f'))));
    }
};

QTEST_MAIN(TestTextBoardPrint)
#include "test_textboard_print.moc"
