#include "common/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;

class TestResources : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(resourcePath(QStringLiteral("\\Data\\Image")).isEmpty()); // a folder is no file
        setResourceRoot({});
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
