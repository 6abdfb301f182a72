#pragma once
// A picture as the controls hold it: either pixels in memory (drawn by the
// program, from its resources, or a small picture file read whole), or a
// large picture file that is read again, only as far as a control shows it:
// the whole picture at the size it is drawn, or the part of it that the
// window can show at its own size. So a photo of any size costs memory in
// proportion to the window, not to the photo.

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

    // The whole picture at `target` pixels. Null when the file can no longer be read.
    QImage scaledTo(QSize target) const;
    // The part `part` of the picture at its own size (clipped to the
    // picture). Null when the file can no longer be read.
    QImage region(const QRect& part) const;

private:
    struct Data;
    std::shared_ptr<const Data> d_;
    friend StdPicture LoadPicture(const QString& path);
};

// Loads a picture file (JPEG, GIF, BMP...). An empty path gives no picture;
// a file that cannot be read throws std::runtime_error, and so does a file
// whose header claims more than kMostPixels pixels (a decompression bomb).
// A picture of more than kWholePixels pixels is checked by a read at a
// bounded size and then read again by each control as far as it shows it.
StdPicture LoadPicture(const QString& path);

namespace picturelimits {
constexpr qint64 kMostPixels = 200'000'000;       // 20000 x 20000 is refused; 12000 x 9000 is not
constexpr qint64 kWholePixels = 1920 * 1200;      // up to this, a file is read whole once
constexpr int kProxySide = 1024;                  // the bounded read of a larger one fits in this square
}
