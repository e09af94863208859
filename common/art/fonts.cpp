#include "common/art/artwork.h"
#include "common/art/painting.h"
#include "common/resources.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

namespace geo::art {
namespace {

// The font files the windows register, named by what they are (Data/Font/README): the
// family names the windows ask for reach them through font substitution.
const QString kWideSans = QStringLiteral("\\Data\\Font\\DejaVuSans.ttf");
const QString kSansBold = QStringLiteral("\\Data\\Font\\NotoSans-Bold.ttf");
const QString kSerif = QStringLiteral("\\Data\\Font\\LiberationSerif-Regular.ttf");

// The other weights of the same families, so that bold, regular and italic text does not
// fall back to a synthesized or foreign face. Each is registered with its family's file.
const QStringList kWideCompanions = {QStringLiteral("\\Data\\Font\\DejaVuSans-Bold.ttf")};
const QStringList kSansCompanions = {QStringLiteral("\\Data\\Font\\NotoSans-Regular.ttf")};
const QStringList kSerifCompanions = {QStringLiteral("\\Data\\Font\\LiberationSerif-Bold.ttf"),
                                      QStringLiteral("\\Data\\Font\\LiberationSerif-Italic.ttf")};

// Registration is remembered per font file, links followed: the windows register their fonts
// at every load, and the font database would otherwise collect a copy each time.
QHash<QString, QString>& registered() {
    static QHash<QString, QString> families;
    return families;
}

QString registrationKey(const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    return file.isEmpty() ? path : file;
}

QString familyOr(const QString& relativePath, const QString& fallback) {
    const QString family = fontFamily(relativePath);
    return family.isEmpty() ? fallback : family;
}

// A damaged file (cut short, say) can still be accepted by the font database and then
// draw nothing at all; such a font would blank every caption that asks for it. The file is
// mapped rather than read, so that only the tables and the three outlines are touched.
bool drawsOutlines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
    const uchar* bytes = file.map(0, file.size());
    if (!bytes) return false;
    const QRawFont raw(
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(file.size())), 12);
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

// The serif's names: made when the serif file is first registered, by the windows that ask
// for them, not at start.
void installSerifSubstitutions() {
    const QString serif = familyOr(kSerif, QStringLiteral("Liberation Serif"));
    substitute(QStringLiteral("Times New Roman"), {serif, QStringLiteral("Liberation Serif")});
    // The TextBoard asks for a Chinese Song face: a CJK face when the system has one, else
    // the serif, the nearest in style for Latin text.
    const QStringList cjk = {QStringLiteral("Noto Serif CJK SC"),
                             QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN"),
                             QStringLiteral("WenQuanYi Zen Hei"), serif};
    substitute(QStringLiteral("宋体"), cjk);
    substitute(QStringLiteral("SimSun"), cjk);
}

// What a family's file brings along when it is first registered.
void registerCompanions(const QString& path) {
    const auto is = [&path](const QString& relativePath) {
        return resourcePath(relativePath) == path;
    };
    if (is(kWideSans)) {
        for (const QString& companion : kWideCompanions)
            registerFont(companion);
    } else if (is(kSansBold)) {
        for (const QString& companion : kSansCompanions)
            registerFont(companion);
    } else if (is(kSerif)) {
        for (const QString& companion : kSerifCompanions)
            registerFont(companion);
        installSerifSubstitutions();
    }
}

} // namespace

QString fontFamily(const QString& relativePath) {
    const QString path = resourcePath(relativePath);
    if (path.isEmpty()) return {};
    const QString key = registrationKey(path);
    auto found = registered().constFind(key);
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
    registered().insert(key, family);
    registerCompanions(path);
    return family;
}

void registerFont(const QString& relativePath) {
    fontFamily(relativePath);
}

QString fontPath(FontFile file) {
    switch (file) {
    case FontFile::WideSans:
        return kWideSans;
    case FontFile::SansBold:
        return kSansBold;
    case FontFile::Serif:
        return kSerif;
    }
    return {};
}

void registerFont(FontFile file) {
    registerFont(fontPath(file));
}

void installFontSubstitutions() {
    // The sans and the wide sans are what the first frame shows; the serif follows when its
    // file is registered (registerFont), unless it is already.
    const QString sans = familyOr(kSansBold, QStringLiteral("Noto Sans"));
    const QString wide = familyOr(kWideSans, QStringLiteral("DejaVu Sans"));
    const QStringList sansList = {sans, QStringLiteral("Noto Sans"), wide};
    substitute(QStringLiteral("Segoe UI Semibold"), sansList);
    substitute(QStringLiteral("Segoe UI"), sansList);
    substitute(QStringLiteral("Verdana"), {wide, QStringLiteral("DejaVu Sans")});
    const QString times = resourcePath(kSerif);
    if (!times.isEmpty() && registered().contains(registrationKey(times)))
        installSerifSubstitutions();
}

QString sansFamily() {
    return familyOr(kSansBold, QStringLiteral("Noto Sans"));
}
QString wideSansFamily() {
    return familyOr(kWideSans, QStringLiteral("DejaVu Sans"));
}
QString serifFamily() {
    return familyOr(kSerif, QStringLiteral("Liberation Serif"));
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
