#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace picturelimits;

struct StdPicture::Data {
    QPixmap pixels;    // in memory
    QString path;      // read on demand: where it came from
    QByteArray bytes;  // read on demand: the file as it was read (empty once no longer needed)
    QSize size;        // own size
    QImage proxy;      // read on demand: the whole picture fitted into kProxySide
    // The part at its own size that a window can show, decoded once.
    mutable QImage kept;
    mutable QRect keptRect;
    qint64 key = 0;
};

namespace {

std::atomic<qint64> gDecodes{0};

// Reading a large picture passes through buffers far larger than what is
// kept; the C library would keep their memory for itself, so hand it back.
void releaseReadBuffers()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Decodes a large picture as `options` set the reader up, and lets the
// reader's buffers go before the result is kept.
QImage readLarge(const QByteArray& bytes, const std::function<void(QImageReader&)>& options)
{
    QImage img;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        options(reader);
        ++gDecodes;
        img = reader.read();
    }
    releaseReadBuffers();
    return img;
}

qint64 nextKey()
{
    static std::atomic<qint64> n{0};
    // Kept clear of the keys of pixmaps, which count up from small numbers.
    return (qint64(1) << 62) + ++n;
}

// The largest part of a picture at its own size that a window can show: as
// much as the largest screen holds, from the picture's top-left corner.
QRect showablePart(QSize picture)
{
    QSize room(1024, 768);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* s : QGuiApplication::screens())
            room = room.expandedTo(s->size());
    return QRect(QPoint(0, 0), room.boundedTo(picture));
}

quint16 be16(const uchar* p) { return quint16(p[0] << 8 | p[1]); }

} // namespace

qint64 picturelimits::Decodes()
{
    return gDecodes;
}

JpegFrame picturelimits::ReadJpegFrame(const QByteArray& bytes)
{
    JpegFrame f;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return f;
    int h[256] = {}, v[256] = {};
    int hMax = 0, vMax = 0;
    bool frame = false;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return JpegFrame();
        const uchar m = p[at + 1];
        if (m == 0xFF) {   // fill byte
            ++at;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {   // markers without a length
            at += 2;
            continue;
        }
        if (m == 0xD8 || m == 0xD9)
            return JpegFrame();
        const int len = be16(p + at + 2);
        if (len < 2 || at + 2 + len > n)
            return JpegFrame();
        const uchar* body = p + at + 4;
        const int size = len - 2;
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (frame || size < 6)
                return JpegFrame();
            f.type = m;
            f.height = be16(body + 1);
            f.width = be16(body + 3);
            f.components = body[5];
            if (f.width == 0 || f.height == 0 || f.components < 1 || f.components > 4
                || size < 6 + 3 * f.components)
                return JpegFrame();
            for (int c = 0; c < f.components; ++c) {
                const uchar* comp = body + 6 + 3 * c;
                const int hs = comp[1] >> 4, vs = comp[1] & 15;
                if (hs < 1 || hs > 4 || vs < 1 || vs > 4)
                    return JpegFrame();
                h[c] = hs;
                v[c] = vs;
                hMax = std::max(hMax, hs);
                vMax = std::max(vMax, vs);
            }
            frame = true;
        } else if (m == 0xDA) {
            if (!frame || size < 1)
                return JpegFrame();
            const bool progressive = f.type == 0xC2 || f.type == 0xC6 || f.type == 0xCA || f.type == 0xCE;
            // A first scan without every component means more scans to come:
            // the decoder holds the whole image's coefficients until the last.
            f.buffered = progressive || body[0] < f.components;
            if (f.buffered) {
                for (int c = 0; c < f.components; ++c) {
                    // Blocks of this component, rounded up to whole units of
                    // its sampling, as the decoder lays them out.
                    qint64 across = (qint64(f.width) * h[c] + 8LL * hMax - 1) / (8LL * hMax);
                    qint64 down = (qint64(f.height) * v[c] + 8LL * vMax - 1) / (8LL * vMax);
                    across = (across + h[c] - 1) / h[c] * h[c];
                    down = (down + v[c] - 1) / v[c] * v[c];
                    f.coefficientBytes += across * down * 128;
                }
            }
            f.valid = true;
            return f;
        }
        at += 2 + len;
    }
    return JpegFrame();
}

StdPicture::StdPicture(const QPixmap& pixels)
{
    if (pixels.isNull())
        return;
    auto d = std::make_shared<Data>();
    d->pixels = pixels;
    d->size = (QSizeF(pixels.size()) / pixels.devicePixelRatio()).toSize();
    d->key = pixels.cacheKey();
    d_ = std::move(d);
}

QSize StdPicture::size() const { return d_ ? d_->size : QSize(); }
qint64 StdPicture::cacheKey() const { return d_ ? d_->key : 0; }
bool StdPicture::onDemand() const { return d_ && d_->pixels.isNull(); }
QString StdPicture::path() const { return d_ ? d_->path : QString(); }

const QPixmap& StdPicture::pixmap() const
{
    static const QPixmap none;
    return d_ ? d_->pixels : none;
}

QImage StdPicture::scaledTo(QSize target) const
{
    if (!d_ || target.isEmpty())
        return QImage();
    if (!onDemand())
        return d_->pixels.toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The bounded read serves every size it covers without decoding again;
    // so it does when there is nothing left to decode from.
    if ((d_->proxy.width() >= target.width() && d_->proxy.height() >= target.height()) || d_->bytes.isEmpty())
        return d_->proxy.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return readLarge(d_->bytes, [target](QImageReader& r) { r.setScaledSize(target); });
}

QImage StdPicture::region(const QRect& part) const
{
    const QRect clip = part & QRect(QPoint(0, 0), size());
    if (!d_ || clip.isEmpty())
        return QImage();
    if (!onDemand())
        return d_->pixels.toImage().copy(clip);
    if (d_->kept.isNull() && !d_->bytes.isEmpty()) {
        const QRect showable = showablePart(d_->size);
        d_->kept = readLarge(d_->bytes, [showable](QImageReader& r) { r.setClipRect(showable); });
        d_->keptRect = d_->kept.isNull() ? QRect() : showable;
    }
    if (d_->keptRect.contains(clip) || d_->bytes.isEmpty())
        return d_->kept.isNull() ? QImage() : d_->kept.copy(clip.translated(-d_->keptRect.topLeft()));
    // Beyond what any screen shows: decoded as asked.
    return readLarge(d_->bytes, [clip](QImageReader& r) { r.setClipRect(clip); });
}

StdPicture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return StdPicture();
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("picture cannot be loaded");
        if (file.size() > kMostFileBytes)
            throw std::runtime_error("picture too large");
        bytes = file.readAll();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The header alone tells the size; a claim beyond reason is refused
    // before any pixel is decoded.
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (pixels > kMostPixels)
        throw std::runtime_error("picture too large");
    const bool jpeg = reader.format() == "jpeg";
    if (jpeg) {
        const JpegFrame frame = ReadJpegFrame(bytes);
        if (frame.valid && frame.coefficientBytes > kMostCoefficientBytes)
            throw std::runtime_error("picture too large");
    }
    if (!size.isValid() || pixels <= kWholePixels) {
        ++gDecodes;
        const QImage img = reader.read();
        if (img.isNull())
            throw std::runtime_error("picture cannot be loaded");
        return StdPicture(QPixmap::fromImage(img));
    }
    reader.setDevice(nullptr);

    auto d = std::make_shared<StdPicture::Data>();
    d->path = path;
    d->size = size;
    d->key = nextKey();
    const QSize bounded = size.scaled(kProxySide, kProxySide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (jpeg) {
        // A JPEG decodes at a fraction of its size, and the part of it that
        // is shown apart: one read at a bounded size proves that it can be
        // read (every block is decoded) and serves the controls that draw it
        // small; the part at its own size waits for a drawing that needs it.
        d->proxy = readLarge(bytes, [bounded](QImageReader& r) { r.setScaledSize(bounded); });
        d->bytes = bytes;
    } else {
        // Other formats decode whole whatever is asked of them: decode once,
        // and keep what can be shown of it both ways.
        {
            const QImage whole = readLarge(bytes, [](QImageReader&) {});
            if (!whole.isNull()) {
                d->proxy = whole.scaled(bounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                d->keptRect = showablePart(size) & whole.rect();
                d->kept = whole.copy(d->keptRect);
            }
        }
        releaseReadBuffers();
    }
    if (d->proxy.isNull())
        throw std::runtime_error("picture cannot be loaded");
    StdPicture pic;
    pic.d_ = std::move(d);
    return pic;
}
