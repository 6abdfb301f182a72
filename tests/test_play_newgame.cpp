// From one game to the next: the game button, the new-game reset, the time
// limit and the animated status caption.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

using namespace playfixture;

// Follows the game window from one game to the next: what the game button does in either of its
// two roles, what a new game must clear, how the countdown runs and ends, and how the status
// caption changes. Tests put their settings into Var before the window opens or the phrase starts,
// then click, play characters or move the clock by hand. The countdown ticks once a second and the
// caption every half second, so an advance of the clock translates directly into a number of
// ticks. Leftovers of an earlier game are the main concern, and therefore several tests first
// bring the window into a used state.
class TestPlayNewGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        setPlayers(1);
    }

    void designOfTheGameControls()
    {
        frmPellorin& f = frmPellorin::instance();
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("JUGAR"));
        QCOMPARE(QList<int>({f.cmdGame->Left(), f.cmdGame->Top(), f.cmdGame->Width(), f.cmdGame->Height()}),
                 QList<int>({8280, 3840, 3060, 420}));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("NUEVO JUEGO >>>"));
        // The window's load starts a new game, which gives the caption its colour.
        QCOMPARE(f.lblGame->ForeColor(), QColor(0, 0, 192));
        QVERIFY(f.lblGame->font().italic());
        QCOMPARE(f.tmrSusp->Interval(), 500);
        QVERIFY(f.tmrSusp->Enabled());
        QCOMPARE(f.tmrOver->Interval(), 1000);
        QVERIFY(!f.tmrOver->Enabled());
        QCOMPARE(f.tmrScore->Interval(), 1);
        // Running the reset again must give the same colours as the one done while loading.
        f.BotonNuevo();
        QCOMPARE(f.lblGame->ForeColor(), QColor(0, 0, 192));
        QCOMPARE(f.lblTime->ForeColor(), QColor(0, 0, 192));
        QCOMPARE(f.Frame1->BackColor(), QColor(30, 30, 30));
        QCOMPARE(f.frmeNumbers->BackColor(), QColor(30, 30, 30));
    }

    // The refusal needs all of it together: one player, the points system, survival and no points.
    // The table of the next test changes one of these at a time.
    void jugarIsRefusedInSurvivalWithoutPoints()
    {
        Var.ConfSistemaPuntos = true;
        Var.ConfSupervivencia = true;
        Var.Puntos = 0;
        frmPellorin& f = openWindow();
        QTest::mouseClick(f.cmdGame, Qt::LeftButton);
        // The support code records message boxes in a list, so the test can read the prompt, title
        // and style afterwards.
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        const MsgBoxRequest box = testsupport::msgBoxes().shown.first();
        QCOMPARE(box.prompt, QStringLiteral("Reinicia el juego para volver a jugar en este modo."));
        QCOMPARE(box.title, QStringLiteral("No puedes jugar sin puntos"));
        QCOMPARE(box.style, int(vbOKOnly | vbExclamation));
        // An open phrase window disables the game window, so a game window that is still enabled
        // shows that none was opened.
        QVERIFY2(f.Enabled(), "no phrase window opens");
    }

    void jugarOpensThePhraseWindow_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<long>("puntos");
        // The suffix matters: the column is declared as long, and Qt Test does not accept a plain
        // int for it.
        QTest::newRow("survival with points") << 1 << 10L;
        QTest::newRow("several players, survival, no points") << 3 << 0L;
    }
    void jugarOpensThePhraseWindow()
    {
        QFETCH(int, players);
        QFETCH(long, puntos);
        setPlayers(players);
        Var.ConfSistemaPuntos = true;
        Var.ConfSupervivencia = true;
        Var.Puntos = puntos;
        frmPellorin& f = openWindow();
        QTest::mouseClick(f.cmdGame, Qt::LeftButton);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QVERIFY2(!f.Enabled(), "the game window waits for the phrase window");
    }

    // "NUEVO JUEGO" in the middle of a game abandoned at 7 strikes.
    void nuevoJuegoClearsEverything()
    {
        // Switches the time limit on, so that the reset has a running timer and a visible time
        // label to deal with.
        Var.ConfContratiempo = 1;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("EL GATO"));
        // G and T are in the phrase and uncover cells; the seven digits are strikes, one short of
        // the loss. This puts both the cells and the figure into use.
        playAll(QStringLiteral("GT1234567"));
        QCOMPARE(f.Errores, 7);
        QVERIFY(f.prt9->Visible());
        // The number frame and the caption of key 39 are changed by hand here, to give the reset
        // something to undo in both.
        f.frmeNumbers->SetVisible(true);
        f.cmd[39]->SetCaption(QStringLiteral("Cancelar"));
        QVERIFY(f.tmrOver->Enabled());
        QVERIFY(f.lblTime->Visible());

        // During a game the button reads "NUEVO JUEGO" and a click on it resets; it must go back
        // to "JUGAR" before it can open the phrase window again.
        QTest::mouseClick(f.cmdGame, Qt::LeftButton);
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("JUGAR"));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QVERIFY(!f.mnuMenuNew->Enabled());
        QVERIFY(!f.tmrOver->Enabled());
        QVERIFY(!f.lblTime->Visible());
        for (int i = 1; i <= 42; ++i)
            QVERIFY(!f.lblLetter[i]->Visible() && !f.lnLetter[i]->Visible());
        for (int n = 1; n <= 8; ++n)
            QVERIFY(f.lblStrike[n]->Caption().isEmpty());
        QVERIFY(f.txtAlfa->Caption().isEmpty());
        // The controls have different classes, so the list is given the type QWidget* explicitly.
        for (QWidget* w : std::initializer_list<QWidget*>{f.prt1, f.prt2, f.prt3, f.prt4, f.prt5, f.prt6, f.prt7,
                                                          f.prt9, f.LnSoga2, f.Line4, f.Line5, f.Line6, f.lblRe1,
                                                          f.lblRe2, f.frmeNumbers})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(f.prt8->Visible());
        QCOMPARE(f.prt7->Caption(), QStringLiteral("- -"));
        // Keys 1 to 37 are the ones that vanish when played. G, T and the seven digits were gone
        // here and must be back.
        for (int k = 1; k <= 37; ++k)
            QVERIFY(f.cmd[k]->Visible());
        QCOMPARE(f.cmd[39]->Caption(), QStringLiteral("Escribir"));
        QCOMPARE(f.Errores, 0);
        QCOMPARE(f.LetrasDescubiertas, 0);
        // The secret phrase and its letter count are cleared together; with no phrase set, the
        // guess further down has nothing to be checked against and is ignored.
        QCOMPARE(Var.FraseLetras, 0);
        QVERIFY(Var.FraseSecreta.isEmpty());
        QVERIFY(!Var.JuegoTerminado);

        // Guesses are ignored until the next phrase; the next game starts clean.
        play(QStringLiteral("Z"));
        QVERIFY(f.lblStrike[1]->Caption().isEmpty());
        startGame(QStringLiteral("SOL"));
        play(QStringLiteral("X"));
        QCOMPARE(f.Errores, 1);
        QVERIFY(f.prt1->Visible());
        // These parts belong to later strikes and were visible or passed in the game given up, so
        // one still showing after the first strike would be a leftover.
        QVERIFY(!f.prt9->Visible() && !f.prt2->Visible() && !f.Line4->Visible());
        QCOMPARE(f.prt7->Caption(), QStringLiteral("- -"));
    }

    void resetAfterAnOutcome()
    {
        setPlayers(4);
        Var.ConfSistemaPuntos = true;
        frmPellorin& f = openWindow();
        // One player fewer than set, as in a round where somebody writes the phrase. The reset
        // must raise the number to 4 again.
        Var.JugadoresEnJuego = 3;   // the writer sat out
        startGame(QStringLiteral("AB"));
        // Eight digits lose the game, which leaves the lights red with no timer to turn them back.
        // The colours checked below therefore come from the reset.
        playAll(QStringLiteral("12345678"));
        f.SetCaption(QStringLiteral("PELLORIN (-1000)"));
        // The menu entry is used here instead of the button, and has to clear the same state.
        f.mnuMenuNew->Click();
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(Var.JugadoresEnJuego, 4);
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(f.lblStrike[n]->BackColor(), QColor(0, 80, 230));
        QCOMPARE(f.lblPlayer1->BackColor(), QColor(0, 80, 230));
        QCOMPARE(f.lblPlayer2->BackColor(), QColor(0, 80, 230));
        QCOMPARE(f.lblScore->BackColor(), QColor(0, 80, 230));
        QCOMPARE(f.shpTheme->FillColor(), QColor(0, 80, 230));
        QCOMPARE(f.lblTheme->BackColor(), QColor(0, 80, 230));
        QCOMPARE(f.lblGame->ForeColor(), QColor(0, 0, 192));
    }

    // A countdown of 140 seconds: blue above 10, red from 10 with the warning,
    // the loss at 0 with the free strike boxes filled with a space.
    void countdownFrom140()
    {
        Var.ConfContratiempo = 1;
        Var.ConfSonidos = true;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("CHILES EN     NOGADA"));
        // This mode allows ten seconds a letter, and the phrase has 14 letters without its blanks:
        // 14 * 10 = 140.
        QCOMPARE(f.lblTime->Caption(), QStringLiteral("140"));
        // Two strikes before the time runs out show that the loss keeps boxes that are already
        // filled and writes to the free ones.
        playAll(QStringLiteral("XY"));
        Clock::Advance(1000);
        QCOMPARE(f.lblTime->Caption(), QStringLiteral("139"));
        QCOMPARE(f.lblTime->ForeColor(), QColor(0, 0, 192));
        // 128 more ticks lead from 139 to 11, the last value that is still blue.
        Clock::Advance(128000);
        QCOMPARE(f.lblTime->Caption(), QStringLiteral("11"));
        QCOMPARE(f.lblTime->ForeColor(), QColor(0, 0, 192));
        // Timer and sound are cleared just before the tick to 10, so what is found afterwards must
        // come from that tick.
        f.tmrSound->SetEnabled(false);
        Var.SonidoPendiente = 0;
        Clock::Advance(1000);
        QCOMPARE(f.lblTime->Caption(), QStringLiteral("10"));
        QCOMPARE(f.lblTime->ForeColor(), QColor(255, 0, 0));
        QCOMPARE(Var.SonidoPendiente, 1);
        QVERIFY(f.tmrSound->Enabled());
        f.tmrSound->SetEnabled(false);
        Var.SonidoPendiente = 0;
        // Nine ticks from 10 down to 1 must not request a sound again: the warning belongs to the
        // value 10 alone.
        Clock::Advance(9000);
        QCOMPARE(f.lblTime->Caption(), QStringLiteral("1"));
        QCOMPARE(Var.SonidoPendiente, 0);
        QVERIFY(!Var.JuegoTerminado);
        Clock::Advance(1000);
        QCOMPARE(Var.SonidoPendiente, 3);
        QVERIFY(f.tmrSound->Enabled());
        QVERIFY(!f.tmrOver->Enabled());
        QVERIFY(!f.lblTime->Visible());
        // The count goes from 2 straight to 8, as if the missing strikes had been made.
        QCOMPARE(f.Errores, 8);
        QVERIFY(Var.JuegoTerminado);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(f.lblStrike[1]->Caption(), QStringLiteral("X"));
        QCOMPARE(f.lblStrike[2]->Caption(), QStringLiteral("Y"));
        for (int n = 3; n <= 8; ++n)
            QCOMPARE(f.lblStrike[n]->Caption(), QStringLiteral(" "));
        // The whole figure at once, dropped, without the stool.
        for (QWidget* w : std::initializer_list<QWidget*>{f.prt1, f.prt2, f.prt3, f.prt4, f.prt5, f.prt6, f.prt7})
            QVERIFY(!w->isHidden());
        QVERIFY(f.prt8->isHidden());
        QCOMPARE(f.prt7->Caption(), QStringLiteral("x x"));
        QCOMPARE(f.prt5->Y2(), 4080);
        QCOMPARE(Var.JugadorTurno, 1);
    }

    // 10 seconds or less from the start: red at the first tick, never the warning.
    void shortCountdowns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("seconds");
        QTest::newRow("mode 1, one cell") << 1 << "A" << 10;
        QTest::newRow("mode 2, two cells") << 2 << "AB" << 10;
        QTest::newRow("mode 2, one cell") << 2 << "A" << 5;
    }
    void shortCountdowns()
    {
        QFETCH(int, mode);
        QFETCH(QString, frase);
        QFETCH(int, seconds);
        Var.ConfContratiempo = mode;
        frmPellorin& f = openWindow();
        startGame(frase);
        QCOMPARE(f.lblTime->Caption(), QString::number(seconds));
        Var.SonidoPendiente = 0;
        Clock::Advance(1000);
        QCOMPARE(f.lblTime->Caption(), QString::number(seconds - 1));
        QCOMPARE(f.lblTime->ForeColor(), QColor(255, 0, 0));
        // The first tick already leads from 10 to 9, or from 5 to 4. The value 10 is not reached
        // by a tick, so the warning does not come.
        QCOMPARE(Var.SonidoPendiente, 0);
        // One tick has passed and one second must remain: from 10 that takes 8 more ticks, from 5
        // it takes 3.
        Clock::Advance(1000 * (seconds - 2));
        QVERIFY(!Var.JuegoTerminado);
        QCOMPARE(Var.SonidoPendiente, 0);
        Clock::Advance(1000);
        QVERIFY(Var.JuegoTerminado);
        QCOMPARE(Var.SonidoPendiente, 3);
        QVERIFY2(!f.tmrSound->Enabled(), "sounds are off");
    }

    void aWinStopsTheCountdown()
    {
        Var.ConfContratiempo = 1;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("OSO"));
        Clock::Advance(3000);
        playAll(QStringLiteral("OS"));
        QVERIFY(Var.JuegoTerminado);
        QVERIFY(!f.tmrOver->Enabled());
        QVERIFY(!f.lblTime->Visible());
        // Three letters allow 30 seconds, of which 3 are used. A countdown that was still running
        // would reach 0 well within this minute and replace the caption with the loss.
        Clock::Advance(60000);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
    }

    // The status caption every 500 ms, with the animation on and off.
    void statusCaption_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("on N0") << true << "NUEVO JUEGO" << "NUEVO JUEGO >";
        QTest::newRow("on N1") << true << "NUEVO JUEGO >" << "NUEVO JUEGO >>";
        QTest::newRow("on N2") << true << "NUEVO JUEGO >>" << "NUEVO JUEGO >>>";
        QTest::newRow("on N3") << true << "NUEVO JUEGO >>>" << "NUEVO JUEGO";
        QTest::newRow("on J0") << true << "JUGANDO" << "JUGANDO.";
        QTest::newRow("on J1") << true << "JUGANDO." << "JUGANDO..";
        QTest::newRow("on J2") << true << "JUGANDO.." << "JUGANDO...";
        QTest::newRow("on J3") << true << "JUGANDO..." << "JUGANDO";
        QTest::newRow("off N0") << false << "NUEVO JUEGO" << "NUEVO JUEGO >>>";
        QTest::newRow("off N1") << false << "NUEVO JUEGO >" << "NUEVO JUEGO >>>";
        QTest::newRow("off N3") << false << "NUEVO JUEGO >>>" << "NUEVO JUEGO >>>";
        QTest::newRow("off J0") << false << "JUGANDO" << "JUGANDO...";
        QTest::newRow("off J2") << false << "JUGANDO.." << "JUGANDO...";
        QTest::newRow("on won") << true << "¡SALVADO!" << "¡SALVADO!";
        QTest::newRow("off lost") << false << "¡MUERTO!" << "¡MUERTO!";
        QTest::newRow("on other") << true << "NUEVO JUEGO >>>>" << "NUEVO JUEGO >>>>";
    }
    void statusCaption()
    {
        QFETCH(bool, animated);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Var.ConfAnimacion = animated;
        frmPellorin& f = openWindow();
        // The caption is replaced after the window has opened, because loading writes its own text
        // there.
        f.lblGame->SetCaption(before);
        Clock::Advance(500);   // exactly one tick
        QCOMPARE(f.lblGame->Caption(), after);
    }

    void animationCyclesInTwoSecondsAndSettlesWhenSwitchedOff()
    {
        Var.ConfAnimacion = true;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("SOL"));
        QStringList seen;
        // A game starts with "JUGANDO...", so the four ticks give no dots, one, two and three, and
        // the last one is back at the start.
        for (int i = 0; i < 4; ++i) {
            Clock::Advance(500);
            seen << f.lblGame->Caption();
        }
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen.last(), QStringLiteral("JUGANDO..."));
        // Removing duplicates must not shorten the list, which proves that the four captions
        // differ.
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 4);
        Clock::Advance(500);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO"));
        // Switched off while the caption is at its shortest, so the next tick has to restore the
        // dots; the ten ticks after that must leave it alone.
        Var.ConfAnimacion = false;
        Clock::Advance(500);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO..."));
        Clock::Advance(5000);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO..."));
        // Switched on again, the cycle starts from the current form.
        Var.ConfAnimacion = true;
        Clock::Advance(500);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO"));
    }
};

QTEST_MAIN(TestPlayNewGame)
#include "test_play_newgame.moc"
