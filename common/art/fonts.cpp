#include "common/art/artwork.h"
#include "common/art/painting.h"
#include "common/resources.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

namespace geo::art {
namespace {

// Font files by the names the windows register; the contents are free fonts (Data/Font/README).
const QString kVerdana = QStringLiteral("\\Data\\Font\\verdana.ttf");
const QString kSegoeBold = QStringLiteral("\\Data\\Font\\segoeuib.ttf");
const QString kSemibold = QStringLiteral("\\Data\\Font\\Segoe UI Semibold.ttf");
const QString kTimes = QStringLiteral("\\Data\\Font\\Times New Roman.ttf");

// The other weights of the same families, so that bold, regular and italic text does not
// fall back to a synthesized or foreign face.
const QStringList kCompanions = {
    QStringLiteral("\\Data\\Font\\DejaVuSans-Bold.ttf"),
    QStringLiteral("\\Data\\Font\\NotoSans-Regular.ttf"),
    QStringLiteral("\\Data\\Font\\LiberationSerif-Bold.ttf"),
    QStringLiteral("\\Data\\Font\\LiberationSerif-Italic.ttf"),
};

// Registration is remembered per file: the windows register their fonts at every load, and
// the font database would otherwise collect a copy each time.
QHash<QString, QString>& registered() {
    static QHash<QString, QString> families;
    return families;
}

QString familyOr(const QString& relativePath, const QString& fallback) {
    const QString family = fontFamily(relativePath);
    return family.isEmpty() ? fallback : family;
}

// A damaged file (cut short, say) can still be accepted by the font database and then
// draw nothing at all; such a font would blank every caption that asks for it.
bool drawsOutlines(const QString& path) {
    const QRawFont raw(path, 12);
    if (!raw.isValid()) return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Ag0"));
    if (glyphs.size() != 3) return false;
    for (quint32 glyph : glyphs)
        if (glyph == 0 || raw.pathForGlyph(glyph).isEmpty()) return false;
    return true;
}

void substitute(const QString& name, QStringList families) {
    families.removeDuplicates();
    families.removeAll(QString());
    QFont::removeSubstitutions(name);
    QFont::insertSubstitutions(name, families);
}

} // namespace

QString fontFamily(const QString& relativePath) {
    const QString path = resourcePath(relativePath);
    if (path.isEmpty()) return {};
    auto found = registered().constFind(path);
    if (found != registered().constEnd()) return *found;
    int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0 && !drawsOutlines(path)) {
        QFontDatabase::removeApplicationFont(id); // the system substitute is used instead
        id = -1;
    }
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    const QString family = families.isEmpty() ? QString() : families.first();
    // A file that fails to load is not tried again at every window load.
    registered().insert(path, family);
    return family;
}

void registerFont(const QString& relativePath) {
    fontFamily(relativePath);
}

QString fontPath(FontFile file) {
    switch (file) {
    case FontFile::Verdana:
        return kVerdana;
    case FontFile::SegoeUiBold:
        return kSegoeBold;
    case FontFile::SegoeUiSemibold:
        return kSemibold;
    case FontFile::TimesNewRoman:
        return kTimes;
    }
    return {};
}

void registerFont(FontFile file) {
    registerFont(fontPath(file));
}

void installFontSubstitutions() {
    for (const QString& companion : kCompanions)
        registerFont(companion);

    const QString sans = familyOr(kSemibold, QStringLiteral("Noto Sans"));
    const QString wide = familyOr(kVerdana, QStringLiteral("DejaVu Sans"));
    const QString serif = familyOr(kTimes, QStringLiteral("Liberation Serif"));
    const QStringList sansList = {sans, QStringLiteral("Noto Sans"), wide};
    substitute(QStringLiteral("Segoe UI Semibold"), sansList);
    substitute(QStringLiteral("Segoe UI"), sansList);
    substitute(QStringLiteral("Verdana"), {wide, QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Times New Roman"), {serif, QStringLiteral("Liberation Serif")});
    // The TextBoard asks for a Chinese Song face: a CJK face when the system has one, else
    // the serif, the nearest in style for Latin text.
    const QStringList cjk = {QStringLiteral("Noto Serif CJK SC"),
                             QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN"),
                             QStringLiteral("WenQuanYi Zen Hei"), serif};
    substitute(QStringLiteral("宋体"), cjk);
    substitute(QStringLiteral("SimSun"), cjk);
}

QString sansFamily() {
    return familyOr(kSemibold, QStringLiteral("Noto Sans"));
}
QString wideSansFamily() {
    return familyOr(kVerdana, QStringLiteral("DejaVu Sans"));
}
QString serifFamily() {
    return familyOr(kTimes, QStringLiteral("Liberation Serif"));
}

QFont fittedFont(const QString& family, bool bold, const QString& text, const QSizeF& box,
                 int maxPixels) {
    QFont font(family);
    font.setBold(bold);
    for (int pixels = maxPixels; pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
            return font;
    }
    font.setPixelSize(5);
    return font;
}

} // namespace geo::art
