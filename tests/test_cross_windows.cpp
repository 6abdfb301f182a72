// What happens between the windows: the game window and the windows it opens,
// the phrase windows that start its games, and the settings file they share.

#include <QApplication>
#include <QFile>
#include <QTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "core/settingsfile.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "settings/frmDiseno.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"
#include "support/play_fixture.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"

using testsupport::msgBoxes;

namespace {

// The settings file as its 16 lines, or empty when it is missing or is not
// exactly 16 lines each ended by CR LF.
QStringList fileLines()
{
    QFile f(ConfRuta());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (!bytes.endsWith("\r\n"))
        return {};
    QList<QByteArray> raw = bytes.split('\n');
    raw.removeLast(); // after the last CR LF
    QStringList lines;
    for (QByteArray& l : raw) {
        if (!l.endsWith('\r'))
            return {};
        lines << keys::fromCp1252(l.chopped(1));
    }
    return lines.size() == 16 ? lines : QStringList();
}

void writeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += keys::toCp1252(l) + "\r\n";
    QFile f(ConfRuta());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestCrossWindows : public QObject {
    Q_OBJECT

    SilentSound sound;

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        QFile::remove(ConfRuta());
        playfixture::setPlayers(1);
    }
    void cleanup() { QFile::remove(ConfRuta()); }

    // "NUEVO JUEGO" and the window's next load both close an open answer box,
    // its text and its "Cancelar" key with it.
    void everyResetClosesTheAnswerBox()
    {
        frmPellorin& f = playfixture::openWindow();
        auto openBox = [&f] {
            playfixture::startGame(QStringLiteral("HOLA MUNDO"));
            f.cmd[39]->onClick();
            QVERIFY(f.frmeAnswer->Visible());
            f.txtWord->SetText(QStringLiteral("HOLA"));
            QCOMPARE(f.cmd[39]->Caption(), QStringLiteral("Cancelar"));
        };
        auto closed = [&f] {
            return !f.frmeAnswer->Visible() && f.txtWord->Text().isEmpty() &&
                   f.cmd[39]->Caption() == QStringLiteral("Escribir");
        };

        openBox();
        QTest::mouseClick(f.cmdGame, Qt::LeftButton); // "NUEVO JUEGO"
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("JUGAR"));
        QVERIFY(closed());

        openBox();
        Var.SalidaPorMenu = true;
        f.Unload();
        QVERIFY(!f.IsLoaded());
        frmPellorin& again = playfixture::openWindow();
        QCOMPARE(&again, &f);
        QVERIFY(closed());
        QCOMPARE(Var.FraseLetras, 0);
    }

    // Whatever closes the game window takes the design window with it.
    void designWindowGoesWithTheGameWindow_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("Volver al menú") << 0;
        QTest::newRow("Reiniciar") << 1;
        QTest::newRow("close box, Yes") << 2;
        QTest::newRow("Salir") << 3;
    }
    void designWindowGoesWithTheGameWindow()
    {
        QFETCH(int, route);
        frmPellorin& f = playfixture::openWindow();
        f.mnuMenuColors->Click();
        frmDiseño& d = frmDiseño::object();
        QVERIFY(d.IsLoaded() && d.isVisible());
        QVERIFY(f.Enabled());
        switch (route) {
        case 0: f.mnuMenuBack->Click(); break;
        case 1: f.mnuReBoot->Click(); break;
        case 2:
            msgBoxes().answers = {vbYes};
            f.close();
            break;
        case 3: f.mnuMenuExit->Click(); break;
        }
        QVERIFY(!f.isVisible());
        QVERIFY(!d.isVisible());
        if (route < 2) {
            QVERIFY(!f.IsLoaded());
            QVERIFY(!d.IsLoaded());
            QVERIFY(msgBoxes().shown.isEmpty());
        } else {
            QVERIFY(Form::ProgramEnded());
        }
    }

    // "Volver al menú" keeps the points and the names; "Reiniciar" keeps the
    // points and gives the players their default names back.
    void leavingKeepsThePoints_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("Volver al menú") << false;
        QTest::newRow("Reiniciar") << true;
    }
    void leavingKeepsThePoints()
    {
        QFETCH(bool, restart);
        playfixture::setPlayers(3);
        Var.NombreJugador[1] = QStringLiteral("ANA");
        Var.NombreJugador[3] = QStringLiteral("LUIS");
        Var.Puntos = 120;
        frmPellorin& f = playfixture::openWindow();
        restart ? f.mnuReBoot->Click() : f.mnuMenuBack->Click();
        QVERIFY(!f.IsLoaded());
        QCOMPARE(Var.Puntos, 120L);
        QCOMPARE(Var.NombreJugador[1], restart ? QStringLiteral("JUGADOR 1") : QStringLiteral("ANA"));
        QCOMPARE(Var.NombreJugador[3], restart ? QStringLiteral("JUGADOR 3") : QStringLiteral("LUIS"));
        QCOMPARE(Var.NombreJugador[2], QStringLiteral("JUGADOR 2"));
        if (restart) {
            QVERIFY(QTest::qWaitForWindowExposed(&frmInicio::object()));
            Clock::Advance(1730); // the splash hands over to the menu
        }
        QVERIFY(frmMenu::object().IsLoaded());
        // The next game window starts from the same points and names.
        frmMenu::object().cmdOption1_Click();
        QVERIFY(frmPellorin::object().IsLoaded());
        QCOMPARE(Var.Puntos, 120L);
        QCOMPARE(Var.NombreJugador[1], restart ? QStringLiteral("JUGADOR 1") : QStringLiteral("ANA"));
    }

    // A theme typed in the phrase window, then edited on the game window,
    // comes back in the theme box when the phrase window opens again.
    void themeEditedOnTheGameWindowIsPresetNextTime()
    {
        playfixture::setPlayers(2);
        frmPellorin& f = playfixture::openWindow();
        QTest::mouseClick(f.cmdGame, Qt::LeftButton); // "JUGAR"
        frmWord1& w = frmWord1::object();
        QVERIFY(w.IsLoaded());
        QVERIFY(!f.Enabled());
        QTest::mouseClick(w.Option1, Qt::LeftButton);
        QTest::keyClicks(w.txtWord, QStringLiteral("HOLA"));
        w.txtTheme->SetText(QStringLiteral("RIOS"));
        Clock::Advance(10);
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        QVERIFY(!w.IsLoaded());
        QVERIFY(f.Enabled());
        QCOMPARE(f.lblTheme->Caption(), QStringLiteral("RIOS"));

        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        QVERIFY(f.txtTheme->Visible());
        QTest::keyClick(f.txtTheme, Qt::Key_End);
        QTest::keyClicks(f.txtTheme, QStringLiteral(" Y MARES"));
        QTest::keyClick(f.txtTheme, Qt::Key_Return);
        QCOMPARE(f.lblTheme->Caption(), QStringLiteral("RIOS Y MARES"));
        QCOMPARE(Var.TemaTexto, QStringLiteral("RIOS Y MARES"));

        QTest::mouseClick(f.cmdGame, Qt::LeftButton); // "NUEVO JUEGO"
        QTest::mouseClick(f.cmdGame, Qt::LeftButton); // "JUGAR"
        QVERIFY(w.IsLoaded());
        QCOMPARE(w.txtTheme->Text(), QStringLiteral("RIOS Y MARES"));
        QCOMPARE(w.Caption(), QStringLiteral("Tema: RIOS Y MARES"));
    }

    // Every writer of the settings file writes all 16 lines from the settings
    // in memory, whatever it changed itself.
    void everyWriterWritesTheWholeFile_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("line");   // the line the writer changes (0: none)
        QTest::addColumn<QString>("value");
        QTest::newRow("Sonidos") << 0 << 8 << "0";
        QTest::newRow("Frase automática") << 1 << 9 << "1";
        QTest::newRow("Estado animado") << 2 << 10 << "0";
        QTest::newRow("menu bar") << 3 << 16 << "1";
        QTest::newRow("one-player phrase window") << 4 << 0 << "";
        QTest::newRow("several-players phrase window") << 5 << 0 << "";
        QTest::newRow("players GUARDAR") << 6 << 0 << "";
        QTest::newRow("design Guardar y cerrar") << 7 << 0 << "";
    }
    void everyWriterWritesTheWholeFile()
    {
        QFETCH(int, writer);
        QFETCH(int, line);
        QFETCH(QString, value);
        const QStringList stored = {QString(), testsupport::settingsFolder(), QStringLiteral("1"),
                                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                    QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                                    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("ROSA"),
                                    QStringLiteral("0")};
        // Letter style 1 locks none of the design window's switches.
        writeLines(stored);
        if (writer == 5)
            playfixture::setPlayers(2);
        frmPellorin& f = frmPellorin::instance();
        f.Show();
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("ROSA"));
        QVERIFY(QFile::remove(ConfRuta()));

        switch (writer) {
        case 0: f.mnuSounds->Click(); break;
        case 1: f.mnuMenuAuto->Click(); break;
        case 2: f.mnuMenuTime->Click(); break;
        case 3: f.Pop[1]->Click(); break;
        case 4:
            QTest::mouseClick(f.cmdGame, Qt::LeftButton);
            QVERIFY(frmWord2::object().IsLoaded());
            break;
        case 5:
            QTest::mouseClick(f.cmdGame, Qt::LeftButton);
            QVERIFY(frmWord1::object().IsLoaded());
            QTest::mouseClick(frmWord1::object().Option2, Qt::LeftButton);
            break;
        case 6:
            f.mnuNames->Click();
            QTest::mouseClick(frmNames::object().cmdOk, Qt::LeftButton);
            QVERIFY(!frmNames::object().IsLoaded());
            break;
        case 7:
            f.mnuMenuColors->Click();
            QTest::mouseClick(frmDiseño::object().cmdOk, Qt::LeftButton);
            QVERIFY(!frmDiseño::object().IsLoaded());
            break;
        }
        QVERIFY(msgBoxes().shown.isEmpty());
        QStringList expected = stored;
        if (line)
            expected[line - 1] = value;
        QCOMPARE(fileLines(), expected);
    }

    // With no settings file the game window's load switches the sounds on,
    // and that toggle writes a new file; with the sounds already on it
    // writes nothing.
    void loadWithoutAFileSwitchesTheSoundsOn()
    {
        Var.ConfSonidos = false;
        frmPellorin& f = frmPellorin::instance();
        QVERIFY(Var.ConfSonidos);
        QVERIFY(f.mnuSounds->Checked());
        const QStringList lines = fileLines();
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[7], QStringLiteral("1"));

        Var.SalidaPorMenu = true;
        f.Unload();
        QVERIFY(QFile::remove(ConfRuta()));
        frmPellorin::instance();
        QVERIFY(Var.ConfSonidos);
        QVERIFY(!QFile::exists(ConfRuta()));
    }
};

QTEST_MAIN(TestCrossWindows)
#include "test_cross_windows.moc"
