// The end of a game: win and loss, the dropped figure, the points and their
// count, the gift when the end cannot be completed, "Borrar puntos".

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/program.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

using namespace playfixture;

namespace {
// Sixteen different letters, so kLetters.left(n) makes a phrase of n letters in which each right
// guess reveals exactly one place.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOP");
// Eight digits that occur in none of the phrases. All eight together lose the game, while seven
// still leave it open, as the rows "win L3 S7" and "win L1 S7" need.
const QString kWrong = QStringLiteral("12345678");

// Points of a solo game with the points system.
void pointsGame(long puntos, bool survival = false)
{
    // Writes only Var.Puntos, the real total. Call it before openWindow and startGame, because the
    // tests expect the shown total, Var.PuntosMostrados, to begin its count from the same number.
    setPlayers(1);
    Var.ConfSistemaPuntos = true;
    Var.ConfSupervivencia = survival;
    Var.Puntos = puntos;
}

// Lets the points count run to its end.
void countToTheEnd(frmPellorin& f)
{
    // The limit of 5000 ticks keeps a count that never stops from hanging the run. A count takes
    // one tick per point and one more to close, so the 1500 point gift, the longest one run
    // through here, needs 1501.
    for (int i = 0; i < 5000 && f.tmrScore->Enabled(); ++i)
        Clock::Advance(1);
}
} // namespace

// The tests choose players and points in the shared Var, open the window, start a phrase and bring
// the game to its end by the last letter, the eighth strike or the time limit. At that moment the
// total, the caption and the figure are already final, while the shown points move only when a
// test advances the clock. Tests of the count therefore stop the clock just before, on and just
// after its last point.
class TestPlayOutcome : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // QtTest calls this before every test function and again before each data row, so the points,
    // settings and recorded message boxes of one row do not reach the next.
    void init() { testsupport::resetProgram(); }

    // Win points 100 x revealed / (strikes + 1), loss points 1000 - 1000 x
    // revealed / letters, halves to the even neighbour, the bonus half again.
    void pointsTable_data()
    {
        QTest::addColumn<int>("letters");
        // In the loss rows the 8 only describes the game: the loss path plays the whole of kWrong
        // and makes no use of this column.
        QTest::addColumn<int>("strikes");
        QTest::addColumn<int>("revealed");  // -1: the game is won
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<long>("after");    // starting from 2000 points
        QTest::newRow("win L10 S0") << 10 << 0 << -1 << false << "PELLORIN (+1000)" << 3000L;
        // 1000 / 3 = 333.33, which rounds to 333.
        QTest::newRow("win L10 S2") << 10 << 2 << -1 << false << "PELLORIN (+333)" << 2333L;
        // 300 / 8 = 37.5 is a half and goes up to the even 38; in the next row 100 / 8 = 12.5 goes
        // down to the even 12.
        QTest::newRow("win L3 S7") << 3 << 7 << -1 << false << "PELLORIN (+38)" << 2038L;
        QTest::newRow("win L1 S7") << 1 << 7 << -1 << false << "PELLORIN (+12)" << 2012L;
        // 100 x 7 / 2 = 350, and half of that again makes 525.
        QTest::newRow("bonus L7 S1") << 7 << 1 << -1 << true << "PELLORIN (+525)" << 2525L;
        QTest::newRow("bonus L10 S2") << 10 << 2 << -1 << true << "PELLORIN (+500)" << 2500L;
        QTest::newRow("loss L10 R3") << 10 << 8 << 3 << false << "PELLORIN (-700)" << 1300L;
        // 1000 - 1000 / 16 = 937.5 goes up to the even 938, while the three letters of the next
        // row leave 812.5, which goes down to 812.
        QTest::newRow("loss L16 R1") << 16 << 8 << 1 << false << "PELLORIN (-938)" << 1062L;
        QTest::newRow("loss L16 R3") << 16 << 8 << 3 << false << "PELLORIN (-812)" << 1188L;
    }
    void pointsTable()
    {
        QFETCH(int, letters);
        QFETCH(int, strikes);
        QFETCH(int, revealed);
        QFETCH(bool, bonus);
        QFETCH(QString, caption);
        QFETCH(long, after);
        pointsGame(2000);
        frmPellorin& f = openWindow();
        startGame(kLetters.left(letters));
        const bool win = revealed < 0;
        if (win) {
            // The strikes come first because the last right letter ends the game, and wrong
            // characters played after it would be too late to lower the points.
            playAll(kWrong.left(strikes));
            // A right whole answer marks the bonus before the win is declared.
            f.BonoPendiente = bonus;
            playAll(kLetters.left(letters));
        } else {
            // revealed has to stay below letters here, or the phrase would be complete and the
            // game won before the strikes are played.
            playAll(kLetters.left(revealed));
            playAll(kWrong);
        }
        QVERIFY(Var.JuegoTerminado);
        QCOMPARE(f.Caption(), caption);
        QCOMPARE(Var.Puntos, after);
        // The clock has not been advanced, so the shown points still hold the starting 2000
        // although Var.Puntos already has the final total.
        QCOMPARE(Var.PuntosMostrados, 2000L);
        // The end of the game uses the bonus up; left set, it could raise the points of a later
        // win too.
        QVERIFY(!f.BonoPendiente);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QCOMPARE(f.lblScore->BackColor(), win ? QColor(0, 192, 0) : QColor(255, 0, 0));
    }

    void winShowsSavedAndCountsUp()
    {
        pointsGame(0);
        frmPellorin& f = openWindow();
        Var.ConfSonidos = true;
        // The space does not count as a letter: ten letters without a strike give 100 x 10 / 1 =
        // 1000, the number in the caption below.
        startGame(QStringLiteral("ABCDE FGHIJ"));
        playAll(QStringLiteral("ABCDEFGHI"));
        // Stopped by hand before the last letter, so that finding it enabled afterwards proves
        // that the win started it.
        f.tmrSound->SetEnabled(false);
        play(QStringLiteral("J"));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(f.lblGame->ForeColor(), QColor(0, 192, 0));
        QCOMPARE(Var.SonidoPendiente, 5);
        QVERIFY(f.tmrSound->Enabled());
        QCOMPARE(f.prt7->Caption(), QStringLiteral("- -"));
        QCOMPARE(f.txtTheme->palette().color(QPalette::Base), QColor(0, 192, 0));
        QCOMPARE(f.shpTheme->FillColor(), QColor(0, 192, 0));
        QCOMPARE(f.lblTheme->BackColor(), QColor(0, 192, 0));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmdGame));
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN (+1000)"));
        QVERIFY(!f.lblRe1->Visible());

        // One point per 1 ms tick; the game button and "Nuevo juego" wait for the end.
        Clock::Advance(1);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("1"));
        QVERIFY(!f.cmdGame->Enabled());
        QVERIFY(!f.mnuMenuNew->Enabled());
        Clock::Advance(998);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("999"));
        QVERIFY(!f.cmdGame->Enabled());
        // Tick 1000 brings the label to the total but does not close the count. Only the next tick
        // finds nothing left to add, stops the timer and gives the button and the menu item back.
        Clock::Advance(1);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("1000"));
        QVERIFY(!f.cmdGame->Enabled());
        Clock::Advance(1);
        QVERIFY(f.cmdGame->Enabled());
        QVERIFY(f.mnuMenuNew->Enabled());
        QVERIFY(!f.tmrScore->Enabled());
        QCOMPARE(Var.PuntosMostrados, 1000L);
        // The lights stay green until the next game.
        Clock::Advance(500);
        QCOMPARE(f.lblPlayer1->BackColor(), QColor(0, 192, 0));
    }

    void lossDropsTheFigureAndCountsDown()
    {
        // Fewer points than the loss takes, so the total has to stop at 0 while the caption still
        // names the full 938.
        pointsGame(500);
        frmPellorin& f = openWindow();
        f.lblScore->SetCaption(QStringLiteral("500"));
        startGame(kLetters);
        play(QStringLiteral("A"));
        playAll(kWrong);
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN (-938)"));
        QCOMPARE(Var.Puntos, 0L);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(f.lblGame->ForeColor(), QColor(255, 0, 0));
        QVERIFY(f.lblRe1->Visible());
        QVERIFY(f.lblRe2->Visible());
        // The whole phrase is shown, although only the A was found.
        QCOMPARE(f.lblRe2->Caption(), kLetters);
        QCOMPARE(f.shpTheme->FillColor(), QColor(255, 0, 0));
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmdGame));

        Clock::Advance(1);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("499"));
        // Ticks 2 to 500 bring the shown 500 down to 0; as after a win, one further tick closes
        // the count.
        Clock::Advance(499);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("0"));
        Clock::Advance(1);
        QVERIFY(f.cmdGame->Enabled());
        QVERIFY(!f.tmrScore->Enabled());
    }

    // The dropped pose: 120 down, arms 120 inward, face 180 down, no stool.
    void droppedPoseCoordinates()
    {
        setPlayers(1);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("OSO"));
        playAll(kWrong);
        // The numbers are absolute positions and pair up with the standing ones checked after the
        // new game: prt1 goes from 1440 to 1560, and the X2 of prt3 and prt4 from 1560 and 2040 to
        // 1680 and 1920.
        QCOMPARE(f.LnSoga2->Y1(), 2160);
        QCOMPARE(f.LnSoga2->Y2(), 2160);
        QCOMPARE(f.prt1->Top(), 1560);
        QCOMPARE(QList<int>({f.prt2->Y1(), f.prt2->Y2()}), QList<int>({2160, 3000}));
        QCOMPARE(QList<int>({f.prt3->Y1(), f.prt3->Y2(), f.prt3->X2()}), QList<int>({2160, 3120, 1680}));
        QCOMPARE(QList<int>({f.prt4->Y1(), f.prt4->Y2(), f.prt4->X2()}), QList<int>({2160, 3120, 1920}));
        QCOMPARE(QList<int>({f.prt5->Y1(), f.prt5->Y2()}), QList<int>({2880, 4080}));
        QCOMPARE(QList<int>({f.prt6->Y1(), f.prt6->Y2()}), QList<int>({2880, 4080}));
        QCOMPARE(f.prt7->Top(), 1740);
        QCOMPARE(f.prt7->Caption(), QStringLiteral("x x"));
        QVERIFY(!f.prt8->Visible());
        QCOMPARE(f.prt1->Left(), 1440);
        QCOMPARE(f.prt5->X2(), 1680);

        // The new game stands the figure up again.
        f.mnuMenuNew->Click();
        QCOMPARE(f.LnSoga2->Y1(), 2040);
        QCOMPARE(f.prt1->Top(), 1440);
        QCOMPARE(QList<int>({f.prt3->Y1(), f.prt3->Y2(), f.prt3->X2()}), QList<int>({2040, 3000, 1560}));
        QCOMPARE(QList<int>({f.prt4->Y2(), f.prt4->X2()}), QList<int>({3000, 2040}));
        QCOMPARE(QList<int>({f.prt5->Y1(), f.prt5->Y2()}), QList<int>({2760, 3960}));
        QCOMPARE(f.prt7->Top(), 1560);
        QCOMPARE(f.prt7->Caption(), QStringLiteral("- -"));
        QVERIFY(f.prt8->Visible());
    }

    void survivalColoursTheShownPoints()
    {
        pointsGame(990, true);
        frmPellorin& f = openWindow();
        startGame(kLetters.left(2));
        playAll(kWrong);   // loses 1000: down to 0
        // 990 - 489 = 501 is the last white value. The next tick shows 500 in red, so the limit
        // itself already counts as low.
        Clock::Advance(489);
        QCOMPARE(Var.PuntosMostrados, 501L);
        QCOMPARE(f.lblScore->ForeColor(), QColor(255, 255, 255));
        Clock::Advance(1);
        QCOMPARE(Var.PuntosMostrados, 500L);
        QCOMPARE(f.lblScore->ForeColor(), QColor(192, 0, 0));

        // Back to white above 500 when the shown value climbs again.
        countToTheEnd(f);
        f.mnuMenuNew->Click();
        startGame(QStringLiteral("AB"));
        // Both totals are set to the same low number, so the win raises Var.Puntos to 695 and the
        // count starts at 495. Five ticks reach 500, still red, and the sixth reaches 501.
        Var.Puntos = 495;
        Var.PuntosMostrados = 495;
        playAll(QStringLiteral("AB"));   // + 100 x 2 = 200
        Clock::Advance(5);
        QCOMPARE(Var.PuntosMostrados, 500L);
        QCOMPARE(f.lblScore->ForeColor(), QColor(192, 0, 0));
        Clock::Advance(1);
        QCOMPARE(f.lblScore->ForeColor(), QColor(255, 255, 255));
    }

    void severalPlayersNeverCountPoints()
    {
        setPlayers(3);
        // The system is switched on and there are points to change, so the untouched 700 after a
        // win and a loss comes from the number of players alone.
        Var.ConfSistemaPuntos = true;
        Var.Puntos = 700;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("AB"));
        playAll(QStringLiteral("AB"));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(Var.Puntos, 700L);
        QVERIFY(!f.tmrScore->Enabled());
        QVERIFY(!f.lblScore->Visible());
        f.mnuMenuNew->Click();
        startGame(QStringLiteral("AB"));
        playAll(kWrong);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(Var.Puntos, 700L);
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
    }

    // The end of a game gives the focus to the game button. When the game
    // window cannot take it (another window disabled it), the rest of the end
    // is skipped and a points game gets a gift instead.
    void timeOutWhileDisabledGivesTheLossGift()
    {
        pointsGame(100);
        Var.ConfContratiempo = 2;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("A"));   // 5 seconds
        f.SetEnabled(false);              // the players window is open
        Clock::Advance(5000);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        const MsgBoxRequest box = testsupport::msgBoxes().shown.first();
        QCOMPARE(box.prompt, QStringLiteral("Hubo un problema en el cálculo de puntos, como disculpa recibe 1500 "
                                            "puntos de regalo. Disculpa las molestias."));
        QCOMPARE(box.style, int(vbOKOnly | vbInformation));
        QCOMPARE(box.title, program::Title());
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN (+1500 de regalo)"));
        // 100 + 1500. An ordinary loss with nothing revealed would have taken 1000 and left 0.
        QCOMPARE(Var.Puntos, 1600L);
        QCOMPARE(Var.PuntosMostrados, 100L);
        QVERIFY(f.tmrScore->Enabled());
        // The steps before the focus were done: the game is lost and shown.
        QVERIFY(Var.JuegoTerminado);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QVERIFY(f.lblRe2->Visible());

        // The count runs while the window is disabled; its end leaves the focus alone.
        countToTheEnd(f);
        QCOMPARE(Var.PuntosMostrados, 1600L);
        QVERIFY(!f.tmrScore->Enabled());
        // Asked relative to the window, because a widget in a disabled window reports itself as
        // disabled whatever its own state is.
        QVERIFY(f.cmdGame->isEnabledTo(&f));
    }

    void winWhileHiddenGivesTheWinGift()
    {
        pointsGame(0);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("AB"));
        // A hidden window cannot take the focus either, so the win runs into the same failure as a
        // disabled one.
        f.Hide();
        playAll(QStringLiteral("AB"));
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QVERIFY(testsupport::msgBoxes().shown.first().prompt.contains(QStringLiteral("recibe 3000 puntos de regalo")));
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN (+3000 de regalo)"));
        // The gift replaces the ordinary points of this win, which would have been 100 x 2 = 200.
        QCOMPARE(Var.Puntos, 3000L);
    }

    void failureOutsideAPointsGameIsSilent()
    {
        setPlayers(1);
        Var.ConfContratiempo = 2;
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("AB"));
        f.SetEnabled(false);
        // Two letters have run out of time by now, at twice the 5 seconds that the single letter
        // above gets.
        Clock::Advance(10000);
        QVERIFY(Var.JuegoTerminado);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(Var.Puntos, 0L);
        QVERIFY(!f.tmrScore->Enabled());
    }

    void clearingThePointsEndsARunningCount()
    {
        pointsGame(0);
        frmPellorin& f = openWindow();
        QVERIFY(!f.mnuScore->Visible());
        QCOMPARE(f.lblScore->ToolTipText(), QStringLiteral(" Puntos "));
        startGame(kLetters.left(10));
        playAll(kLetters.left(10));
        Clock::Advance(300);
        QCOMPARE(Var.PuntosMostrados, 300L);
        // Clicked from code, which works although the item is not visible. It sets the real and
        // the shown total to 0 together, so the next tick has nothing left to count and closes as
        // usual.
        f.mnuScore->Click();
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("0"));
        QCOMPARE(Var.Puntos, 0L);
        QCOMPARE(Var.PuntosMostrados, 0L);
        Clock::Advance(1);
        QVERIFY(!f.tmrScore->Enabled());
        QVERIFY(f.cmdGame->Enabled());
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("0"));
    }

    // "NUEVO JUEGO" during the count clears the board; the count goes on.
    void newGameDuringTheCount()
    {
        pointsGame(0);
        frmPellorin& f = openWindow();
        startGame(kLetters.left(10));
        playAll(kLetters.left(10));
        Clock::Advance(10);
        f.mnuMenuNew->Click();
        // The points in the caption belong to the finished game and go with its board, although
        // 990 of the 1000 are still to be counted.
        QCOMPARE(f.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("JUGAR"));
        QVERIFY(f.tmrScore->Enabled());
        QVERIFY(!f.cmdGame->Enabled());
        countToTheEnd(f);
        QCOMPARE(f.lblScore->Caption(), QStringLiteral("1000"));
        QVERIFY(f.cmdGame->Enabled());
        QVERIFY(f.mnuMenuNew->Enabled());
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmdGame));
    }
};

// Supplies main(). The moc output is included below it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestPlayOutcome)
#include "test_play_outcome.moc"
