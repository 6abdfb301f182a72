/*
 * Shows the two windows for a test, fills temporary folders with small pictures and clicks entries
 * in a file list. makePictures() relies on writePicture(), which lets Qt save most formats and
 * turns to gifOneColour() for GIF. The paths handed out use native separators, while the files are
 * written through forward-slash paths.
 */
#include "design_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "core/frmPellorin.h"
#include "platform/filelists.h"
#include "settings/frmDiseno.h"

namespace designfixture {

frmPellorin& openGame()
{
    frmPellorin& g = frmPellorin::instance();
    g.Show();
    return g;
}

frmDiseño& openDesign()
{
    frmDiseño& w = frmDiseño::instance();
    w.Show();
    return w;
}

namespace {

// A GIF of one colour, written by hand: Qt reads GIF but cannot write it.
// The picture data uses 3-bit codes only, a clear code before every pair of
// pixels, so no code ever grows.
QByteArray gifOneColour(QSize size, QRgb rgb)
{
    QByteArray out("GIF89a");
    // GIF stores numbers low byte first: 20 becomes 0x14, 0x00.
    auto u16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    u16(size.width());
    u16(size.height());
    out.append(char(0x81));   // global colour table of 4 entries (2^(1+1))
    out.append(char(0));
    out.append(char(0));
    // The wanted colour is entry 0, the index written for every pixel; the other three entries
    // only fill the table.
    const char table[12] = {char(qRed(rgb)), char(qGreen(rgb)), char(qBlue(rgb)), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    out.append(table, 12);
    out.append(',');
    u16(0);
    u16(0);
    u16(size.width());
    u16(size.height());
    out.append(char(0));
    out.append(char(2));      // minimum code size

    std::vector<int> codes;
    // These follow from the minimum code size of 2: clear is 2^2, end is the next value, and codes
    // start at 3 bits.
    const int clear = 4, end = 5;
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        // After a clear the next free entry is 6. The second pixel fills it, which stays below the
        // 8 entries at which codes would widen to 4 bits.
        if (i % 2 == 0)
            codes.push_back(clear);
        codes.push_back(0);
    }
    codes.push_back(end);
    QByteArray data;
    int acc = 0, bits = 0;
    for (int c : codes) {
        // Codes are packed from the lowest bit up: 4, 0, 0 make nine bits, so 0x04 goes out and
        // one bit waits for the next code.
        acc |= c << bits;
        bits += 3;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        data.append(char(acc & 0xFF));
    // One byte holds a block's length, hence the limit of 255, and a zero length ends the data. A
    // 20 x 10 picture has 301 codes, 903 bits, so one block of 113 bytes.
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

} // namespace

void writePicture(const QString& path, QSize size, const char* format)
{
    const QString p = QDir::fromNativeSeparators(path);
    if (QByteArray(format) == "GIF") {
        QFile f(p);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(gifOneColour(size, qRgb(0, 160, 60)));
        return;
    }
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    img.save(p, format);
}

QString makePictures()
{
    // QTemporaryDir deletes its folder when destroyed, so the objects are kept until the program
    // ends; otherwise the returned path would lead nowhere.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    const QString root = dirs.back()->path();
    writePicture(root + QStringLiteral("/a.jpg"), QSize(40, 30), "JPG");
    writePicture(root + QStringLiteral("/B.GIF"), QSize(20, 10), "GIF");
    writePicture(root + QStringLiteral("/c.bmp"), QSize(12, 8), "BMP");
    QFile broken(root + QStringLiteral("/broken.jpg"));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("this is no picture");
    QFile notes(root + QStringLiteral("/notes.txt"));
    if (notes.open(QIODevice::WriteOnly))
        notes.write("not listed");
    QDir().mkpath(root + QStringLiteral("/sub"));
    writePicture(root + QStringLiteral("/sub/inner.bmp"), QSize(6, 4), "BMP");
    return QDir::toNativeSeparators(root);
}

void clickFile(FileList* l, const QString& name)
{
    for (int i = 0; i < l->ListCount(); ++i) {
        if (l->List(i) == name) {
            // The item's rectangle is relative to the viewport, so a row out of view must be
            // scrolled in before the click can hit it.
            l->scrollToItem(l->item(i));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
            return;
        }
    }
    // QFAIL records the failure and returns from this helper only; the calling test carries on.
    QFAIL(qPrintable(QStringLiteral("no file %1").arg(name)));
}

QString withSep(const QString& folder)
{
    return folder + QDir::separator();
}

} // namespace designfixture
