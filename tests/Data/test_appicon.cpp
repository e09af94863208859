// The application icon the build draws for the hicolor theme: every size a launcher asks
// for, square, with a see-through surround and the blue fan on it.

#include <QDir>
#include <QImage>
#include <QTest>

class TestAppIcon : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsDrawn_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    }
    void everySizeIsDrawn() {
        QFETCH(int, size);
        const QString path =
            QDir(QStringLiteral(GEOMETRY_ICON_THEME))
                .filePath(QStringLiteral("%1x%1/apps/tessaly-geometry.png").arg(size));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());

        // The rounded tile leaves the corners transparent; its inside is opaque.
        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QVERIFY2(qAlpha(icon.pixel(corner)) < 128,
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);

        // The fan: a good share of clearly blue or violet pixels, not a blank tile.
        int fan = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) == 255 && qBlue(pixel) - qGreen(pixel) > 40) ++fan;
            }
        QVERIFY2(fan > size * size / 10, qPrintable(QString::number(fan)));
    }
};

QTEST_GUILESS_MAIN(TestAppIcon)
#include "test_appicon.moc"
