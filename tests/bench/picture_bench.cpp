// Load time and resident memory of the game's background picture, for the
// benchmark script scripts/bench_pictures.sh. Not a test: it only measures.
//
//   picture_bench make WIDTH HEIGHT FILE        writes a photo-like JPEG
//   picture_bench show FILE game|design stretched|real
//       shows FILE as the game window's background: "game" from the settings
//       file at the game window's load, "design" chosen in the design
//       window's file list; prints one line: milliseconds from the load (or
//       the click) until the windows are painted, and resident memory then.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/filelists.h"
#include "settings/frmDiseno.h"
#include "support/design_fixture.h"
#include "support/settings_fixture.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"

namespace {

long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Soft light, a few shapes and fine grain: encodes and decodes like a photo.
int make(int w, int h, const QString& path)
{
    QImage img(w, h, QImage::Format_RGB32);
    {
        QPainter p(&img);
        QLinearGradient sky(0, 0, w, h);
        sky.setColorAt(0, QColor(70, 130, 200));
        sky.setColorAt(0.6, QColor(230, 200, 150));
        sky.setColorAt(1, QColor(60, 110, 50));
        p.fillRect(img.rect(), sky);
        QRandomGenerator rng(12);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 60; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(rng.bounded(256), rng.bounded(256), rng.bounded(256), 140));
            const int r = rng.bounded(w / 40, w / 6);
            p.drawEllipse(QPoint(rng.bounded(w), rng.bounded(h)), r, r * 2 / 3);
        }
    }
    QRandomGenerator grain(7);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int n = int(grain.bounded(17)) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img.save(path, "JPG", 90) ? 0 : 1;
}

int show(const QString& path, bool design, bool real)
{
    testsupport::initApplication();
    SilentSound silent;
    QElapsedTimer clock;
    qint64 ms = 0;
    if (!design) {
        QStringList lines(16, QStringLiteral("0"));
        lines[0] = path;
        lines[1] = lines[2] = lines[10] = lines[14] = QString();
        lines[6] = real ? QStringLiteral("1") : QStringLiteral("0");
        conftest::writeFile(conftest::crlf(lines));
        clock.start();
        frmPellorin& g = designfixture::openGame();
        g.repaint();
        ms = clock.elapsed();
        if (g.imgFondo->Picture().isNull()) {
            std::fprintf(stderr, "the picture was refused\n");
            return 1;
        }
    } else {
        frmPellorin& g = designfixture::openGame();
        Var.ConfCarpetaFondo = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        frmDiseño& w = designfixture::openDesign();
        w.cmdSize->SetValue(real ? 1 : 0);
        g.repaint();
        w.repaint();
        clock.start();
        designfixture::clickFile(w.File1, QFileInfo(path).fileName());
        g.repaint();
        w.repaint();
        ms = clock.elapsed();
        if (Var.ConfFondoJuego.isEmpty()) {
            std::fprintf(stderr, "the picture was refused\n");
            return 1;
        }
    }
    QCoreApplication::processEvents();
    std::printf("%lld ms  rss %ld kB  peak %ld kB\n", ms, statusKb("VmRSS:"), statusKb("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == QLatin1String("make"))
        return make(a[2].toInt(), a[3].toInt(), a[4]);
    if (a.size() == 5 && a[1] == QLatin1String("show"))
        return show(a[2], a[3] == QLatin1String("design"), a[4] == QLatin1String("real"));
    std::fprintf(stderr, "usage: picture_bench make W H FILE | show FILE game|design stretched|real\n");
    return 2;
}
