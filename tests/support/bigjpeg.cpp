/*
 * Encodes JPEG files block by block straight to disk. headers() builds the segments up to the
 * start of scan, then write() asks a BlockColour for one colour per 8 x 8 block, converts it to
 * three levels and codes each as a difference from the previous block's through putDc() and
 * BitWriter. The Huffman tables in headers() and the codes in kDc and write() must agree, or
 * decoders misread the scan. Memory use stays small because BitWriter holds about 64 KB at most.
 */
#include "bigjpeg.h"

#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace bigjpeg {

const QColor kTopLeft(220, 30, 30);
const QColor kTopRight(30, 180, 40);
const QColor kBottomLeft(30, 60, 220);
const QColor kBottomRight(230, 210, 40);

BlockColour quarters(QSize size)
{
    // Rounding down keeps the split on a block edge: a width of 100 gives 50, then 48. Below 16
    // pixels it gives 0, so every block counts as right or lower.
    const int midX = size.width() / 2 / 8 * 8;
    const int midY = size.height() / 2 / 8 * 8;
    return [midX, midY](int x, int y) {
        if (y < midY)
            return x < midX ? kTopLeft : kTopRight;
        return x < midX ? kBottomLeft : kBottomRight;
    };
}

BlockColour squares(int side)
{
    // The colour is sampled at block corners, so a side that is not a multiple of 8 gives uneven
    // squares; 0 would divide by zero.
    return [side](int x, int y) {
        const bool right = (x / side) % 2, lower = (y / side) % 2;
        if (!lower)
            return right ? kTopRight : kTopLeft;
        return right ? kBottomRight : kBottomLeft;
    };
}

namespace {

// Bits into bytes, with the 0xFF stuffing of entropy-coded data.
class BitWriter {
public:
    explicit BitWriter(QFile& f) : f_(f) {}
    void put(quint32 code, int length)
    {
        // Highest bit first, the order in which JPEG reads its codes.
        for (int i = length - 1; i >= 0; --i) {
            acc_ = (acc_ << 1) | ((code >> i) & 1);
            if (++n_ == 8)
                flushByte();
        }
    }
    // Must run before the end marker is written: that goes straight to the file, while the last
    // bits still wait here.
    void finish()
    {
        while (n_ != 0)
            put(1, 1);   // pad with ones
        if (!buf_.isEmpty())
            f_.write(buf_);
        buf_.clear();
    }

private:
    void flushByte()
    {
        buf_.append(char(acc_));
        // A 0xFF inside the scan would read as the start of a marker; the zero after it marks it
        // as data.
        if (acc_ == 0xFF)
            buf_.append(char(0));
        acc_ = 0;
        n_ = 0;
        if (buf_.size() >= 1 << 16) {
            f_.write(buf_);
            buf_.clear();
        }
    }
    QFile& f_;
    QByteArray buf_;
    quint32 acc_ = 0;
    int n_ = 0;
};

void marker(QByteArray& out, int m, const QByteArray& body)
{
    out.append(char(0xFF));
    out.append(char(m));
    // The segment length is big-endian and counts its own two bytes, but not the marker.
    const int len = body.size() + 2;
    out.append(char(len >> 8));
    out.append(char(len & 0xFF));
    out.append(body);
}

// Everything up to and including the start of scan.
QByteArray headers(QSize size, bool progressive)
{
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(0xD8));   // SOI
    marker(out, 0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    // One quantisation table: every step 8, so a flat block's DC is its level - 128.
    marker(out, 0xDB, QByteArray(1, char(0)) + QByteArray(64, char(8)));
    QByteArray sof;
    sof.append(char(8));
    sof.append(char(size.height() >> 8));
    sof.append(char(size.height() & 0xFF));
    sof.append(char(size.width() >> 8));
    sof.append(char(size.width() & 0xFF));
    sof.append(char(3));
    for (int c = 1; c <= 3; ++c) {
        sof.append(char(c));
        sof.append(char(0x11));   // no subsampling
        sof.append(char(0));
    }
    marker(out, progressive ? 0xC2 : 0xC0, sof);
    // DC: the usual luminance table. AC: a single code, end of block.
    QByteArray dht;
    dht.append(char(0x00));
    const char dcBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    dht.append(dcBits, 16);
    for (int v = 0; v < 12; ++v)
        dht.append(char(v));
    dht.append(char(0x10));
    // One code of length 1 is the single bit 0, which write() puts after each baseline DC term.
    const char acBits[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    dht.append(acBits, 16);
    dht.append(char(0x00));
    marker(out, 0xC4, dht);
    QByteArray sos;
    sos.append(char(3));
    for (int c = 1; c <= 3; ++c) {
        sos.append(char(c));
        sos.append(char(0x00));
    }
    sos.append(char(0));
    sos.append(char(progressive ? 0 : 63));   // a progressive file: its first scan, the DC terms
    sos.append(char(0));
    marker(out, 0xDA, sos);
    return out;
}

// The luminance DC table's code for each size category.
struct Code { quint32 bits; int length; };
// Indexed by size category; the lengths follow dcBits in headers().
const Code kDc[12] = {{0b00, 2}, {0b010, 3}, {0b011, 3}, {0b100, 3}, {0b101, 3}, {0b110, 3},
                      {0b1110, 4}, {0b11110, 5}, {0b111110, 6}, {0b1111110, 7},
                      {0b11111110, 8}, {0b111111110, 9}};

void putDc(BitWriter& w, int diff)
{
    const int mag = std::abs(diff);
    // The category is the number of bits in the magnitude. For 5 it is 3, sent as 100 then 101;
    // for -3 it is 2, sent as 011 then 00. A difference of 0 is the code 00 alone.
    int cat = 0;
    while ((1 << cat) <= mag)
        ++cat;
    w.put(kDc[cat].bits, kDc[cat].length);
    if (cat > 0)
        w.put(diff >= 0 ? quint32(diff) : quint32(diff + (1 << cat) - 1), cat);
}

// Rounding can overshoot: pure blue gives a Cb of 255.5, which rounds to 256 and is clamped to
// 255, so level 127.
int clampLevel(double v) { return std::clamp(int(std::lround(v)), 0, 255) - 128; }

} // namespace

bool write(const QString& path, QSize size, const BlockColour& colour, Kind kind)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool progressive = kind == Progressive;
    f.write(headers(size, progressive));
    BitWriter w(f);
    int prev[3] = {0, 0, 0};
    // Rounded up, so a partial block at the right or bottom edge is coded whole: 20 pixels take 3
    // blocks.
    const int bw = (size.width() + 7) / 8, bh = (size.height() + 7) / 8;
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            const QColor c = colour(bx * 8, by * 8);
            const double r = c.red(), g = c.green(), b = c.blue();
            const int level[3] = {
                clampLevel(0.299 * r + 0.587 * g + 0.114 * b),
                clampLevel(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
                clampLevel(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)};
            for (int k = 0; k < 3; ++k) {
                putDc(w, level[k] - prev[k]);
                prev[k] = level[k];
                if (!progressive)
                    w.put(0, 1);   // end of block
            }
        }
    }
    w.finish();
    f.write(QByteArray("\xFF\xD9", 2));
    return f.error() == QFile::NoError;
}

bool writeHeaderOnly(const QString& path, QSize size, Kind kind)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bytes = headers(size, kind == Progressive);
    // Zero bits decode as blocks with no change in level. These 128 bits cover 14 baseline blocks
    // at 9 bits each, or 21 progressive ones at 6.
    bytes.append(QByteArray(16, char(0)));
    bytes.append(QByteArray("\xFF\xD9", 2));
    return f.write(bytes) == bytes.size();
}

} // namespace bigjpeg
