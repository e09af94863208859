/*
 * Unit tests, run without widgets, for the palette's pure logic: which stroke a button state
 * makes, pen colour and draw width read from text, coordinate rounding, the twip scale and its
 * centring, the axis overlay, the bounded undo/redo history, and recognition of complete JPEG, PNG
 * and BMP files. Most tests come in pairs: a _data slot adds named rows and the slot of the same
 * name fetches each row and compares. The anonymous-namespace helpers build minimal files byte by
 * byte, so each picture row can cut or alter one known marker, chunk or header field.
 */
#include "tools/palette/history.h"
#include "tools/palette/palettecore.h"

#include <QTest>

using namespace geo;
using namespace geo::palette;

// QTest::addColumn and QFETCH can carry a type as row data only once it is declared a metatype, so
// these four are declared here.
Q_DECLARE_METATYPE(Stroke)
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(geo::PictureType)
Q_DECLARE_METATYPE(std::optional<geo::PictureType>)

namespace {

// Each int is truncated to one char, so bytes such as 0xFF can be written as plain numbers: {0xFF,
// 0xD8} gives a two-byte array.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A JPEG's marker structure: header segments, a scan whose data holds a stuffed 0xFF
// and a restart marker, a second scan, and the end of image.
QByteArray jpegStructure() {
    // Start-of-image marker.
    QByteArray data = bytes({0xFF, 0xD8});
    // The segment length 6 counts its own two length bytes plus the four bytes of "JFIF".
    data += bytes({0xFF, 0xE0, 0x00, 0x06}) + "JFIF";
    // A header segment of length 4: two length bytes and two content bytes.
    data += bytes({0xFF, 0xDB, 0x00, 0x04, 0x01, 0x02});
    // Start of the first scan, whose segment is also 4 bytes long.
    data += bytes({0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02});
    // Scan data: 0xFF 0x00 is a stuffed byte and 0xFF 0xD0 a restart marker; neither of them ends
    // the scan.
    data += bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0x78});
    // A fill 0xFF comes before the second scan marker, whose length 3 covers one content byte;
    // 0xAB 0xCD are that scan's data.
    data += bytes({0xFF, 0xFF, 0xDA, 0x00, 0x03, 0x09, 0xAB, 0xCD});
    // End-of-image marker; the recogniser must reach it through both scans.
    data += bytes({0xFF, 0xD9});
    return data;
}

// A chunk is its content length as four big-endian bytes, the four-letter type, the content and a
// four-byte checksum. So a chunk is always 12 bytes longer than its content, and 13 bytes of
// content give the length bytes 00 00 00 0D.
QByteArray pngChunk(const char* type, const QByteArray& content) {
    QByteArray chunk;
    const quint32 n = quint32(content.size());
    chunk += bytes({int(n >> 24), int(n >> 16 & 0xFF), int(n >> 8 & 0xFF), int(n & 0xFF)});
    chunk += type;
    chunk += content;
    chunk += QByteArray(4, '\0'); // the checksum is the decoder's business
    return chunk;
}

// The eight-byte signature, then IHDR, IDAT and IEND. The IHDR content is only 13 bytes of value
// 1: the right size, but not a real header.
QByteArray pngStructure() {
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", QByteArray(13, '\1')) +
           pngChunk("IDAT", QByteArray(20, 'x')) + pngChunk("IEND", {});
}

// Writes the low `size` bytes of value in little-endian order starting at `at`. For example 54
// with size 4 gives 36 00 00 00. `at + size` must lie within data.
void putLittle(QByteArray& data, int at, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        data[at + i] = char(value >> (8 * i) & 0xFF);
}

// A 3 x 2 bitmap of 24 bits: rows of 9 bytes padded to 12.
QByteArray bmpStructure(int height = 2, quint32 compression = 0) {
    // A 54-byte header followed by 24 bytes of pixels: two rows of 3 pixels times 3 bytes is 9
    // bytes each, padded to 12.
    QByteArray data(54 + 24, '\0');
    data[0] = 'B';
    data[1] = 'M';
    // The file size field: 78 bytes.
    putLittle(data, 2, quint32(data.size()), 4);
    // Where the pixels start: straight after the 54 header bytes.
    putLittle(data, 10, 54, 4);
    // Size of the info header.
    putLittle(data, 14, 40, 4);
    // Width 3.
    putLittle(data, 18, 3, 4);
    // A negative height is written as its two's complement, so -2 gives a top-down bitmap.
    putLittle(data, 22, quint32(height), 4);
    // One plane at 24 bits per pixel.
    putLittle(data, 26, 1, 2);
    putLittle(data, 28, 24, 2);
    // 0 means no compression; the test passes another value to get a packing the recogniser must
    // refuse.
    putLittle(data, 30, compression, 4);
    return data;
}

} // namespace

// A step of the history that knows only its size.
struct Step {
    // id shows which step came back; size is all that bytes() reports, so History weighs each step
    // by it.
    int id;
    qsizetype size;
    qsizetype bytes() const { return size; }
};

class TestPaletteCore : public QObject {
    Q_OBJECT
private slots:
    // Buttons is a bit mask, with 1 for left, 2 for right and 4 for middle, as the row names show.
    // The left button alone always gives Pen. The right button alone gives Eraser only while the
    // eraser option is on. Any other mask, including none, gives None.
    void strokes_data() {
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<bool>("eraser");
        QTest::addColumn<int>("lastX");
        QTest::addColumn<int>("lastY");
        QTest::addColumn<Stroke>("stroke");
        // clang-format off
        QTest::newRow("left")                 << 1u << true  << 150 << 300 << Stroke::Pen;
        QTest::newRow("left, eraser off")     << 1u << false << 150 << 300 << Stroke::Pen;
        QTest::newRow("right")                << 2u << true  << 150 << 300 << Stroke::Eraser;
        QTest::newRow("right, eraser off")    << 2u << false << 150 << 300 << Stroke::None;
        QTest::newRow("both")                 << 3u << true  << 150 << 300 << Stroke::None;
        QTest::newRow("left and middle")      << 5u << true  << 150 << 300 << Stroke::None;
        QTest::newRow("middle")               << 4u << true  << 150 << 300 << Stroke::None;
        QTest::newRow("none")                 << 0u << true  << 150 << 300 << Stroke::None;
        // A last position at 0 on either axis gives None even for a valid button, while negative
        // coordinates still draw.
        QTest::newRow("from the start")       << 1u << true  << 0   << 0   << Stroke::None;
        QTest::newRow("from x 0")             << 1u << true  << 0   << 300 << Stroke::None;
        QTest::newRow("from y 0, erasing")    << 2u << true  << 150 << 0   << Stroke::None;
        QTest::newRow("negative quarter")     << 1u << true  << -45 << -30 << Stroke::Pen;
        // clang-format on
    }
    void strokes() {
        QFETCH(unsigned, buttons);
        QFETCH(bool, eraser);
        QFETCH(int, lastX);
        QFETCH(int, lastY);
        // QTEST compares the result with the "stroke" column of the current row.
        QTEST(strokeFor(buttons, eraser, LastPosition{lastX, lastY}), "stroke");
    }

    // The pen takes the colour of the three texts, and keeps its colour while one of them is
    // no number.
    void penColours_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Rgb>("colour");
        // The same colour that penColours passes in as the pen's current colour.
        const Rgb previous{10, 20, 30};
        // clang-format off
        QTest::newRow("numbers") << QStringList{"255", "128", "0"} << Rgb{255, 128, 0};
        // Halves round to even (2.5 gives 2 and 3.5 gives 4), and "00" reads as 0.
        QTest::newRow("halves to even") << QStringList{"2.5", "3.5", "00"} << Rgb{2, 4, 0};
        // Numbers outside a channel are clamped to 0..255 rather than refused.
        QTest::newRow("beyond a channel") << QStringList{"300", "-5", "7"} << Rgb{255, 0, 7};
        QTest::newRow("letters keep the pen") << QStringList{"0", "abc", "0"} << previous;
        QTest::newRow("trailing letter") << QStringList{"0", "0", "2x"} << previous;
        // Unlike 300, which is clamped, a value that does not fit 16 bits rejects the whole text,
        // so the pen keeps its colour.
        QTest::newRow("beyond 16 bits") << QStringList{"40000", "0", "0"} << previous;
        // clang-format on
    }
    void penColours() {
        QFETCH(QStringList, texts);
        QFETCH(Rgb, colour);
        QCOMPARE(penColour({10, 20, 30}, {texts[0], texts[1], texts[2]}), colour);
    }

    void rememberRoundsHalvesToEven() {
        LastPosition last;
        // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4. Later 3592.5 gives 3592,
        // while 7.49 simply rounds down to 7.
        remember(last, {2.5, -3.5});
        QCOMPARE(last.x, 2);
        QCOMPARE(last.y, -4);
        remember(last, {3592.5, 7.49});
        QCOMPARE(last.x, 3592);
        QCOMPARE(last.y, 7);
        // Beyond the 32-bit range a coordinate keeps its previous value.
        remember(last, {1e12, 15});
        QCOMPARE(last.x, 3592);
        QCOMPARE(last.y, 15);
    }

    // By default a pixel is 15 twips with y downward, so (10, 20) maps to (150, 300). Centring on
    // 479 x 362 pixels sets the half sizes to 479 * 15 / 2 = 3592.5 and 362 * 15 / 2 = 2715, and
    // flips y to point upward, so pixel row 0 maps to +2715.
    void scaleInTwipsThenCentred() {
        BoardScale scale;
        QCOMPARE(scale.toBoard({10, 20}), QPointF(150, 300));
        QCOMPARE(scale.toPixel({150, 300}), QPointF(10, 20));
        scale.centre({479, 362}); // an odd width: the centre falls between two pixels
        QCOMPARE(scale.halfWidth(), 3592.5f);
        QCOMPARE(scale.halfHeight(), 2715.0f);
        QCOMPARE(scale.toBoard({0, 0}), QPointF(-3592.5, 2715));
        QCOMPARE(scale.toBoard({479, 362}), QPointF(3592.5, -2715));
        QCOMPARE(scale.toBoard({239.5, 181}), QPointF(0, 0));
        QCOMPARE(scale.toPixel({0, 0}), QPointF(239.5, 181));
        // A board point 100 twips up is 100 / 15 pixels above the centre row, hence the minus on
        // both axes.
        QCOMPARE(scale.toPixel({-100, 100}), QPointF(239.5 - 100.0 / 15, 181 - 100.0 / 15));
    }

    void overlayAxesAndArrowheads() {
        // The x axis spans -3000..3000 with its arrowhead strokes going 100 back and 100 to either
        // side of the positive end; the y axis follows, with its head at +2000. Strokes 0-2 belong
        // to x and 3-5 to y.
        const Overlay o = overlayFor(3000, 2000);
        QCOMPARE(o.strokes[0], QLineF(-3000, 0, 3000, 0));
        QCOMPARE(o.strokes[1], QLineF(3000, 0, 2900, 100));
        QCOMPARE(o.strokes[2], QLineF(3000, 0, 2900, -100));
        QCOMPARE(o.strokes[3], QLineF(0, -2000, 0, 2000));
        QCOMPARE(o.strokes[4], QLineF(0, 2000, 100, 1900));
        QCOMPARE(o.strokes[5], QLineF(0, 2000, -100, 1900));
        QCOMPARE(o.origin, QPointF(0, 0));
    }

    // Blanks are trimmed and halves go to even. Empty text, letters, zero and values beyond 16
    // bits give no width, which the test reads as 0 through value_or.
    void drawWidthText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // 0: no width
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        QTest::newRow("blanks") << " 7 " << 7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("trailing letters") << "6x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("beyond 16 bits") << "40000" << 0;
    }
    void drawWidthText() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(drawWidthFromText(text).value_or(0), width);
    }

    // Three steps are recorded, then two are undone and redone by hand. That leaves 1 and 2 on the
    // undo side and 30 on the redo side, each 8 bytes, for 24 bytes. Recording 4 drops 30, so the
    // total stays 24, and Undo then yields 4, 2 and 1 in that order.
    void historyUndoesAndRedoesInOrder() {
        History<Step> history;
        for (int n = 1; n <= 3; ++n)
            history.record({n, 8});
        QCOMPARE(history.takeUndo()->id, 3);
        history.keepForRedo({30, 8});
        QCOMPARE(history.takeUndo()->id, 2);
        history.keepForRedo({20, 8});
        // takeRedo returns the step kept last (20), not the first one kept (30).
        QCOMPARE(history.takeRedo()->id, 20);
        history.keepForUndo({2, 8});
        QCOMPARE(history.undoSteps(), 2);
        QCOMPARE(history.redoSteps(), 1);
        QCOMPARE(history.bytes(), 3 * 8);
        history.record({4, 8}); // a new change: Redo forgets
        QVERIFY(!history.canRedo());
        QVERIFY(!history.takeRedo());
        QCOMPARE(history.bytes(), 3 * 8);
        QCOMPARE(history.takeUndo()->id, 4);
        QCOMPARE(history.takeUndo()->id, 2);
        QCOMPARE(history.takeUndo()->id, 1);
        QVERIFY(!history.takeUndo());
        QCOMPARE(history.bytes(), 0);
    }

    void historyStaysWithinItsBound() {
        using Steps = History<Step>;
        Steps history;
        // Twenty more steps than the step bound: the count stops at maxSteps and the newest id
        // survives.
        for (int n = 0; n < Steps::maxSteps + 20; ++n)
            history.record({n, 16});
        QCOMPARE(history.undoSteps(), Steps::maxSteps);
        QCOMPARE(history.takeUndo()->id, Steps::maxSteps + 19); // the oldest went
        // Large steps: the bytes bound forgets the oldest first, Undo's and then Redo's.
        const qsizetype big = Steps::maxBytes / 10;
        // With each step a tenth of the byte bound, only as many of the 30 records as fit stay,
        // and the newest is kept.
        Steps large;
        for (int n = 0; n < 30; ++n)
            large.record({n, big});
        QVERIFY(large.bytes() <= Steps::maxBytes);
        QCOMPARE(large.undoSteps(), int(Steps::maxBytes / big));
        const auto newest = large.takeUndo();
        QCOMPARE(newest->id, 29);
        large.keepForRedo(*newest);
        // A step as large as the whole bound pushes the total over it. The undo steps go first,
        // then step 29 on the redo side.
        large.keepForRedo({99, Steps::maxBytes});
        QCOMPARE(large.undoSteps(), 0); // one step as large as the bound: only it stays
        QCOMPARE(large.redoSteps(), 1);
        QCOMPARE(large.takeRedo()->id, 99);
        QCOMPARE(large.bytes(), 0);
    }

    void wholePictures_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<std::optional<PictureType>>("type");
        const std::optional<PictureType> none;
        const QByteArray jpeg = jpegStructure();
        // Bytes after the end-of-image marker are tolerated.
        QTest::newRow("jpeg") << jpeg << std::optional(PictureType::Jpeg);
        QTest::newRow("jpeg with trailing bytes")
            << jpeg + "trailer" << std::optional(PictureType::Jpeg);
        QTest::newRow("jpeg without its end") << jpeg.chopped(2) << none;
        // Cut inside the second-to-last scan data, before 0x56 0x78.
        QTest::newRow("jpeg cut in a scan") << jpeg.left(jpeg.indexOf("\x56\x78")) << none;
        // Nine bytes end inside the "JFIF" segment content.
        QTest::newRow("jpeg cut in a segment") << jpeg.left(9) << none;
        QTest::newRow("jpeg start only") << jpeg.left(3) << none;
        const QByteArray png = pngStructure();
        QTest::newRow("png") << png << std::optional(PictureType::Png);
        // 12 bytes are exactly the empty IEND chunk.
        QTest::newRow("png without IEND") << png.chopped(12) << none;
        // The IDAT type plus 6 of its 20 content bytes.
        QTest::newRow("png cut in IDAT") << png.left(png.indexOf("IDAT") + 10) << none;
        QTest::newRow("png without IHDR")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IEND", {}) << none;
        QTest::newRow("png signature only") << png.left(8) << none;
        QTest::newRow("bmp") << bmpStructure() << std::optional(PictureType::Bmp);
        // A negative height is still a valid bitmap.
        QTest::newRow("bmp top-down") << bmpStructure(-2) << std::optional(PictureType::Bmp);
        // One byte short of the 24 pixel bytes.
        QTest::newRow("bmp short of a row") << bmpStructure().chopped(1) << none;
        // Three rows need 36 pixel bytes, but only 24 follow the header.
        QTest::newRow("bmp taller than its data") << bmpStructure(3) << none;
        QTest::newRow("bmp of an unknown packing") << bmpStructure(2, 4) << none;
        QTest::newRow("bmp header only") << bmpStructure().left(20) << none;
        // A GIF is a picture, but it is not one of the recognised types.
        QTest::newRow("gif") << QByteArray("GIF89a\1\0\1\0\0\0\0;", 14) << none;
        QTest::newRow("text") << QByteArray("not a picture") << none;
        QTest::newRow("empty") << QByteArray() << none;
    }
    void wholePictures() {
        QFETCH(QByteArray, data);
        QTEST(wholePictureType(data), "type");
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPaletteCore)
#include "test_palette_core.moc"
