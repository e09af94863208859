/*
 * Checks how resources are found: `resourcePath` maps a backslash path beginning at Data onto a
 * file under the resource root, matching each part in any letter case. `dataRootFor` picks the
 * folder that holds Data for a build tree or an installed layout.
 */
#include "common/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;

class TestResources : public QObject {
    Q_OBJECT
private slots:
    // The root is set only after the file exists, and cleared at the end so no later test sees it.
    void lookupIgnoresCase() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Data/Image/Shape")));
        QFile file(root.filePath(QStringLiteral("Data/Image/Shape/Cuboid-Cube.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setResourceRoot(root.path());

        const QString expected = file.fileName();
        QCOMPARE(resourcePath(QStringLiteral("\\Data\\Image\\Shape\\Cuboid-Cube.jpg")), expected);
        QCOMPARE(resourcePath(QStringLiteral("\\Data\\Image\\Shape\\cuboid-Cube.jpg")), expected);
        QCOMPARE(resourcePath(QStringLiteral("\\data\\IMAGE\\shape\\CUBOID-CUBE.JPG")), expected);
        QVERIFY(resourcePath(QStringLiteral("\\Data\\Image\\Shape\\Globe.jpg")).isEmpty());
        // A path that names a folder, or a file that does not exist, gives an empty result rather
        // than a path.
        QVERIFY(resourcePath(QStringLiteral("\\Data\\Image")).isEmpty()); // a folder is no file
        setResourceRoot({});
    }

    // The build tree keeps Data beside the executable; the installed layout keeps the
    // executable in bin/ and Data in share/tessaly-geometry/.
    void dataRootFollowsTheLayout_data() {
        // Each folder listed is created under a fresh temporary prefix. The expected root is
        // relative to that prefix.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("expectedRoot");
        const QString installed = QStringLiteral("share/tessaly-geometry");
        QTest::newRow("build tree") << QStringList{"bin/Data"} << "bin"
                                    << "bin";
        QTest::newRow("installed") << QStringList{"bin", installed + "/Data"} << "bin" << installed;
        QTest::newRow("beside wins over installed")
            << QStringList{"bin/Data", installed + "/Data"} << "bin"
            << "bin";
        // With no Data folder in either place, the executable's own folder is the root.
        QTest::newRow("no Data anywhere") << QStringList{"bin", installed} << "bin"
                                          << "bin";
        QTest::newRow("a file named Data is no folder") << QStringList{"bin", installed} << "bin"
                                                        << "bin";
    }
    void dataRootFollowsTheLayout() {
        QFETCH(QStringList, folders);
        QFETCH(QString, executableDir);
        QFETCH(QString, expectedRoot);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        for (const QString& folder : folders)
            QVERIFY(QDir(prefix.path()).mkpath(folder));
        // For this row, a plain file named Data stands where the installed folder would be, so the
        // installed layout must not be taken.
        if (QByteArray(QTest::currentDataTag()).startsWith("a file")) {
            QFile data(prefix.filePath(QStringLiteral("share/tessaly-geometry/Data")));
            QVERIFY(data.open(QIODevice::WriteOnly));
        }
        // The installed candidate is given relative to the executable's folder. The result must
        // equal the prefix path with no "..", so the returned path is normalised.
        QCOMPARE(dataRootFor(prefix.filePath(executableDir),
                             QStringLiteral("../share/tessaly-geometry")),
                 prefix.filePath(expectedRoot));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
