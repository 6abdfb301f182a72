#include "platform/fontface.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMap>
#include <QRawFont>
#include <QRectF>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

const char* const kSource = "Quicksand";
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

} // namespace

QString fontface::roundedFamily()
{
    return QString::fromLatin1(kFamily);
}

bool fontface::installRounded()
{
    static int installed = -2;  // -2 not tried, -1 failed, else the font's id
    if (installed != -2)
        return installed >= 0;
    installed = -1;

    QFont source{QString::fromLatin1(kSource)};
    source.setWeight(QFont::Bold);
    if (QFontInfo(source).family() != QString::fromLatin1(kSource))
        return false;
    // At one pixel per unit, the bounding rects come in the face's own units.
    QRawFont raw = QRawFont::fromFont(source);
    if (!raw.isValid())
        return false;
    const QByteArray units = raw.fontTable("head");
    if (units.size() < 20)
        return false;
    raw.setPixelSize(get16(units, 18));
    const QByteArray file = rebuild(raw, roundedFamily());
    if (file.isEmpty())
        return false;
    installed = QFontDatabase::addApplicationFontFromData(file);
    return installed >= 0;
}
