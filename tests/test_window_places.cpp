// Where windows come on the screen: the settings window's inner area and the
// players window's frame at their places on a screen where they fit; on a
// small screen, moved in just enough to lie within it. The process runs on
// an offscreen screen of TEST_SCREEN_SIZE (1280x1024 unless given), with
// frames around its windows.

#include <QtTest>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "platform/placement.h"
#include "settings/frmOptions.h"
#include "setup/frmNames.h"
#include "support/testsupport.h"

namespace {

QSize screenSize()
{
    const QList<QByteArray> wh = qgetenv("TEST_SCREEN_SIZE").split('x');
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
        return QSize(wh[0].toInt(), wh[1].toInt());
    return QSize(1280, 1024);
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    void keepWithinMovesInJustEnough_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1024, 768);
        const QRect panels(0, 32, 1024, 700); // a panel above and one below
        QTest::newRow("fits: kept") << QRect(867, 174, 319, 400) << QRect(0, 0, 1280, 1024) << QPoint(867, 174);
        QTest::newRow("touching the edges: kept") << QRect(0, 0, 1024, 768) << screen << QPoint(0, 0);
        QTest::newRow("past the right") << QRect(867, 174, 319, 400) << screen << QPoint(705, 174);
        QTest::newRow("past the bottom") << QRect(100, 600, 300, 300) << screen << QPoint(100, 468);
        QTest::newRow("past both") << QRect(771, 321, 463, 302) << QRect(0, 0, 960, 540) << QPoint(497, 238);
        QTest::newRow("past the left and top") << QRect(-40, -10, 300, 200) << screen << QPoint(0, 0);
        QTest::newRow("under a panel") << QRect(100, 10, 300, 200) << panels << QPoint(100, 32);
        QTest::newRow("over the lower panel") << QRect(100, 600, 300, 200) << panels << QPoint(100, 532);
        QTest::newRow("larger than the area: top-left in")
            << QRect(200, 100, 1100, 900) << screen << QPoint(0, 0);
        QTest::newRow("another screen's area") << QRect(2200, 100, 300, 200) << QRect(1280, 0, 1024, 768)
                                               << QPoint(2004, 100);
        QTest::newRow("no area: kept") << QRect(2200, 100, 300, 200) << QRect() << QPoint(2200, 100);
    }
    void keepWithinMovesInJustEnough()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(placement::keepWithin(window, area), QRect(place, window.size()));
    }

    // The settings window places its inner area, whatever frame it gets.
    void settingsWindowInnerArea()
    {
        frmOptions& w = frmOptions::instance();
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QVERIFY(frame != w.geometry()); // the window has a frame
        QVERIFY(available().contains(frame));
        if (available().width() >= 1280) {
            QCOMPARE(w.geometry().topLeft(), QPoint(774, 346)); // 11610, 5190 twips
        } else {
            QCOMPARE(w.geometry().y(), 346);
            QVERIFY(available().right() - frame.right() <= 2); // in just enough
        }
        // Shown again after its close, it opens at the same place (where it
        // was moved in, its frame now known may make a pixel's difference).
        const QPoint inner = w.geometry().topLeft();
        w.move(10, 10);
        QVERIFY(w.Unload());
        w.Show();
        QCOMPARE(w.geometry().y(), inner.y());
        QVERIFY(qAbs(w.geometry().x() - inner.x()) <= 1);
    }

    // The players window places its frame.
    void playersWindowFrame()
    {
        frmNames& w = frmNames::instance();
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QVERIFY(frame != w.geometry());
        QVERIFY(available().contains(frame));
        if (available().width() >= 1280) {
            QCOMPARE(frame.topLeft(), QPoint(867, 174)); // 13005, 2610 twips
        } else {
            QCOMPARE(frame.y(), 174);
            QVERIFY(available().right() - frame.right() <= 2);
        }
    }

    void cleanupTestCase() { testsupport::resetProgram(); }
};

int main(int argc, char** argv)
{
    // A screen of the size asked for, where the tests run offscreen.
    QTemporaryDir dir;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QSize s = screenSize();
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"screen\", "
                                        "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96}]}")
                             .arg(s.width()).arg(s.height()).toUtf8());
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestWindowPlaces t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_window_places.moc"
