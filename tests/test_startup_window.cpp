// The game window's load, its status light, its sounds, the opening of the
// letter keyboard and the window heights that follow the menu bar.

#include <QtTest>

#include <QFile>
#include <QImage>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "support/testsupport.h"

namespace {

// Loads the game window under different settings files and global values, then checks its light,
// menus, picture, points box and height. The load happens when instance() first creates the window
// after a reset, so the file and Var have to be prepared before that call. Heights are built from
// this base: hiding the menu bar takes 300 off, and the open keyboard adds 1080. Menu clicks save
// the settings, which the tests read back by line number.
const int H0 = 5655;

// Writes a settings file of the given lines (the rest empty), CR LF, Windows-1252.
void writeSettings(const QMap<int, QString>& lines)
{
    // A line's number is its meaning, so all 16 are written even when empty. value() gives an
    // empty string for a number that is not in the map.
    QByteArray bytes;
    for (int n = 1; n <= 16; ++n)
        bytes += keys::toCp1252(lines.value(n)) + "\r\n";
    QFile f(ConfRuta());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readSettings()
{
    // A missing file and an empty one both give an empty array, so a test that cares about the
    // difference asks QFile::exists().
    QFile f(ConfRuta());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStartupWindow : public QObject {
    Q_OBJECT

    static void checkLight(frmPellorin& f, const QColor& colour, const char* tip)
    {
        // A failed check here leaves only this helper; the calling test goes on with its next
        // line.
        QCOMPARE(f.lblStatus->BackColor(), colour);
        QCOMPARE(f.lblStatus->ToolTipText(), QString::fromUtf8(tip));
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    void design()
    {
        Var.ConfSonidos = true; // no file: the load then leaves the sound button as designed
        frmPellorin& f = frmPellorin::instance();
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(f.imgFondo->geometry(), QRect(0, 0, twips::toPx(11535), twips::toPx(6015)));
        QVERIFY(f.imgFondo->Stretch());
        QCOMPARE(f.lblStatus->geometry(), f.Shape9->geometry());
        QCOMPARE(f.lblStatus->Left(), 240);
        QCOMPARE(f.lblStatus->Top(), 1200);
        QCOMPARE(f.cmdVoz->Top(), 840);
        QCOMPARE(f.cmdVoz->geometry(), f.Shape13->geometry());
        QVERIFY(!f.imgON->Visible());
        QVERIFY(!f.imgOFF->Visible());
        QVERIFY(!f.imgON->Picture().isNull() && !f.imgOFF->Picture().isNull());
        // The two hidden images serve as the store for the button's pictures. They are compared as
        // images, pixel by pixel, because pixmaps have no such comparison.
        QCOMPARE(f.cmdVoz->Picture().pixmap().toImage(), f.imgOFF->Picture().pixmap().toImage());
        QCOMPARE(f.cmdVoz->ToolTipText(), QStringLiteral(" Mostrar Sonidos "));
        QCOMPARE(f.tmrSound->Interval(), 50);
        QCOMPARE(f.tmrOpen->Interval(), 10);
        // The background lies behind every other control.
        QCOMPARE(f.Client()->children().indexOf(f.imgFondo), 0);
    }

    void noSettingsFile()
    {
        frmPellorin& f = frmPellorin::instance();
        QCOMPARE(f.Height(), H0);
        QCOMPARE(f.AlturaCarga, H0);
        checkLight(f, RGB(255, 255, 255), " No existe archivo de guardado. ");
        // The sound toggle switched the sounds on and wrote a new file.
        QVERIFY(Var.ConfSonidos);
        QVERIFY(f.mnuSounds->Checked());
        QCOMPARE(f.cmdVoz->ToolTipText(), QStringLiteral(" Ocultar Sonidos "));
        QCOMPARE(readSettings(), QByteArray("\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n"));
        // Nothing else of the settings is applied.
        QCOMPARE(f.BackColor(), RGB(255, 255, 255));

        // With the sounds already on, the next load writes no file.
        testsupport::resetProgram();
        // Has to come after the reset and before instance(), since the load decides by this value
        // whether to switch the sounds on and save.
        Var.ConfSonidos = true;
        frmPellorin::instance();
        QVERIFY(!QFile::exists(ConfRuta()));
        checkLight(frmPellorin::object(), RGB(255, 255, 255), " No existe archivo de guardado. ");
    }

    void failedReading()
    {
        // A file that opens but cannot be read.
        if (!QFile::exists(QStringLiteral("/proc/self/mem")))
            QSKIP("needs /proc/self/mem");
        // The process's memory opens like a file, but reading from its start fails because nothing
        // is mapped at address zero. This gives a read error without needing special file
        // permissions.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), ConfRuta()));
        Var.ConfLineaBlanca = true;
        frmPellorin& f = frmPellorin::instance();
        checkLight(f, RGB(255, 0, 0), " La personalización se cargó incorrectamente. ");
        // The rest of the load is skipped.
        QCOMPARE(f.BackColor(), RGB(255, 255, 255));
        QCOMPARE(f.Height(), H0);
    }

    void settingsApplied()
    {
        writeSettings({{4, "1"}, {6, "1"}, {8, "1"}, {9, "1"}, {10, "1"}});
        frmPellorin& f = frmPellorin::instance();
        checkLight(f, RGB(0, 0, 255), " La personalización se cargó correctamente. ");
        QCOMPARE(f.BackColor(), RGB(110, 160, 255));
        // Each setting shows twice, in the menu bar and in the pop-up menu, and the load has to
        // tick both.
        QVERIFY(f.mnuSounds->Checked() && f.Pop[5]->Checked());
        QVERIFY(f.mnuMenuAuto->Checked() && f.Pop[6]->Checked());
        QVERIFY(f.mnuMenuTime->Checked() && f.Pop[7]->Checked());
        QCOMPARE(f.cmdVoz->ToolTipText(), QStringLiteral(" Ocultar Sonidos "));
        QCOMPARE(f.cmdVoz->Picture().pixmap().toImage(), f.imgON->Picture().pixmap().toImage());
        QVERIFY(f.imgFondo->Picture().isNull());
        QVERIFY(f.imgFondo->Stretch());
        QCOMPARE(f.Height(), H0);
        QVERIFY(f.MenuBarShown());
    }

    void backgroundPicture_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("jpg") << "JPG";
        QTest::newRow("gif") << "GIF";
        QTest::newRow("bmp") << "BMP";
    }
    void backgroundPicture()
    {
        QFETCH(QString, format);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        // A GIF writer is not always built in: a GIF of our own bytes then.
        const QString path = testsupport::settingsFolder() + QStringLiteral("/fondo.") + format.toLower();
        // Only the GIF row may fail to save. For another format the comparison below stops the
        // test, so a JPG or BMP problem is not hidden by the substitute.
        if (!img.save(path, qPrintable(format))) {
            QCOMPARE(format, QStringLiteral("GIF"));
            QFile gif(path);
            QVERIFY(gif.open(QIODevice::WriteOnly));
            gif.write(QByteArray::fromHex("47494638396101000100800000ff000000000021f90401000000002c00000000010001000002024401003b"));
        }
        writeSettings({{1, path}, {7, "1"}});
        frmPellorin& f = frmPellorin::instance();
        checkLight(f, RGB(0, 0, 255), " La personalización se cargó correctamente. ");
        QVERIFY(!f.imgFondo->Picture().isNull());
        // At its own size the image takes the picture's size.
        QVERIFY(!f.imgFondo->Stretch());
    }

    void missingPicture()
    {
        writeSettings({{1, testsupport::settingsFolder() + QStringLiteral("/no-existe.jpg")}, {5, "1"}, {8, "1"}, {16, "1"}});
        frmPellorin& f = frmPellorin::instance();
        // The light is white as with no file at all, so only the tip tells the two cases apart.
        checkLight(f, RGB(255, 255, 255), " La personalización se cargó sin imágen. ");
        QVERIFY(f.imgFondo->Picture().isNull());
        // Everything else is applied.
        QCOMPARE(f.BackColor(), RGB(110, 160, 255));
        QVERIFY(f.mnuSounds->Checked());
        QCOMPARE(f.Height(), H0 - 300);
    }

    void hiddenMenuBarAtLoad()
    {
        writeSettings({{16, "1"}});
        frmPellorin& f = frmPellorin::instance();
        // AlturaCarga keeps the height with the menu bar, even though the window itself is already
        // 300 lower.
        QCOMPARE(f.AlturaCarga, H0);
        QCOMPARE(f.Height(), H0 - 300);
        QCOMPARE(f.Pop[1]->Caption(), QStringLiteral("Mostrar barra de menús"));
        QVERIFY(!f.mnuMenu->Visible() && !f.mnuOptions->Visible() && !f.mnuHelp->Visible());
        QVERIFY(!f.MenuBarShown());
        // The client area keeps its design size.
        QCOMPARE(f.ScaleHeight(), 4935);
    }

    void pointsBox_data()
    {
        QTest::addColumn<bool>("varios");
        QTest::addColumn<bool>("supervivencia");
        QTest::addColumn<bool>("otorgados");
        QTest::addColumn<int>("puntos");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("darkRed");
        // Survival hands out 1000 points only while none have been granted. With the granted flag
        // set, the next two rows keep their 350 and 0, and only survival at 0 turns dark red.
        QTest::newRow("first survival load") << false << true << false << 0 << "1000" << false;
        QTest::newRow("survival, points left") << false << true << true << 350 << "350" << false;
        QTest::newRow("survival, none left") << false << true << true << 0 << "0" << true;
        QTest::newRow("points, none") << false << false << false << 0 << "0" << false;
        QTest::newRow("two players") << true << true << false << 0 << "" << false;
    }
    void pointsBox()
    {
        QFETCH(bool, varios);
        QFETCH(bool, supervivencia);
        QFETCH(bool, otorgados);
        QFETCH(int, puntos);
        QFETCH(QString, shown);
        QFETCH(bool, darkRed);
        writeSettings({{12, "1"}, {13, supervivencia ? "1" : "0"}});
        // These values stand for what an earlier game left behind. The load reads them, so they
        // must be in place before instance().
        Var.VariosJugadores = varios;
        Var.PuntosOtorgados = otorgados;
        Var.Puntos = puntos;
        frmPellorin& f = frmPellorin::instance();
        Label* lblScore = f.lblScore;
        if (varios) {
            // Without the points box the theme takes its room: 8295 instead of 6135, a gain of
            // 2160.
            QCOMPARE(f.lblTheme->Width(), 8295);
            QCOMPARE(f.txtTheme->Width(), 8295);
            QVERIFY(!Var.PuntosOtorgados);
            QVERIFY(!f.mnuScore->Visible());
            QVERIFY(!lblScore->Visible());
            QVERIFY(!f.shpScore->Visible());
            return;
        }
        QCOMPARE(f.lblTheme->Width(), 6135);
        // Survival sets the flag during the load; otherwise it stays as it was given. The
        // two-player branch above clears it.
        QVERIFY(Var.PuntosOtorgados == (supervivencia || otorgados));
        // In survival the menu entry for the points goes away while the box itself stays in view.
        QCOMPARE(f.mnuScore->Visible(), !supervivencia);
        QVERIFY(lblScore->Visible());
        QVERIFY(f.shpScore->Visible());
        QCOMPARE(lblScore->Caption(), shown);
        // Both sides are yes-or-no values, so the rows without dark red accept whatever other
        // colour the label has.
        QCOMPARE(lblScore->ForeColor() == RGB(192, 0, 0), darkRed);
    }

    // The menu bar and the keyboard give the window its height.
    void heightTable()
    {
        frmPellorin& f = frmPellorin::instance();
        MenuItem* pop1 = f.Pop[1];
        QCOMPARE(pop1->Caption(), QStringLiteral("Ocultar barra de menús"));

        // The click goes by the item's caption: "Ocultar" hides the bar, "Mostrar" shows it, and
        // the caption is swapped each time.
        pop1->Click();
        QCOMPARE(f.Height(), H0 - 300);
        QCOMPARE(pop1->Caption(), QStringLiteral("Mostrar barra de menús"));
        QVERIFY(Var.ConfOcultarMenus);
        QVERIFY(!f.MenuBarShown());
        QCOMPARE(readSettings().split('\n').value(15), QByteArray("1\r"));

        pop1->Click();
        QCOMPARE(f.Height(), H0);
        QVERIFY(!Var.ConfOcultarMenus);
        QVERIFY(f.MenuBarShown());
        QCOMPARE(readSettings().split('\n').value(15), QByteArray("0\r"));

        // Showing the panel directly skips the opening timer, so RepararVentana() is needed to
        // bring the height into line.
        f.Frame1->SetVisible(true);
        f.RepararVentana();
        QCOMPARE(f.Height(), H0 + 1080);
        pop1->Click();
        QCOMPARE(f.Height(), H0 + 780);
        // An arbitrary height shows that the repair works the height out afresh: 1080 - 300 = 780
        // above the base, whatever it was before.
        f.SetHeight(5000);
        f.RepararVentana();
        QCOMPARE(f.Height(), H0 + 780);
        pop1->Click();
        QCOMPARE(f.Height(), H0 + 1080);

        // Any other caption: nothing happens but the save.
        pop1->SetCaption(QStringLiteral("?"));
        f.SetHeight(5000);
        f.RepararVentana();
        pop1->Click();
        QCOMPARE(f.Height(), 5000);
        QVERIFY(f.MenuBarShown());
    }

    void altKeyTogglesTheMenuBar()
    {
        frmPellorin& f = frmPellorin::instance();
        // The key goes to the window itself, and the real menu command runs here, so the height
        // shows its effect.
        QTest::keyClick(&f, Qt::Key_Alt);
        QCOMPARE(f.Height(), H0 - 300);
        QTest::keyClick(&f, Qt::Key_Alt);
        QCOMPARE(f.Height(), H0);
    }

    void keyboardOpensAtOnceWithSoundsOff()
    {
        Var.ConfSonidos = true; // no file: the load leaves the sounds as they are
        frmPellorin& f = frmPellorin::instance();
        // Turned off only after the load, because a load without a file would switch the sounds on
        // again.
        Var.ConfSonidos = false;
        testsupport::layPhrase();
        QVERIFY(!f.tmrSound->Enabled());
        QVERIFY(f.tmrOpen->Enabled());
        // Each tick adds 60 units, so 17 ticks reach 1020 with the keyboard still hidden. The
        // eighteenth brings 1080, shows Frame1 and stops the timer.
        for (int tick = 1; tick <= 17; ++tick) {
            Clock::Advance(10);
            QCOMPARE(f.Height(), H0 + 60 * tick);
            QVERIFY(!f.Frame1->Visible());
        }
        Clock::Advance(10);
        QCOMPARE(f.Height(), H0 + 1080);
        QVERIFY(f.Frame1->Visible());
        QVERIFY(!f.tmrOpen->Enabled());
        QCOMPARE(Var.SonidoPendiente, 2); // queued, never played while the sounds are off

        // The next game finds the keyboard open: no growth.
        testsupport::layPhrase(QStringLiteral("ADIOS"));
        // Half a second would be enough for 50 opening ticks, so an opening started by mistake
        // would show in the height.
        Clock::Advance(500);
        QCOMPARE(f.Height(), H0 + 1080);
    }

};

QTEST_MAIN(TestStartupWindow)
#include "test_startup_window.moc"
