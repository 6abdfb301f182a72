// The program's start-up on the desktops that players have: the platform it
// asks for, and a desktop theme's palette and fonts kept out of its windows.

#include <QtTest>

#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>

#include "core/frmPellorin.h"
#include "platform/startup.h"
#include "settings/frmOptions.h"
#include "setup/frmNames.h"
#include "setup/frmWord1.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

namespace {

// How far apart a text colour and the colour behind it are.
int contrast(const QColor& text, const QColor& back)
{
    // Both values are HSL lightness from 0 to 255 and the sign is dropped, so light on dark scores
    // like dark on light: 240 on 50 gives 190. Two different hues of equal lightness score 0.
    return std::abs(text.lightness() - back.lightness());
}

} // namespace

// The dark theme is put on the application once and stays for the whole run, so every test here
// works under it; init and cleanup reset the program's own state around each test and data row.
class TestStartupDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What a dark desktop theme hands the application before the
        // program's start-up runs: a dark palette and large menu fonts.
        QPalette dark;
        // The dark pairs read well by themselves, 240 on 50. Trouble shows when a window sets one
        // colour of a pair and inherits the other: black text on this 50 scores just 50.
        dark.setColor(QPalette::Window, QColor(50, 50, 50));
        dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(QPalette::Button, QColor(50, 50, 50));
        dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        // The general palette has to come first, because setting one without a class name discards
        // the palettes set per class.
        QApplication::setPalette(dark);
        QApplication::setPalette(dark, "QAbstractButton");
        QApplication::setPalette(dark, "QAbstractItemView");
        QFont large(QStringLiteral("Sans Serif"));
        large.setPointSizeF(14);
        for (const char* cls : {"QMenuBar", "QMenu", "QMessageBox", "QTipLabel"})
            QApplication::setFont(large, cls);
        // Kept last: in the other order the theme would land on top of whatever start-up had set.
        testsupport::initApplication();
    }
    void init() { testsupport::resetProgram(); }
    // Runs after a failed test too, where a failed check has returned early and skipped the rest
    // of the body.
    void cleanup() { testsupport::resetProgram(); }

    void platformChoice_data()
    {
        // Each entry is NAME=value; an empty expected platform means that none is asked for.
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QByteArray("xcb");
        QTest::newRow("Wayland with its X server")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray("xcb");
        QTest::newRow("Wayland alone") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QByteArray();
        QTest::newRow("the user's platform stands")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray();
        QTest::newRow("the user's offscreen stands") << QStringList{"QT_QPA_PLATFORM=offscreen", "DISPLAY=:0"}
                                                     << QByteArray();
        // The variable is present but has an empty value, so a test for mere presence would give
        // the wrong answer here.
        QTest::newRow("an empty platform is none")
            << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QByteArray("xcb");
        QTest::newRow("an empty display is none") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=w"} << QByteArray();
        QTest::newRow("no display at all") << QStringList{} << QByteArray();
    }
    void platformChoice()
    {
        QFETCH(QStringList, env);
        QFETCH(QByteArray, platform);
        // Starts empty instead of copying the system's environment, so the machine running the
        // test cannot change the result.
        QProcessEnvironment e;
        // Splits at the first equals sign: "DISPLAY=:0" gives DISPLAY and ":0", while "DISPLAY="
        // still inserts DISPLAY with an empty value.
        for (const QString& pair : env)
            e.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QCOMPARE(startup::PlatformFor(e), platform);
    }

    void menuBarShowsItsThreeMenusWhateverTheDesktopFont()
    {
        frmPellorin& game = playfixture::openWindow();
        auto* bar = game.findChild<QMenuBar*>();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        QStringList shown;
        // The whole rectangle of a menu title must lie inside the bar, so one cut off at the edge
        // is left out and the comparison fails.
        for (QAction* a : bar->actions())
            if (a->isVisible() && bar->rect().contains(bar->actionGeometry(a)))
                shown << a->text().remove(QLatin1Char('&'));
        QCOMPARE(shown, (QStringList{QStringLiteral("Menu"), QStringLiteral("Opciones"), QStringLiteral("Ayuda")}));
        // Qt's own button for menus that do not fit. It may not exist at all, which passes as well
        // as a hidden one.
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!more || !more->isVisible());
    }

    void textsKeepTheirColoursWhateverTheDesktopPalette()
    {
        playfixture::setPlayers(3);
        playfixture::openWindow();
        frmWord1& phrase = frmWord1::instance();
        frmNames& names = frmNames::instance();
        frmOptions& options = frmOptions::instance();
        // Text colour first, the colour behind it second. The last row pairs fixed black with the
        // list's background, forcing that background to be light; the row before it would also
        // accept 240 on 36.
        const QList<QPair<QString, QPair<QColor, QColor>>> texts = {
            {QStringLiteral("LIBRE"), {phrase.Option1->palette().color(QPalette::WindowText),
                                       phrase.Option1->palette().color(QPalette::Button)}},
            {QStringLiteral("AL AZAR"), {phrase.Option2->palette().color(QPalette::WindowText),
                                         phrase.Option2->palette().color(QPalette::Button)}},
            {QStringLiteral("GUARDAR"), {names.cmdOk->palette().color(QPalette::ButtonText),
                                         names.cmdOk->palette().color(QPalette::Button)}},
            {QStringLiteral("section list"), {options.lstOptions->palette().color(QPalette::Text),
                                              options.lstOptions->palette().color(QPalette::Base)}},
            {QStringLiteral("section list's back"), {QColor(Qt::black),
                                                     options.lstOptions->palette().color(QPalette::Base)}},
        };
        // More than half the lightness range is required: black on a grey of 128 scores exactly
        // 128 and fails.
        for (const auto& [what, colours] : texts)
            QVERIFY2(contrast(colours.first, colours.second) > 128,
                     qPrintable(QStringLiteral("%1: %2 on %3").arg(what, colours.first.name(), colours.second.name())));
        options.Unload();
    }
};

QTEST_MAIN(TestStartupDesktop)
#include "test_startup_desktop.moc"
