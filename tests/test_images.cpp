// The pictures compiled into the program: each is there, at the size its
// control expects, with the ground its control needs, and the program icon
// offers every drawn size.

#include <QApplication>
#include <QImage>
#include <QtTest>

#include "platform/program.h"

// Loads pictures from the program's resources under ":/images/" and checks their pixels, then asks
// program::Icon() which sizes it offers. Qt Test calls each "_data" slot first and then runs the
// slot of the same name once per row, with QFETCH reading the columns by name. The slots share no
// state, so they can run singly or in another order.
class TestImages : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void gearGrounds_data();
    void gearGrounds();
    void mouthIsABlackHalfDisc();
    void programIcon();
};

void TestImages::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");   // has see-through pixels
    QTest::newRow("icon 64") << "pellorin.png" << QSize(64, 64) << true;
    QTest::newRow("icon 48") << "pellorin_48.png" << QSize(48, 48) << true;
    QTest::newRow("icon 32") << "pellorin_32.png" << QSize(32, 32) << true;
    QTest::newRow("icon 16") << "pellorin_16.png" << QSize(16, 16) << true;
    QTest::newRow("sounds on") << "sound_on.png" << QSize(20, 16) << false;
    QTest::newRow("sounds off") << "sound_off.png" << QSize(20, 16) << false;
    QTest::newRow("mouth") << "mouth.png" << QSize(32, 32) << true;
    QTest::newRow("gear at rest") << "gear1.png" << QSize(73, 73) << false;
    QTest::newRow("gear under the mouse") << "gear2.png" << QSize(73, 73) << false;
    QTest::newRow("splash logo") << "logo.png" << QSize(233, 217) << false;
}

void TestImages::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    const QImage img(QStringLiteral(":/images/") + name);
    // A failed check returns from the slot, so the pixel reads below never touch a null image.
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), size);
    // This asks about the image format, not the pixels: a fully opaque picture saved with an alpha
    // channel fails a row that says false.
    QCOMPARE(img.hasAlphaChannel(), transparent);
    // Something is drawn: not one flat colour.
    const QRgb first = img.pixel(0, 0);
    bool varied = false;
    // Both loop conditions test the flag, so the scan ends at the first pixel that differs from
    // the top left one.
    for (int y = 0; y < img.height() && !varied; ++y)
        for (int x = 0; x < img.width() && !varied; ++x)
            varied = img.pixel(x, y) != first;
    QVERIFY(varied);
}

void TestImages::gearGrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("at rest") << "gear1.png" << QColor(0, 80, 230);
    QTest::newRow("under the mouse") << "gear2.png" << QColor(20, 180, 30);
}

void TestImages::gearGrounds()
{
    QFETCH(QString, name);
    QFETCH(QColor, ground);
    const QImage img(QStringLiteral(":/images/") + name);
    // The pictures are 73 pixels wide and high, so 72 is the last index and 36 the exact middle.
    for (QPoint p : {QPoint(0, 0), QPoint(72, 0), QPoint(0, 72), QPoint(72, 72), QPoint(36, 36)})
        QCOMPARE(img.pixelColor(p), ground);   // corners and the gear's hole
    QCOMPARE(img.pixelColor(36, 20), QColor(Qt::white));
}

void TestImages::mouthIsABlackHalfDisc()
{
    const QImage img(QStringLiteral(":/images/mouth.png"));
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor c = img.pixelColor(x, y);
            // Half-transparent edge pixels must be black too; a largest channel of 0 means all
            // three are 0.
            if (c.alpha() > 0)
                QCOMPARE(qMax(c.red(), qMax(c.green(), c.blue())), 0);
            // Only full alpha counts, so softened edge pixels stay out of the total, which may run
            // from 91 to 139.
            if (c.alpha() == 255)
                ++opaque;
        }
    QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(img.pixelColor(16, 8).alpha(), 255);
    // Roughly half a disc of radius 9: about 127 pixels.
    QVERIFY(opaque > 90 && opaque < 140);
}

void TestImages::programIcon()
{
    const QIcon icon = program::Icon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Extra sizes in the icon do no harm; a missing one is named in the failure message.
    for (int s : {16, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
}

// Creates the application object before the slots run, which the icon's pixmaps need.
QTEST_MAIN(TestImages)
#include "test_images.moc"
