// The board: laying a phrase onto the 42 cells, the answer text, the time
// limit it starts and the on-screen keys that follow the characters played.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/twips.h"
#include "support/testsupport.h"

// Drives the game window through its global state and reads the outcome back from its controls.
// Most cases go through lay(), which loads the window, stores the phrase and its letter count in
// Var, then calls FraseTablero to fill the cells and start the timers. Options such as the time
// mode or the sounds go into Var before that call, since laying the phrase acts on them. Window
// and Var are shared by the cases, so init() resets the program ahead of each one.
class TestBoard : public QObject {
    Q_OBJECT

    static int letterCells(const QString& frase)
    {
        // Only the plain space is left out, so digits and Ñ count as letters: "CHILES EN
        // NOGADA" has 20 characters and 6 spaces, giving 14.
        return frase.size() - frase.count(QLatin1Char(' '));
    }

    // Lays a phrase as the phrase windows do before they call FraseTablero.
    static frmPellorin& lay(const QString& frase)
    {
        // The window's load starts a new game: load it before the phrase is
        // set. With no settings file it would switch the sounds on: keep them
        // as the test set them.
        const bool sonidos = Var.ConfSonidos;
        Var.ConfSonidos = true;
        frmPellorin& f = frmPellorin::instance();
        Var.ConfSonidos = sonidos;
        Var.FraseSecreta = frase;
        Var.FraseLetras = letterCells(frase);
        FraseTablero();
        return f;
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Qt Test runs this before every test function and again before every data row, so no row
    // inherits the options or the phrase of the one before.
    void init() { testsupport::resetProgram(); }

    void cellGeometry()
    {
        frmPellorin& f = frmPellorin::instance();
        QCOMPARE(f.lblLetter[1]->Left(), 3000);
        QCOMPARE(f.lblLetter[1]->Top(), 1410);
        // A row holds 14 cells at a pitch of 600 twips, so cell 14 sits 13 steps from the left
        // edge, at 10800. Cell 15 wraps back to 3000, one row (720) lower.
        QCOMPARE(f.lblLetter[14]->Left(), 3000 + 600 * 13);
        QCOMPARE(f.lblLetter[15]->Left(), 3000);
        QCOMPARE(f.lblLetter[15]->Top(), 1410 + 720);
        QCOMPARE(f.lblLetter[42]->Top(), 1410 + 1440);
        QCOMPARE(f.lblLetter[42]->Width(), 495);
        QCOMPARE(f.lnLetter[20]->Y1(), f.lblLetter[20]->Top() + 480);
        QCOMPARE(f.lnLetter[20]->X2(), f.lblLetter[20]->Left() + 480);
        // Pixels follow the twips at the screen's logical resolution.
        QCOMPARE(f.lblLetter[2]->geometry().x(), twips::toPx(3600));
        for (int i = 1; i <= 42; ++i) {
            QVERIFY(!f.lblLetter[i]->Visible());
            QVERIFY(!f.lnLetter[i]->Visible());
        }
    }

    void bankPhraseWithRunOfSpaces()
    {
        // One cell per character, spaces included: CHILES takes cells 1-6, EN 8-9, and the run of
        // five spaces 10-14, so NOGADA begins at cell 15, the first of the second row.
        const QString frase = QStringLiteral("CHILES EN     NOGADA");
        frmPellorin& f = lay(frase);
        QCOMPARE(Var.FraseLetras, 14);
        QString shape;
        for (int i = 1; i <= 20; ++i)
            shape += f.lnLetter[i]->Visible() ? QLatin1Char('x') : QLatin1Char('.');
        QCOMPARE(shape, QStringLiteral("xxxxxx.xx.....xxxxxx"));
        QCOMPARE(f.lblLetter[15]->Caption(), QStringLiteral("N"));
        QCOMPARE(f.lblRe2->Caption(), QStringLiteral("CHILES EN NOGADA"));
        int underlines = 0;
        for (int i = 1; i <= 42; ++i) {
            // The bool adds 0 or 1. Counting over 42 cells also catches an underline beyond cell
            // 20, which the shape string does not cover.
            underlines += f.lnLetter[i]->Visible();
            QVERIFY2(!f.lblLetter[i]->Visible(), "letters stay hidden until guessed");
        }
        QCOMPARE(underlines, Var.FraseLetras);
        QCOMPARE(Var.SonidoPendiente, 2);
        QCOMPARE(Var.AlturaInicio, long(f.Height()));
    }

    void answerTextKeepsOneSpaceOfEachRun_data()
    {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("respuesta");
        // A run at either end shrinks to one space and is not trimmed away, so three trailing
        // spaces leave one.
        QTest::newRow("trailing") << QStringLiteral("HOLA   ") << QStringLiteral("HOLA ");
        QTest::newRow("leading") << QStringLiteral("  HOLA") << QStringLiteral(" HOLA");
        QTest::newRow("inner") << QStringLiteral("A  B C") << QStringLiteral("A B C");
        QTest::newRow("ñ") << QStringLiteral("AÑO  7") << QStringLiteral("AÑO 7");
    }
    void answerTextKeepsOneSpaceOfEachRun()
    {
        QFETCH(QString, frase);
        QFETCH(QString, respuesta);
        QCOMPARE(lay(frase).lblRe2->Caption(), respuesta);
    }

    void indexOfTheGameIsRemembered()
    {
        Var.FraseIndice = 7;
        lay(QStringLiteral("UNO"));
        QCOMPARE(Var.FraseIndiceAnterior, 7);
    }

    void timeLimit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("varios");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("seconds");
        // The phrase has 14 letter cells: 140 equals ten seconds for each and 70 equals five.
        // Counting its 20 characters would give other figures.
        QTest::newRow("normal") << 1 << false << true << QStringLiteral("140");
        QTest::newRow("hard") << 2 << false << true << QStringLiteral("70");
        QTest::newRow("off") << 0 << false << false << QStringLiteral("0");
        // Several players override the mode: it is 1 here as in the first row, yet no limit
        // starts.
        QTest::newRow("players") << 1 << true << false << QStringLiteral("0");
    }
    void timeLimit()
    {
        QFETCH(int, mode);
        QFETCH(bool, varios);
        QFETCH(bool, shown);
        QFETCH(QString, seconds);
        Var.ConfContratiempo = mode;
        Var.VariosJugadores = varios;
        frmPellorin& f = lay(QStringLiteral("CHILES EN     NOGADA"));
        QCOMPARE(f.lblTime->Visible(), shown);
        QCOMPARE(f.tmrOver->Enabled(), shown);
        QCOMPARE(f.lblTime->Caption(), seconds);
    }

    void soundsDecideWhatStarts()
    {
        Var.ConfSonidos = true;
        frmPellorin& f = lay(QStringLiteral("UNO"));
        QVERIFY(f.tmrSound->Enabled());
        QVERIFY(!f.tmrOpen->Enabled());
        // init() does not run between two halves of one function, so the timers and flags of the
        // first half are cleared here by hand.
        testsupport::resetProgram();
        Var.ConfSonidos = false;
        frmPellorin& g = lay(QStringLiteral("UNO"));
        QVERIFY(!g.tmrSound->Enabled());
        QVERIFY(g.tmrOpen->Enabled());
    }

    void shorterPhraseLeavesOldCellsUnderlineless()
    {
        frmPellorin& f = lay(QStringLiteral("ABCDEFGHIJ"));
        // Hiding the ten underlines first means that one visible afterwards was drawn for "XY".
        // Cell 5 still holds its old "E", so laying a phrase leaves cells past its end as they
        // were.
        for (int i = 1; i <= 42; ++i)
            f.lnLetter[i]->SetVisible(false);
        lay(QStringLiteral("XY"));
        QCOMPARE(f.lblLetter[5]->Caption(), QStringLiteral("E"));
        QVERIFY(!f.lnLetter[5]->Visible());
        QVERIFY(f.lnLetter[2]->Visible());
    }

    void keysFollowTheCharactersPlayed()
    {
        frmPellorin& f = frmPellorin::instance();
        TecladoReset();
        for (int i = 1; i <= 37; ++i)
            QVERIFY(f.cmd[i]->Visible());
        // These characters are played on keys 1, 34 and 15, which must vanish while the other 34
        // stay. Ñ sits between N and O, which puts Z at 27, and the digits end with 0 at key 37.
        f.txtAlfa->SetCaption(QStringLiteral("A7Ñ"));
        TecladoReset();
        for (int i = 1; i <= 37; ++i)
            QCOMPARE(f.cmd[i]->Visible(), i != 1 && i != 34 && i != 15);
        QCOMPARE(f.cmd[34]->Caption(), QStringLiteral("7"));
        QCOMPARE(f.cmd[15]->Caption(), QStringLiteral("Ñ"));
        QCOMPARE(f.cmd[37]->Caption(), QStringLiteral("0"));
        QCOMPARE(f.cmd[27]->Caption(), QStringLiteral("Z"));
    }
};

// The generated moc code is included below because the Q_OBJECT class is declared in this .cpp;
// without it the program would not link.
QTEST_MAIN(TestBoard)
#include "test_board.moc"
