#include "platform/picture.h"

#include <QImageReader>
#include <atomic>
#include <functional>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace picturelimits;

struct StdPicture::Data {
    QPixmap pixels;    // in memory
    QString path;      // read on demand
    QSize size;        // own size
    QImage proxy;      // read on demand: the whole picture fitted into kProxySide
    qint64 key = 0;
};

namespace {

// Reading a large picture passes through buffers far larger than what is
// kept; the C library would keep their memory for itself, so hand it back.
void releaseReadBuffers()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Reads a large picture file as `options` set the reader up, and lets the
// reader's buffers go before the result is kept.
QImage readLarge(const QString& path, const std::function<void(QImageReader&)>& options)
{
    QImage img;
    {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        options(reader);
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

} // namespace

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
    // The bounded read serves every size it covers without touching the file.
    if (d_->proxy.width() >= target.width() && d_->proxy.height() >= target.height())
        return d_->proxy.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return readLarge(d_->path, [target](QImageReader& r) { r.setScaledSize(target); });
}

QImage StdPicture::region(const QRect& part) const
{
    const QRect clip = part & QRect(QPoint(0, 0), size());
    if (!d_ || clip.isEmpty())
        return QImage();
    if (!onDemand())
        return d_->pixels.toImage().copy(clip);
    return readLarge(d_->path, [clip](QImageReader& r) { r.setClipRect(clip); });
}

StdPicture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return StdPicture();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The header alone tells the size; a claim beyond reason is refused
    // before any pixel is decoded.
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (pixels > kMostPixels)
        throw std::runtime_error("picture too large");
    if (!size.isValid() || pixels <= kWholePixels) {
        const QImage img = reader.read();
        if (img.isNull())
            throw std::runtime_error("picture cannot be loaded");
        return StdPicture(QPixmap::fromImage(img));
    }
    // A large picture: one read at a bounded size proves that it can be read
    // (every block of a JPEG is decoded, at a fraction of its size) and
    // serves the controls that draw it small.
    const QSize bounded = size.scaled(kProxySide, kProxySide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage proxy = readLarge(path, [bounded](QImageReader& r) { r.setScaledSize(bounded); });
    if (proxy.isNull())
        throw std::runtime_error("picture cannot be loaded");
    auto d = std::make_shared<StdPicture::Data>();
    d->path = path;
    d->size = size;
    d->proxy = proxy;
    d->key = nextKey();
    StdPicture pic;
    pic.d_ = std::move(d);
    return pic;
}
