// Pictures that the toolkit cannot decode in part (progressive JPEG, GIF,
// BMP, a PNG named .jpg), large, at their own size through the keyboard's
// opening: each is decoded once or twice for its choice, never again while
// the window grows, and the opening takes as long as with no picture. A
// progressive JPEG whose decoder would need more memory than is reasonable
// is refused from its header. A chosen file deleted or replaced later
// changes nothing that shows.

#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/filelists.h"
#include "platform/picture.h"
#include "settings/frmDiseno.h"
#include "support/bigjpeg.h"
#include "support/design_fixture.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"

namespace {

// A line of /proc/self/status, in kB.
long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(strlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts measuring the peak of resident memory from now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif

#define CHECK_PEAK(beforeKb, limitMb)                                                          \
    if (kMeasureMemory)                                                                        \
        QVERIFY2(statusKb("VmHWM:") - (beforeKb) < (limitMb) * 1024L,                          \
                 qPrintable(QString::number((statusKb("VmHWM:") - (beforeKb)) / 1024) + " MB at the peak"))

QString folder()
{
    static QTemporaryDir dir;
    return QDir::toNativeSeparators(dir.path());
}

QString photoPath(const QString& name) { return designfixture::withSep(folder()) + name; }

// The four colours of bigjpeg's squares, as a palette.
const QRgb kPalette[4] = {bigjpeg::kTopLeft.rgb(), bigjpeg::kTopRight.rgb(), bigjpeg::kBottomLeft.rgb(),
                          bigjpeg::kBottomRight.rgb()};
constexpr int kSide = 128;

int squareIndex(int x, int y) { return (x / kSide) % 2 + 2 * ((y / kSide) % 2); }

// A GIF of squares, written by hand (Qt reads GIF but cannot write it): 3-bit
// codes only, a clear code before every pair of pixels, so no code grows.
bool writeGif(const QString& path, QSize size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray head("GIF89a");
    auto u16 = [&head](int v) {
        head.append(char(v & 0xFF));
        head.append(char((v >> 8) & 0xFF));
    };
    u16(size.width());
    u16(size.height());
    head.append(char(0x81));   // a global table of 4 colours
    head.append(char(0));
    head.append(char(0));
    for (QRgb c : kPalette) {
        head.append(char(qRed(c)));
        head.append(char(qGreen(c)));
        head.append(char(qBlue(c)));
    }
    head.append(',');
    u16(0);
    u16(0);
    u16(size.width());
    u16(size.height());
    head.append(char(0));
    head.append(char(2));   // minimum code size
    f.write(head);

    QByteArray data, block;
    quint32 acc = 0;
    int bits = 0;
    auto flushBlock = [&] {
        data.append(char(block.size()));
        data.append(block);
        block.clear();
        if (data.size() > (1 << 20)) {
            f.write(data);
            data.clear();
        }
    };
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            block.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
            if (block.size() == 255)
                flushBlock();
        }
    };
    long long n = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x, ++n) {
            if (n % 2 == 0)
                put(4);
            put(squareIndex(x, y));
        }
    put(5);
    if (bits > 0)
        block.append(char(acc & 0xFF));
    if (!block.isEmpty())
        flushBlock();
    data.append(char(0));
    data.append(';');
    f.write(data);
    return f.error() == QFile::NoError;
}

// Squares in a palette picture written by Qt ("BMP" or "PNG"), under any name.
bool writeIndexed(const QString& path, QSize size, const char* format)
{
    QImage img(size, QImage::Format_Indexed8);
    img.setColorTable(QList<QRgb>(std::begin(kPalette), std::end(kPalette)));
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = uchar(squareIndex(x, y));
    }
    return img.save(path, format);
}

enum Format { ProgressiveJpeg, Gif, Bmp, PngNamedJpg };

bool writeSquares(const QString& path, QSize size, Format format)
{
    switch (format) {
    case ProgressiveJpeg: return bigjpeg::write(path, size, bigjpeg::squares(kSide), bigjpeg::Progressive);
    case Gif: return writeGif(path, size);
    case Bmp: return writeIndexed(path, size, "BMP");
    case PngNamedJpg: return writeIndexed(path, size, "PNG");
    }
    return false;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

// The middle of every square inside `spots` holds the square's colour (a
// progressive picture with no detail is smoothed between its blocks' edges).
#define CHECK_SQUARES(image, spots)                                                            \
    do {                                                                                       \
        const QRect area_ = (spots);                                                           \
        const QImage shot_ = (image)->grab(area_).toImage();                                   \
        for (int y_ = area_.y() / kSide * kSide + kSide / 2; y_ < area_.bottom(); y_ += kSide) \
            for (int x_ = area_.x() / kSide * kSide + kSide / 2; x_ < area_.right(); x_ += kSide) { \
                if (!area_.contains(x_, y_))                                                   \
                    continue;                                                                  \
                const QColor want_(kPalette[squareIndex(x_, y_)]);                             \
                const QColor got_ = shot_.pixelColor(x_ - area_.x(), y_ - area_.y());          \
                QVERIFY2(near(got_, want_), qPrintable(QStringLiteral("at %1,%2: %3, not %4")  \
                                                           .arg(x_).arg(y_)                    \
                                                           .arg(got_.name(), want_.name())));  \
            }                                                                                  \
    } while (0)

// The settings file with a background picture at its own size.
void settingsWithPicture(const QString& path)
{
    QStringList lines(16, QString());
    lines[0] = path;
    for (int i = 3; i <= 13; ++i)
        lines[i] = QStringLiteral("0");
    lines[6] = path.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    lines[15] = QStringLiteral("0");
    conftest::writeFile(conftest::crlf(lines));
}

// The keyboard's opening, tick by tick as its timer runs it, each step drawn.
qint64 openKeyboard(frmPellorin& g)
{
    Var.AlturaInicio = g.Height();
    QElapsedTimer clock;
    clock.start();
    int ticks = 0;
    while (!g.Frame1->Visible() && ticks < 100) {
        g.tmrOpen->Tick();
        g.grab();
        ++ticks;
    }
    return clock.elapsed();
}

} // namespace

class TestPictureReads : public QObject {
    Q_OBJECT

    qint64 openingWithout_ = 0;   // the keyboard's opening with no picture, in ms

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        settingsWithPicture(QString());
        frmPellorin& g = designfixture::openGame();
        g.grab();
        openKeyboard(g);
        testsupport::resetProgram();
        settingsWithPicture(QString());
        frmPellorin& again = designfixture::openGame();
        again.grab();
        openingWithout_ = openKeyboard(again);
    }
    void init() { testsupport::resetProgram(); }

    void keyboardOpening_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mostDecodes");
        // A progressive JPEG is read at a bounded size to check it, then its
        // shown part once; the others decode whole once, for both.
        QTest::newRow("progressive JPEG 12 MP") << int(ProgressiveJpeg) << QSize(4000, 3000) << 2;
        QTest::newRow("progressive JPEG 30 MP") << int(ProgressiveJpeg) << QSize(6400, 4800) << 2;
        QTest::newRow("GIF 12 MP") << int(Gif) << QSize(4000, 3000) << 1;
        QTest::newRow("GIF 30 MP") << int(Gif) << QSize(6400, 4800) << 1;
        QTest::newRow("BMP 12 MP") << int(Bmp) << QSize(4000, 3000) << 1;
        QTest::newRow("BMP 30 MP") << int(Bmp) << QSize(6400, 4800) << 1;
        QTest::newRow("PNG named .jpg 12 MP") << int(PngNamedJpg) << QSize(4000, 3000) << 1;
        QTest::newRow("PNG named .jpg 30 MP") << int(PngNamedJpg) << QSize(6400, 4800) << 1;
    }
    void keyboardOpening()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, mostDecodes);
        const QString path = photoPath(QStringLiteral("photo.jpg"));
        QVERIFY(writeSquares(path, size, Format(format)));
        settingsWithPicture(path);
        const qint64 decodes = picturelimits::Decodes();
        const long before = statusKb("VmRSS:");
        resetPeak();

        frmPellorin& g = designfixture::openGame();
        QCOMPARE(g.lblStatus->BackColor(), RGB(0, 0, 255));
        QCOMPARE(g.imgFondo->size(), size);
        CHECK_SQUARES(g.imgFondo, QRect(QPoint(0, 0), g.Client()->size()));
        const int closed = g.Client()->height();

        const qint64 took = openKeyboard(g);
        QVERIFY(g.Frame1->Visible());
        QVERIFY(g.Client()->height() > closed + 40);
        CHECK_SQUARES(g.imgFondo, QRect(0, closed, g.Client()->width(), g.Client()->height() - closed));
        QVERIFY2(took < openingWithout_ + 250,
                 qPrintable(QStringLiteral("%1 ms, %2 ms with no picture").arg(took).arg(openingWithout_)));
        // The design window's own background, at its own size, reads nothing more.
        frmDiseño& w = designfixture::openDesign();
        w.grab();
        QVERIFY2(picturelimits::Decodes() - decodes <= mostDecodes,
                 qPrintable(QString::number(picturelimits::Decodes() - decodes) + " decodes"));
        CHECK_PEAK(before, 250);
    }

    // A progressive JPEG whose coefficients alone would take over 200 MB is
    // refused as any unreadable picture, whether it holds the picture or
    // almost nothing, quickly and without the memory: at the load the light
    // turns white; in the design window the list turns light red and the
    // picture shown before stays.
    void progressiveBomb_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("whole");
        QTest::newRow("header of 14000 x 14000") << QSize(14000, 14000) << false;
        QTest::newRow("whole 108 MP") << QSize(12000, 9000) << true;
    }
    void progressiveBomb()
    {
        QFETCH(QSize, size);
        QFETCH(bool, whole);
        const QString path = photoPath(QStringLiteral("bomb.jpg"));
        QVERIFY(whole ? bigjpeg::write(path, size, bigjpeg::squares(kSide), bigjpeg::Progressive)
                      : bigjpeg::writeHeaderOnly(path, size, bigjpeg::Progressive));
        const QString small = photoPath(QStringLiteral("small.jpg"));
        QVERIFY(bigjpeg::write(small, QSize(800, 600), bigjpeg::squares(kSide)));
        settingsWithPicture(path);
        const long before = statusKb("VmRSS:");
        resetPeak();
        QElapsedTimer clock;
        clock.start();

        frmPellorin& g = designfixture::openGame();
        QCOMPARE(g.lblStatus->BackColor(), RGB(255, 255, 255));
        QCOMPARE(g.lblStatus->ToolTipText(), QStringLiteral(" La personalización se cargó sin imágen. "));
        QVERIFY(g.imgFondo->Picture().isNull());

        Var.ConfCarpetaFondo = folder();
        frmDiseño& w = designfixture::openDesign();
        designfixture::clickFile(w.File1, QStringLiteral("small.jpg"));
        designfixture::clickFile(w.File1, QStringLiteral("bomb.jpg"));
        QCOMPARE(w.File1->BackColor(), RGB(255, 128, 128));
        QCOMPARE(Var.ConfFondoJuego, small);
        QCOMPARE(g.imgFondo->Picture().size(), QSize(800, 600));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        CHECK_PEAK(before, 40);
    }

    // The header's frame as the decoder will take it, for the cases that
    // decide its buffer: subsampled colour needs half as much, one scan per
    // component needs the buffer though the frame is baseline, and a header
    // cut short or without a frame gives nothing.
    void jpegFrame()
    {
        auto header = [](int sof, int w, int h, QByteArray comps, int scanComps) {
            QByteArray b("\xFF\xD8", 2);
            QByteArray body;
            body.append(char(8));
            body.append(char(h >> 8)).append(char(h & 0xFF)).append(char(w >> 8)).append(char(w & 0xFF));
            body.append(char(comps.size() / 2));
            for (int i = 0; i < comps.size(); i += 2)
                body.append(comps[i]).append(comps[i + 1]).append(char(0));
            b.append(char(0xFF)).append(char(sof)).append(char(0)).append(char(body.size() + 2)).append(body);
            QByteArray sos(1, char(scanComps));
            for (int i = 0; i < scanComps; ++i)
                sos.append(char(i + 1)).append(char(0));
            sos.append(char(0)).append(char(63)).append(char(0));
            b.append(char(0xFF)).append(char(0xDA)).append(char(0)).append(char(sos.size() + 2)).append(sos);
            return b;
        };
        const QByteArray full("\x01\x11\x02\x11\x03\x11", 6), sub("\x01\x22\x02\x11\x03\x11", 6);

        picturelimits::JpegFrame f = picturelimits::ReadJpegFrame(header(0xC2, 8000, 6000, full, 3));
        QVERIFY(f.valid && f.buffered);
        QCOMPARE(f.coefficientBytes, 1000LL * 750 * 128 * 3);
        f = picturelimits::ReadJpegFrame(header(0xC2, 8000, 6000, sub, 1));
        QCOMPARE(f.coefficientBytes, 1000LL * 750 * 128 + 2 * 500LL * 375 * 128);
        f = picturelimits::ReadJpegFrame(header(0xC0, 8000, 6000, full, 3));
        QVERIFY(f.valid && !f.buffered);
        QCOMPARE(f.coefficientBytes, 0);
        f = picturelimits::ReadJpegFrame(header(0xC0, 8000, 6000, full, 1));
        QVERIFY(f.buffered);
        QCOMPARE(f.coefficientBytes, 1000LL * 750 * 128 * 3);
        QVERIFY(!picturelimits::ReadJpegFrame(header(0xC2, 8000, 6000, full, 3).chopped(4)).valid);
        QVERIFY(!picturelimits::ReadJpegFrame(header(0xC2, 0, 6000, full, 3)).valid);
        QVERIFY(!picturelimits::ReadJpegFrame(QByteArray("GIF89a....")).valid);
    }

    // A photo chosen at its own size, then deleted, and another written in
    // its place: the game window through the keyboard's opening, and the
    // design window opened again, show the photo that was chosen.
    void chosenFileChangedLater_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced") << true;
    }
    void chosenFileChangedLater()
    {
        QFETCH(bool, replaced);
        const QSize size(8000, 6000);
        const QString path = photoPath(QStringLiteral("chosen.jpg"));
        QVERIFY(bigjpeg::write(path, size, bigjpeg::squares(kSide)));
        frmPellorin& g = designfixture::openGame();
        Var.ConfCarpetaFondo = folder();
        frmDiseño& w = designfixture::openDesign();
        w.cmdSize->SetValue(1);
        designfixture::clickFile(w.File1, QStringLiteral("chosen.jpg"));

        QVERIFY(QFile::remove(path));
        if (replaced)
            QVERIFY(bigjpeg::write(path, size, [](int, int) { return QColor(Qt::white); }));
        const int closed = g.Client()->height();
        openKeyboard(g);
        CHECK_SQUARES(g.imgFondo, QRect(0, 0, g.Client()->width(), g.Client()->height()));
        QVERIFY(g.Client()->height() > closed + 40);

        w.Unload();
        frmDiseño& again = designfixture::openDesign();
        QCOMPARE(again.Picture().size(), size);
        QCOMPARE(again.Image1->Picture().cacheKey(), g.imgFondo->Picture().cacheKey());
        // Its own background, at its own size from the corner.
        QVERIFY(near(again.Client()->grab(QRect(0, 0, 6, 6)).toImage().pixelColor(3, 3), bigjpeg::kTopLeft));
    }
};

QTEST_MAIN(TestPictureReads)
#include "test_picture_reads.moc"
