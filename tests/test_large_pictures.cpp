// Photos far larger than the window (48 and 108 megapixels) as the game
// window's background, from the settings file at its load and chosen in the
// design window, stretched and at their own size: they show, and only what
// is shown is read, so memory stays near that of a small picture. A file
// whose header claims 20000 x 20000 is refused at once, as before.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/filelists.h"
#include "settings/frmDiseno.h"
#include "support/bigjpeg.h"
#include "support/design_fixture.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"

Q_DECLARE_METATYPE(bigjpeg::BlockColour)

namespace {

// Resident memory of this process, in kB.
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// What a photo shown at most costs over a small one: the window's worth of
// pixels and one read at a bounded size, never the photo's own pixels
// (8000 x 6000 alone would be 192 MB).
constexpr long kSlackKb = 30 * 1024;

// AddressSanitizer keeps freed memory in quarantine: resident memory says
// nothing of what the program holds under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif

#define CHECK_GROWTH(before, limitKb)                                                         \
    if (kMeasureMemory)                                                                       \
        QVERIFY2(rssKb() - (before) < (limitKb),                                              \
                 qPrintable(QString::number(rssKb() - (before)) + " kB more"))

QString folder()
{
    static QTemporaryDir dir;
    return QDir::toNativeSeparators(dir.path());
}

QString photoPath(const QString& name) { return designfixture::withSep(folder()) + name; }

// Colours of a decoded JPEG: within a few steps of what was written.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

#define CHECK_COLOUR(img, x, y, expected)                                                     \
    QVERIFY2(near((img).pixelColor((x), (y)), (expected)),                                    \
             qPrintable(QStringLiteral("at %1,%2: %3, not %4").arg(x).arg(y)                  \
                            .arg((img).pixelColor((x), (y)).name(), QColor(expected).name())))

// The settings file with a background picture and the real-size switch.
void settingsWithPicture(const QString& path, bool realSize)
{
    QStringList lines(16, QString());
    lines[0] = path;
    for (int i = 3; i <= 13; ++i)
        lines[i] = QStringLiteral("0");
    lines[6] = realSize ? QStringLiteral("1") : QStringLiteral("0");
    lines[15] = QStringLiteral("0");
    conftest::writeFile(conftest::crlf(lines));
}

// A stretched picture of four quarters shows all four at its control's size.
void checkQuarters(QWidget* image)
{
    const QImage shot = image->grab().toImage();
    const int w = shot.width(), h = shot.height();
    CHECK_COLOUR(shot, w / 4, h / 4, bigjpeg::kTopLeft);
    CHECK_COLOUR(shot, 3 * w / 4, h / 4, bigjpeg::kTopRight);
    CHECK_COLOUR(shot, w / 4, 3 * h / 4, bigjpeg::kBottomLeft);
    CHECK_COLOUR(shot, 3 * w / 4, 3 * h / 4, bigjpeg::kBottomRight);
}

// A picture of squares at its own size: every spot that the window shows
// holds the square's colour of the picture at the same place.
void checkOwnSize(QWidget* image, const bigjpeg::BlockColour& pattern, const QRect& spots)
{
    const QImage shot = image->grab(spots).toImage();
    for (int y = 20; y < spots.height(); y += 90)
        for (int x = 20; x < spots.width(); x += 90)
            CHECK_COLOUR(shot, x, y, pattern((spots.x() + x) / 8 * 8, (spots.y() + y) / 8 * 8));
}

// The part of the game window's client that shows the background.
QRect shownArea(frmPellorin& g) { return QRect(QPoint(0, 0), g.Client()->size()); }

} // namespace

class TestLargePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        // The comparison: an ordinary 800 x 600 photo through both windows,
        // so that what the windows themselves cost is paid before the cases.
        const QString small = photoPath(QStringLiteral("small.jpg"));
        QVERIFY(bigjpeg::write(small, QSize(800, 600), bigjpeg::quarters(QSize(800, 600))));
        for (bool real : {false, true}) {
            testsupport::resetProgram();
            settingsWithPicture(small, real);
            frmPellorin& g = designfixture::openGame();
            g.grab();
            Var.ConfCarpetaFondo = folder();
            frmDiseño& w = designfixture::openDesign();
            designfixture::clickFile(w.File1, QStringLiteral("small.jpg"));
            w.grab();
            g.grab();
        }
    }
    void init() { testsupport::resetProgram(); }

    void cases_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("realSize");
        QTest::newRow("48 MP stretched") << QSize(8000, 6000) << false;
        QTest::newRow("48 MP real size") << QSize(8000, 6000) << true;
        QTest::newRow("108 MP stretched") << QSize(12000, 9000) << false;
        QTest::newRow("108 MP real size") << QSize(12000, 9000) << true;
    }

    // At the game window's load, from the settings file: the light is blue
    // and the photo shows as a whole when stretched, or its top-left corner
    // at its own size, also in the strip that the opening keyboard uncovers.
    void gameWindowAtLoad_data() { cases_data(); }
    void gameWindowAtLoad()
    {
        QFETCH(QSize, size);
        QFETCH(bool, realSize);
        const bigjpeg::BlockColour pattern = realSize ? bigjpeg::squares(128) : bigjpeg::quarters(size);
        const QString path = photoPath(QStringLiteral("load.jpg"));
        QVERIFY(bigjpeg::write(path, size, pattern));
        settingsWithPicture(path, realSize);
        const long before = rssKb();

        frmPellorin& g = designfixture::openGame();
        QCOMPARE(g.lblStatus->BackColor(), RGB(0, 0, 255));
        QCOMPARE(g.lblStatus->ToolTipText(), QStringLiteral(" La personalización se cargó correctamente. "));
        QCOMPARE(g.imgFondo->Picture().size(), size);
        QCOMPARE(g.imgFondo->Stretch(), !realSize);
        if (!realSize) {
            QCOMPARE(g.imgFondo->size(), QSize(twips::toPx(11535), twips::toPx(6015)));
            checkQuarters(g.imgFondo);
        } else {
            QCOMPARE(g.imgFondo->size(), size);
            checkOwnSize(g.imgFondo, pattern, shownArea(g));
            const int closed = g.Client()->height();
            g.SetHeight(g.Height() + 1080);   // the letter keyboard's height
            QVERIFY(g.Client()->height() > closed + 40);
            checkOwnSize(g.imgFondo, pattern, QRect(0, closed, g.Client()->width(), g.Client()->height() - closed));
        }
        CHECK_GROWTH(before, kSlackKb);
    }

    // Chosen in the design window: the list stays white, the preview shows
    // the whole photo, and the game window shows it stretched or at its own
    // size as "Tamaño Real" says; so does the window's own background.
    void designWindowChoice_data() { cases_data(); }
    void designWindowChoice()
    {
        QFETCH(QSize, size);
        QFETCH(bool, realSize);
        const QString path = photoPath(QStringLiteral("choice.jpg"));
        QVERIFY(bigjpeg::write(path, size, bigjpeg::quarters(size)));
        const long before = rssKb();

        frmPellorin& g = designfixture::openGame();
        Var.ConfCarpetaFondo = folder();
        frmDiseño& w = designfixture::openDesign();
        w.cmdSize->SetValue(realSize ? 1 : 0);
        designfixture::clickFile(w.File1, QStringLiteral("choice.jpg"));
        QCOMPARE(w.File1->BackColor(), RGB(255, 255, 255));
        QCOMPARE(Var.ConfFondoJuego, path);
        QCOMPARE(w.Image1->Picture().size(), size);
        QCOMPARE(w.Picture().size(), size);
        QCOMPARE(g.imgFondo->Picture().size(), size);
        QVERIFY(w.Image1->Stretch());
        checkQuarters(w.Image1);
        // The window's own background, at its own size from the corner.
        CHECK_COLOUR(w.Client()->grab(QRect(0, 0, 6, 6)).toImage(), 3, 3, bigjpeg::kTopLeft);
        if (realSize) {
            QCOMPARE(g.imgFondo->size(), size);
            const QImage shot = g.imgFondo->grab(shownArea(g)).toImage();
            CHECK_COLOUR(shot, shot.width() - 5, shot.height() - 5, bigjpeg::kTopLeft);
            // Turned off again: stretched at once.
            w.cmdSize->SetValue(0);
            checkQuarters(g.imgFondo);
        } else {
            checkQuarters(g.imgFondo);
            w.cmdSize->SetValue(1);
            QCOMPARE(g.imgFondo->size(), size);
        }
        CHECK_GROWTH(before, kSlackKb);
    }

    // Photo after photo in the design window, memory stays where the first
    // left it: what a read passes through is given back, not kept.
    void photoAfterPhoto()
    {
        const QString a = photoPath(QStringLiteral("one.jpg")), b = photoPath(QStringLiteral("two.jpg"));
        QVERIFY(bigjpeg::write(a, QSize(8000, 6000), bigjpeg::quarters(QSize(8000, 6000))));
        QVERIFY(bigjpeg::write(b, QSize(12000, 9000), bigjpeg::quarters(QSize(12000, 9000))));
        frmPellorin& g = designfixture::openGame();
        Var.ConfCarpetaFondo = folder();
        frmDiseño& w = designfixture::openDesign();
        long first = 0;
        for (int i = 0; i < 8; ++i) {
            w.cmdSize->SetValue(i % 4 < 2 ? 0 : 1);
            designfixture::clickFile(w.File1, i % 2 ? QStringLiteral("two.jpg") : QStringLiteral("one.jpg"));
            g.grab();
            w.grab();
            if (i == 1)
                first = rssKb();
        }
        QCOMPARE(g.imgFondo->Picture().size(), QSize(12000, 9000));
        CHECK_GROWTH(first, 6 * 1024);
    }

    // A header claiming 20000 x 20000 is refused before any pixel is read,
    // whether the file holds the picture or almost nothing: at the load the
    // light turns white with no background; in the design window the list
    // turns light red and the picture shown before stays.
    void headerClaimingTooMuch_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("header only") << false;
        QTest::newRow("whole picture") << true;
    }
    void headerClaimingTooMuch()
    {
        QFETCH(bool, whole);
        const QSize huge(20000, 20000);
        const QString path = photoPath(QStringLiteral("huge.jpg"));
        QVERIFY(whole ? bigjpeg::write(path, huge, bigjpeg::quarters(huge)) : bigjpeg::writeHeaderOnly(path, huge));
        settingsWithPicture(path, false);
        const long before = rssKb();
        QElapsedTimer clock;
        clock.start();

        frmPellorin& g = designfixture::openGame();
        QCOMPARE(g.lblStatus->BackColor(), RGB(255, 255, 255));
        QCOMPARE(g.lblStatus->ToolTipText(), QStringLiteral(" La personalización se cargó sin imágen. "));
        QVERIFY(g.imgFondo->Picture().isNull());

        const QString small = photoPath(QStringLiteral("small.jpg"));
        Var.ConfCarpetaFondo = folder();
        frmDiseño& w = designfixture::openDesign();
        designfixture::clickFile(w.File1, QStringLiteral("small.jpg"));
        designfixture::clickFile(w.File1, QStringLiteral("huge.jpg"));
        QCOMPARE(w.File1->BackColor(), RGB(255, 128, 128));
        QCOMPARE(Var.ConfFondoJuego, small);
        QCOMPARE(w.Image1->Picture().size(), QSize(800, 600));
        QCOMPARE(g.imgFondo->Picture().size(), QSize(800, 600));

        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        CHECK_GROWTH(before, 8 * 1024);
    }
};

QTEST_MAIN(TestLargePictures)
#include "test_large_pictures.moc"
