#include "platform/fontface.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMap>
#include <QRawFont>
#include <QRectF>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

const char* const kSource = "Quicksand";
const char* const kSourcePackage = "fonts-quicksand";
const char* const kNamed = "Arial Rounded MT Bold";
// The heavy face that stands in where the look-alike is missing.
const char* const kFallback = "DejaVu Sans";
const char* const kFamily = "Pellorin Rounded";

// The tables a TrueType face may carry that the rebuilt face keeps.
const char* const kTables[] = {"GDEF", "GPOS", "GSUB", "OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf",
                               "head", "hhea", "hmtx", "kern", "loca", "maxp", "post", "prep"};

// Characters whose ink the line must hold: accented capitals above, the
// descenders and the tails below.
const char* const kAbove = "ÁÉÍÓÚÜÑáéíóúüñ";
const char* const kBelow = "Qgjpqy,;";

quint16 get16(const QByteArray& b, int at) { return qFromBigEndian<quint16>(b.constData() + at); }
void put16(QByteArray& b, int at, int v) { qToBigEndian<quint16>(quint16(v), b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToBigEndian<quint32>(v, b.data() + at); }

QByteArray be16(int v)
{
    QByteArray b(2, '\0');
    put16(b, 0, v);
    return b;
}

// A name table with the family, style, full and PostScript names (Windows,
// Unicode BMP, US English).
QByteArray nameTable(const QString& family)
{
    const QString ps = QString(family).remove(QLatin1Char(' '));
    const QList<QPair<int, QString>> names = {
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, ps}};
    QByteArray strings;
    QByteArray records;
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text)
            utf16 += be16(c.unicode());
        records += be16(3) + be16(1) + be16(0x409) + be16(id) + be16(int(utf16.size())) + be16(int(strings.size()));
        strings += utf16;
    }
    return be16(0) + be16(int(names.size())) + be16(6 + int(records.size())) + records + strings;
}

quint32 checksum(const QByteArray& t)
{
    QByteArray p = t;
    p.append(QByteArray((4 - p.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < p.size(); i += 4)
        sum += qFromBigEndian<quint32>(p.constData() + i);
    return sum;
}

// Joins tables into one TrueType font file.
QByteArray assemble(const QMap<QByteArray, QByteArray>& tables)
{
    const int n = int(tables.size());
    int pow2 = 1, log2 = 0;
    while (pow2 * 2 <= n) { pow2 *= 2; ++log2; }
    QByteArray out = QByteArray::fromHex("00010000") + be16(n) + be16(pow2 * 16) + be16(log2) + be16(n * 16 - pow2 * 16);
    QByteArray dir, data;
    const int start = 12 + 16 * n;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        QByteArray entry(16, '\0');
        std::copy(it.key().begin(), it.key().end(), entry.begin());
        put32(entry, 4, checksum(it.value()));
        put32(entry, 8, quint32(start + data.size()));
        put32(entry, 12, quint32(it.value().size()));
        dir += entry;
        data += it.value();
        data.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    }
    return out + dir + data;
}

// The highest and lowest ink of the characters, in the face's own units.
void inkExtent(const QRawFont& raw, int& above, int& below)
{
    above = below = 0;
    const auto glyphs = raw.glyphIndexesForString(QString::fromUtf8(kAbove) + QString::fromUtf8(kBelow));
    for (quint32 g : glyphs) {
        const QRectF r = raw.boundingRect(g);
        above = std::max(above, int(std::ceil(-r.top())));
        below = std::max(below, int(std::ceil(r.bottom())));
    }
}

QByteArray rebuild(const QRawFont& raw, const QString& family)
{
    QMap<QByteArray, QByteArray> tables;
    for (const char* tag : kTables) {
        const QByteArray t = raw.fontTable(tag);
        if (!t.isEmpty())
            tables.insert(QByteArray(tag), t);
    }
    for (const char* needed : {"head", "hhea", "OS/2", "cmap", "glyf", "loca", "hmtx", "maxp"})
        if (!tables.contains(needed))
            return QByteArray();

    QByteArray& head = tables["head"];
    QByteArray& hhea = tables["hhea"];
    QByteArray& os2 = tables["OS/2"];
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 78)
        return QByteArray();
    const int upem = get16(head, 18);

    // The em and the outlines stay as they are, so that the face's hinting
    // still fits them; only the line changes: an ascent of 0.905 em and a
    // descent of 0.215 em, the line of the face the game was drawn with, or
    // more where the look-alike's accents or tails reach further.
    int above = 0, below = 0;
    inkExtent(raw, above, below);
    above = std::max(above, (upem * 905 + 500) / 1000);
    below = std::max(below, (upem * 215 + 500) / 1000);

    put16(head, 44, 0);                     // macStyle: neither bold nor italic
    put16(head, 8, 0); put16(head, 10, 0);  // checkSumAdjustment, not checked by readers
    put16(hhea, 4, above);
    put16(hhea, 6, -below);
    put16(hhea, 8, 0);
    put16(os2, 4, 400);                     // plain weight: bold is drawn thicker
    put16(os2, 62, (get16(os2, 62) & ~0x0021) | 0x0040);  // regular, keep the other flags
    put16(os2, 68, above);
    put16(os2, 70, -below);
    put16(os2, 72, 0);
    put16(os2, 74, above);
    put16(os2, 76, below);
    tables.insert("name", nameTable(family));
    return assemble(tables);
}

// The room the look-alike's bold weight takes, in ems: the advance of a
// sample of the game's texts, and its line.
const char* const kSample = "RESPUESTA: ¿Cuántos jugadores jugarán? Quitar imágen Cancelar 0123456789";
const double kSampleWidth = 37.78;
const double kLine = 1.12;

} // namespace

namespace {

// Which face the stand-in was rebuilt from.
enum class Source { None, LookAlike, Fallback };

// Rebuilds the stand-in from the bold weight of the family and registers it;
// false when the family is not installed.
bool rebuildFrom(const QString& family)
{
    QFont source{family};
    source.setWeight(QFont::Bold);
    if (QFontInfo(source).family() != family)
        return false;
    // At one pixel per unit, the bounding rects come in the face's own units.
    QRawFont raw = QRawFont::fromFont(source);
    if (!raw.isValid())
        return false;
    const QByteArray units = raw.fontTable("head");
    if (units.size() < 20)
        return false;
    raw.setPixelSize(get16(units, 18));
    const QByteArray file = rebuild(raw, QString::fromLatin1(kFamily));
    return !file.isEmpty() && QFontDatabase::addApplicationFontFromData(file) >= 0;
}

Source source()
{
    static const Source built = [] {
        if (rebuildFrom(QString::fromLatin1(kSource)))
            return Source::LookAlike;
        if (rebuildFrom(QString::fromLatin1(kFallback)))
            return Source::Fallback;
        return Source::None;
    }();
    return built;
}

// How much smaller than asked the stand-in is drawn: 1 for the look-alike; a
// fallback face takes no more room across and down than the look-alike.
double scale()
{
    static const double factor = [] {
        if (source() == Source::LookAlike)
            return 1.0;
        QFont f{source() == Source::Fallback ? QString::fromLatin1(kFamily) : QString::fromLatin1(kNamed)};
        f.setBold(source() != Source::Fallback);
        f.setPixelSize(1000);
        f.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF fm(f);
        const double across = fm.horizontalAdvance(QString::fromUtf8(kSample)) / 1000;
        const double down = (fm.ascent() + fm.descent()) / 1000;
        if (across <= 0 || down <= 0)
            return 1.0;
        return std::min({1.0, kSampleWidth / across, kLine / down});
    }();
    return factor;
}

} // namespace

QFont fontface::rounded(double points, bool bold)
{
    QFont f{QString::fromLatin1(kNamed)};
    // The look-alike's own hinting keeps the dots of i and j and the two
    // dots of ü apart from their stems at small sizes; the light hinting that
    // desktops choose joins them.
    if (source() == Source::LookAlike)
        f.setHintingPreference(QFont::PreferFullHinting);
    f.setPointSizeF(points * scale());
    // Without a stand-in, the bold weight of the look-alike or of the
    // fallback is as heavy as the original by nature.
    f.setBold(bold || source() == Source::None);
    return f;
}

QString fontface::missingNotice()
{
    if (source() == Source::LookAlike)
        return QString();
    return QStringLiteral("pellorin: the font %1 is missing (Debian package %2); rounded texts use a smaller "
                          "fallback face")
        .arg(QString::fromLatin1(kSource), QString::fromLatin1(kSourcePackage));
}

QString fontface::roundedFamily()
{
    return QString::fromLatin1(kFamily);
}

bool fontface::installRounded()
{
    return source() != Source::None;
}
