// Guessing and strikes: cells revealed, strike boxes filled, the pending
// sound, the lights and the stages of the gallows figure.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

using namespace playfixture;

namespace {
// Plays characters in the game window and checks what a right, wrong or repeated guess changes.
// The helpers below fold many controls into one value, so that a single comparison covers all ten
// lights, the eight strike boxes or the whole figure. A test sets the players, opens the window,
// starts a phrase and then plays, in that order; the clock is moved by hand to end the 400 ms
// flash of the lights. The window and Var carry state from one guess to the next, so init() resets
// the program before each test.
const QColor kBlue(0, 80, 230);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Back colours of the ten lights, in order: strike boxes 1..8, lblPlayer1, lblPlayer2.
QList<QColor> lightBacks(frmPellorin& f)
{
    QList<QColor> r;
    for (int n = 1; n <= 8; ++n)
        r << f.lblStrike[n]->BackColor();
    r << f.lblPlayer1->BackColor() << f.lblPlayer2->BackColor();
    return r;
}

// An empty box becomes an underscore, so the position of a strike stays visible: one wrong Z gives
// "Z_______".
QString strikeCaptions(frmPellorin& f)
{
    QString s;
    for (int n = 1; n <= 8; ++n)
        s += f.lblStrike[n]->Caption().isEmpty() ? QStringLiteral("_") : f.lblStrike[n]->Caption();
    return s;
}

// Which figure parts are shown, as a word: head, face, knot, body, arms,
// legs, mouth, strokes, stool.
QString shownParts(frmPellorin& f)
{
    QStringList on;
    const std::pair<const char*, QWidget*> parts[] = {
        {"prt1", f.prt1}, {"prt7", f.prt7}, {"LnSoga2", f.LnSoga2}, {"prt2", f.prt2}, {"prt3", f.prt3},
        {"prt4", f.prt4}, {"prt5", f.prt5}, {"prt6", f.prt6}, {"prt9", f.prt9}, {"Line4", f.Line4},
        {"Line5", f.Line5}, {"Line6", f.Line6}, {"prt8", f.prt8}};
    for (const auto& [name, w] : parts)
        if (!w->isHidden())
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}
} // namespace

class TestPlayGuess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        setPlayers(1);
    }

    void designOfTheStrikeRow()
    {
        frmPellorin& f = frmPellorin::instance();
        const QStringList tips = {" Primer Error ", " Segundo Error ", " Tercer Error ", " Cuarto Error ",
                                  " Quinto Error ", " Sexto Error ", " Séptimo Error ", " Octavo Error "};
        for (int n = 1; n <= 8; ++n) {
            Label* box = f.lblStrike[n];
            // The boxes are 735 wide but stand 720 apart, so neighbours share 15 units: box 1 ends
            // at 855 and box 2 begins at 840.
            QCOMPARE(box->Left(), 120 + 720 * (n - 1));
            QCOMPARE(box->Top(), 120);
            QCOMPARE(box->Width(), 735);
            QCOMPARE(box->Height(), 495);
            QCOMPARE(box->ToolTipText(), tips[n - 1]);
            // The window's load starts a new game, which colours the boxes.
            QCOMPARE(box->BackColor(), kBlue);
            QCOMPARE(box->ForeColor(), kWhite);
            QVERIFY(box->Caption().isEmpty());
        }
        QCOMPARE(f.Shape8->Left(), 120 + 720 * 7);
        QVERIFY2(f.Shape3->geometry() == f.lblStrike[3]->geometry(), "each frame lies on its box");
        // Qt paints sibling widgets in the order of the parent's child list, so the later index is
        // the one on top.
        QVERIFY2(f.Shape3->parentWidget()->children().indexOf(f.Shape3) >
                     f.Shape3->parentWidget()->children().indexOf(f.lblStrike[3]),
                 "the frame is drawn above its box");
        QCOMPARE(f.tmrStrike->Interval(), 400);
        QVERIFY(!f.tmrStrike->Enabled());
        // A second reset, on a window that has just been through one, must leave the colours as
        // they are.
        f.BotonNuevo();
        QCOMPARE(f.lblStrike[5]->BackColor(), kBlue);
    }

    // A character in three cells: three cells shown, one character played,
    // one key hidden, sound 6, green lights for 400 ms, the turn passes.
    void rightCharacterInThreeCells()
    {
        // More than one player is needed to see the turn pass, here from 1 to 2.
        setPlayers(3);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("BANANA SPLIT"));
        play(QStringLiteral("A"));
        int shown = 0;
        for (int i = 1; i <= 42; ++i)
            shown += f.lblLetter[i]->Visible();
        QCOMPARE(shown, 3);
        QVERIFY(f.lblLetter[2]->Visible() && f.lblLetter[4]->Visible() && f.lblLetter[6]->Visible());
        // This counter goes by cells, not by characters: one A uncovers cells 2, 4 and 6 and adds
        // 3, while txtAlfa gains a single letter.
        QCOMPARE(f.LetrasDescubiertas, 3);
        QCOMPARE(f.txtAlfa->Caption(), QStringLiteral("A"));
        QVERIFY(!f.cmd[1]->Visible());
        QVERIFY(f.cmd[2]->Visible());
        QCOMPARE(Var.SonidoPendiente, 6);
        // Parentheses build a list of ten equal colours, one for each light returned by
        // lightBacks().
        QCOMPARE(lightBacks(f), QList<QColor>(10, QColor(0, 192, 0)));
        QVERIFY(f.tmrStrike->Enabled());
        QCOMPARE(Var.JugadorTurno, 2);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 2"));
        QCOMPARE(strikeCaptions(f), QStringLiteral("________"));

        Clock::Advance(399);
        QCOMPARE(f.lblStrike[1]->BackColor(), QColor(0, 192, 0));
        Clock::Advance(1);
        QCOMPARE(lightBacks(f), QList<QColor>(10, kBlue));
        QVERIFY(!f.tmrStrike->Enabled());
    }

    // A character played before only flashes the lights yellow.
    void repeatedCharacter()
    {
        setPlayers(3);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("BANANA"));
        play(QStringLiteral("Z"));
        // Lets the red flash of the first Z run out, so that the yellow below can come from the
        // repeat alone. That first Z was a strike and passed the turn to player 2.
        Clock::Advance(400);
        QCOMPARE(Var.JugadorTurno, 2);
        // Cleared so that a sound requested by the repeated character would show.
        Var.SonidoPendiente = 0;

        play(QStringLiteral("Z"));
        QCOMPARE(lightBacks(f), QList<QColor>(10, QColor(255, 255, 0)));
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(f.lblStrike[n]->ForeColor(), kBlack);
        QCOMPARE(f.lblPlayer1->ForeColor(), kBlack);
        // The second player label keeps its white text on yellow, unlike the strike boxes and the
        // first label.
        QCOMPARE(f.lblPlayer2->ForeColor(), kWhite);
        QCOMPARE(Var.SonidoPendiente, 0);
        QCOMPARE(strikeCaptions(f), QStringLiteral("Z_______"));
        QCOMPARE(f.Errores, 1);
        QCOMPARE(f.txtAlfa->Caption(), QStringLiteral("Z"));
        QCOMPARE(Var.JugadorTurno, 2);
        // The flag is down again once the guess has been dealt with, so the next character is not
        // taken for a repeat.
        QVERIFY(!f.LetraRepetida);
        QVERIFY(f.tmrStrike->Enabled());

        Clock::Advance(400);
        QCOMPARE(lightBacks(f), QList<QColor>(10, kBlue));
        QCOMPARE(f.lblStrike[1]->ForeColor(), kWhite);
        QCOMPARE(f.lblPlayer1->ForeColor(), kWhite);
        QCOMPARE(f.lblPlayer2->ForeColor(), kWhite);
    }

    // The pending sound of every path of a guess, and whether the sound timer starts.
    void pendingSoundByPath_data()
    {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("before");   // characters played before the one under test
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QColor>("lights");
        QTest::newRow("right, not complete") << "ABA" << "" << "A" << 6 << QColor(0, 192, 0);
        QTest::newRow("right, completes") << "ABA" << "A" << "B" << 5 << QColor(0, 192, 0);
        QTest::newRow("wrong, 1st") << "ABA" << "" << "Z" << 4 << QColor(255, 0, 0);
        QTest::newRow("wrong, 6th") << "ABA" << "CDEFG" << "H" << 4 << QColor(255, 0, 0);
        QTest::newRow("wrong, 7th") << "ABA" << "CDEFGH" << "I" << 1 << QColor(255, 0, 0);
        QTest::newRow("wrong, 8th") << "ABA" << "CDEFGHI" << "J" << 3 << QColor(255, 0, 0);
        QTest::newRow("repeated") << "ABA" << "Z" << "Z" << -1 << QColor(255, 255, 0);
    }
    void pendingSoundByPath()
    {
        QFETCH(QString, frase);
        QFETCH(QString, before);
        QFETCH(QString, guess);
        QFETCH(int, sound);
        QFETCH(QColor, lights);
        // Both settings run the same guess: the pending sound must be set even with sounds off,
        // and the setting decides just whether the timer starts.
        for (bool sounds : {false, true}) {
            testsupport::resetProgram();
            setPlayers(1);
            Var.ConfSonidos = sounds;
            frmPellorin& f = openWindow();
            startGame(frase);
            playAll(before);
            Clock::Advance(400);
            // An earlier guess may have left the timer running, which would make the check after
            // the guess pass for the wrong reason.
            f.tmrSound->SetEnabled(false);
            Var.SonidoPendiente = -1;   // "not set" shows as this marker

            play(guess);
            QCOMPARE(Var.SonidoPendiente, sound);
            QCOMPARE(f.tmrSound->Enabled(), sounds && sound != -1);
            QCOMPARE(lightBacks(f), QList<QColor>(10, lights));
        }
    }

    // Strike count 0..8 and the parts of the figure that are shown.
    void stagesOfTheFigure_data()
    {
        QTest::addColumn<int>("strikes");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("face");
        // These three parts appear together with the first strike and stay up to the eighth.
        const QString head = QStringLiteral("prt1 prt7 LnSoga2");
        QTest::newRow("0") << 0 << "prt8" << "- -";
        QTest::newRow("1") << 1 << head + " prt8" << "- -";
        QTest::newRow("2") << 2 << head + " prt2 prt8" << "- -";
        QTest::newRow("3") << 3 << head + " prt2 prt3 prt8" << "- -";
        QTest::newRow("4") << 4 << head + " prt2 prt3 prt4 prt8" << "- -";
        QTest::newRow("5") << 5 << head + " prt2 prt3 prt4 prt5 prt8" << "- -";
        QTest::newRow("6") << 6 << head + " prt2 prt3 prt4 prt5 prt6 prt8" << "- -";
        QTest::newRow("7") << 7 << head + " prt2 prt3 prt4 prt5 prt6 prt9 Line4 Line5 Line6 prt8" << "o o";
        // The last strike also takes parts away: prt9, the three lines shown at the seventh strike
        // and prt8, which had been there from the start.
        QTest::newRow("8") << 8 << head + " prt2 prt3 prt4 prt5 prt6" << "x x";
    }
    void stagesOfTheFigure()
    {
        QFETCH(int, strikes);
        QFETCH(QString, parts);
        QFETCH(QString, face);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("HOLA"));
        // The digits do not occur in "HOLA", so each one is a strike and the length of the prefix
        // is the number of strikes.
        playAll(QStringLiteral("12345678").left(strikes));
        QCOMPARE(f.Errores, strikes);
        QCOMPARE(shownParts(f), parts);
        QCOMPARE(f.prt7->Caption(), face);
        QVERIFY(f.LnSoga1->Visible());
        QCOMPARE(Var.JuegoTerminado, strikes == 8);
        // The loss moves the figure down by 120 units, from 1440 to 1560; up to seven strikes it
        // stays in place.
        QCOMPARE(f.prt1->Top(), strikes == 8 ? 1560 : 1440);
    }

    // The figure's controls overlap in this order, topmost first; the open
    // mouth shows the program's picture when there is one.
    void drawingOrderOfTheFigure()
    {
        frmPellorin& f = frmPellorin::instance();
        const QList<QWidget*> topmostFirst = {
            f.lblMono, f.prt9, f.Plataforma, f.Shape12, f.Shape16, f.prt8, f.prt7, f.Line4,
            f.Line6, f.Line5, f.prt1, f.LnSoga2, f.prt3, f.prt4, f.prt2, f.prt6,
            f.prt5, f.LnSoga1, f.Palo2, f.Palo1, f.lnPalo1, f.Line7, f.Line9};
        const QObjectList stack = f.Client()->children();   // bottom first
        // Comparing neighbours is enough, since the order of the whole list follows from its
        // pairs.
        for (int i = 1; i < topmostFirst.size(); ++i)
            QVERIFY2(stack.indexOf(topmostFirst[i - 1]) > stack.indexOf(topmostFirst[i]),
                     qPrintable(topmostFirst[i - 1]->objectName() + " above " + topmostFirst[i]->objectName()));
        QCOMPARE(f.prt1->ShapeKind(), int(Shape::Circle));
        QCOMPARE(QList<int>({f.prt9->Left(), f.prt9->Top(), f.prt9->Width(), f.prt9->Height()}),
                 QList<int>({1560, 1800, 480, 480}));
        // Written as a comparison so that it holds both with and without the image among the
        // resources.
        QCOMPARE(!f.prt9->Picture().isNull(), QFile::exists(QStringLiteral(":/images/mouth.png")));
        QCOMPARE(f.lblMono->ToolTipText(), QStringLiteral(" El Ahorcado "));
        QVERIFY(!f.lblMono->Opaque());
    }

    // The eighth strike loses the game and still passes the turn.
    void eighthStrikeLosesAndPassesTheTurn()
    {
        setPlayers(3);
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("CASA"));
        playAll(QStringLiteral("1234567"));
        // Each strike passes the turn to the next of three players, so seven of them lead from
        // player 1 round to player 2, and the eighth to player 3.
        QCOMPARE(Var.JugadorTurno, 1 + 7 % 3);
        QCOMPARE(strikeCaptions(f), QStringLiteral("1234567_"));
        QCOMPARE(Var.SonidoPendiente, 1);
        play(QStringLiteral("8"));
        QCOMPARE(strikeCaptions(f), QStringLiteral("12345678"));
        QCOMPARE(f.Errores, 8);
        QCOMPARE(Var.SonidoPendiente, 3);
        QVERIFY(Var.JuegoTerminado);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(Var.JugadorTurno, 1 + 8 % 3);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 3"));
        QCOMPARE(lightBacks(f), QList<QColor>(10, QColor(255, 0, 0)));
        // An ordinary strike leaves this timer running to put the blue back. After the loss it is
        // off, so the lights must still be red a second later.
        QVERIFY(!f.tmrStrike->Enabled());
        Clock::Advance(1000);
        QCOMPARE(lightBacks(f), QList<QColor>(10, QColor(255, 0, 0)));

        // Nothing more is taken once the game is over.
        play(QStringLiteral("C"));
        QVERIFY(!f.lblLetter[1]->Visible());
        QCOMPARE(Var.JugadorTurno, 3);
    }

    // The phrase takes 11 cells: L, O, S in 1 to 3, the digit in 5, O, S, O, S in 8 to 11, and
    // blanks in 4, 6 and 7.
    void digitsAreGuessedBlankCellsNever()
    {
        frmPellorin& f = openWindow();
        startGame(QStringLiteral("LOS 3  OSOS"));
        play(QStringLiteral("3"));
        QVERIFY(f.lblLetter[5]->Visible());
        // Key 30 carries the 3, and like a letter key it disappears once played.
        QVERIFY(!f.cmd[30]->Visible());
        QCOMPARE(f.LetrasDescubiertas, 1);
        playAll(QStringLiteral("LOS"));
        // The digit gives 1, L gives 1, O gives 3 and S gives 3, together 8. That wins the game
        // although three of the 11 cells stay covered.
        QCOMPARE(f.LetrasDescubiertas, 8);
        QVERIFY(Var.JuegoTerminado);
        QVERIFY2(!f.lblLetter[4]->Visible() && !f.lblLetter[6]->Visible() && !f.lblLetter[7]->Visible(),
                 "blank cells are never revealed");
    }
};

QTEST_MAIN(TestPlayGuess)
#include "test_play_guess.moc"
