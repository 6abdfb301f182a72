#pragma once
// A picture as the controls hold it: either pixels in memory (drawn by the
// program, from its resources, or a small picture file read whole), or a
// large picture file, held as the bytes that were read when it was chosen
// and decoded only as far as a control shows it: the whole picture at the
// size it is drawn, or the part of it that a window can show at its own size.
// So a photo of any size costs memory in proportion to the screen, not to the
// photo, and a file changed or deleted after the choice changes nothing.
//
// The part at its own size is decoded once, as large as any window on the
// screen can show, and kept: a window that grows or shrinks (the game
// window's keyboard opening) draws from it without decoding again.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class StdPicture {
public:
    StdPicture() = default;
    // Pixels in memory. Implicit, so that a drawn picture can be given
    // wherever a picture is expected.
    StdPicture(const QPixmap& pixels);

    bool isNull() const { return !d_; }
    // The picture's own size in pixels.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    // Equal for copies of the same picture.
    qint64 cacheKey() const;

    // Whether the picture is a large file read on demand (else in memory).
    bool onDemand() const;
    // The pixels of a picture held in memory; null for one read on demand.
    const QPixmap& pixmap() const;
    // The file a picture read on demand comes from.
    QString path() const;

    // The whole picture at `target` pixels. Null when it cannot be decoded.
    QImage scaledTo(QSize target) const;
    // The part `part` of the picture at its own size (clipped to the
    // picture). Null when it cannot be decoded.
    QImage region(const QRect& part) const;

private:
    struct Data;
    std::shared_ptr<const Data> d_;
    friend StdPicture LoadPicture(const QString& path);
};

// Loads a picture file (JPEG, GIF, BMP...). An empty path gives no picture;
// a file that cannot be read throws std::runtime_error, and so does a file
// whose header claims more than kMostPixels pixels, or a JPEG whose decoder
// would first have to hold more than kMostCoefficientBytes (a decompression
// bomb). A picture of more than kWholePixels pixels is checked by a read at
// a bounded size and then decoded by each control as far as it shows it.
StdPicture LoadPicture(const QString& path);

namespace picturelimits {
constexpr qint64 kMostPixels = 200'000'000;       // 20000 x 20000 is refused; 12000 x 9000 is not
constexpr qint64 kWholePixels = 1920 * 1200;      // up to this, a file is read whole once
constexpr int kProxySide = 1024;                  // the bounded read of a larger one fits in this square
// A progressive JPEG (or one whose components come in scans of their own) is
// decoded through a buffer of every block's coefficients, 128 bytes a block:
// 200 MB takes a photo of about 66 megapixels in subsampled colour (3 bytes a
// pixel), 33 in full colour (6 bytes), and keeps a read's peak under 250 MB.
constexpr qint64 kMostCoefficientBytes = 200'000'000;
constexpr qint64 kMostFileBytes = 512LL * 1024 * 1024;

// How many times picture files have been decoded in this run (a read at a
// bounded size, a part, or the whole): what the pictures cost to show.
qint64 Decodes();

// What the header of a JPEG image tells of the buffer its decoder needs.
struct JpegFrame {
    bool valid = false;        // a frame header was found and makes sense
    int type = 0;              // the frame marker: 0xC0 baseline, 0xC2 progressive...
    int width = 0, height = 0;
    int components = 0;
    bool buffered = false;     // decoded through a whole-image coefficient buffer
    qint64 coefficientBytes = 0;   // the size of that buffer (0 when not buffered)
};
// Reads the markers of a JPEG image up to its first scan. Anything else, or a
// header cut short, gives a frame that is not valid.
JpegFrame ReadJpegFrame(const QByteArray& bytes);
}
