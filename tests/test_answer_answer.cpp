// The whole-phrase answer box: what it lets through as typed, what its OK
// refuses, the question, right and wrong answers with the bonus rule, and a
// box that outlives its game.

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "support/testsupport.h"

namespace {

const QString kQuestion = QStringLiteral("¿Está seguro?, morirá si se equivoca.");
const QString kRefused =
    QStringLiteral("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.");

// One character as the keyboard sends it; characters made with a dead key
// ("á") arrive as an input-method commit with no key press.
void typeChar(QWidget* w, QChar c)
{
    // Both cases share one key code, while the event's text keeps the case typed: "b" is sent as
    // Key_A + 1, which is Key_B, with the text "b".
    const char16_t u = c.toUpper().unicode();
    int key = 0;
    if (u >= u'A' && u <= u'Z') key = Qt::Key_A + (u - u'A');
    else if (u >= u'0' && u <= u'9') key = Qt::Key_0 + (u - u'0');
    else if (u == u'Ñ') key = Qt::Key_Ntilde;
    else if (u == u' ') key = Qt::Key_Space;
    else if (u == u'?') key = Qt::Key_Question;
    else if (u == u'!') key = Qt::Key_Exclam;
    else if (u == u'\b') key = Qt::Key_Backspace;
    // Zero means that the character has no key in the table above, as with "á"; it then goes in as
    // a commit below.
    if (key) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), QString(c), Qt::NoModifier);
        return;
    }
    QInputMethodEvent e;
    e.setCommitString(QString(c));
    QApplication::sendEvent(w, &e);
}

void type(QWidget* w, const QString& s)
{
    for (QChar c : s)
        typeChar(w, c);
}

void enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Counts what is not a space, so the length of a run of spaces makes no difference: "CHILES EN
// NOGADA" gives 16 - 2 = 14, and with five spaces before the last word 20 - 6 = 14.
int letterCells(const QString& frase)
{
    return frase.size() - frase.count(QLatin1Char(' '));
}

} // namespace

// Types into the real answer box and reads the result back from the window's fields, the shared
// Var and the log of message boxes. game() lays a board with the box open; the cases about the
// untouched window do without it. Sounds are checked through Var.SonidoPendiente and the state of
// tmrSound, not by listening for a player. init() resets the program before each case, so the
// cases do not depend on their order.
class TestAnswerBox : public QObject {
    Q_OBJECT

    // A running game of this phrase, the window shown and active, the
    // answer box open.
    static frmPellorin& game(const QString& frase)
    {
        // With sounds on, a wrong answer can be seen to start tmrSound; the case for silence turns
        // them off again afterwards.
        Var.ConfSonidos = true;
        // The window's load starts a new game: load it before the phrase is set.
        frmPellorin& f = frmPellorin::instance();
        Var.FraseSecreta = frase;
        Var.FraseLetras = letterCells(frase);
        // The window object outlives its loads: start from a new game's values.
        f.Errores = 0;
        f.LetrasDescubiertas = 0;
        f.BonoPendiente = false;
        if (!testsupport::showActive(f))
            qWarning("game window not active");
        FraseTablero();
        // Clears any sound that the set-up left due, so that a number found later comes from the
        // answer itself.
        f.tmrSound->SetEnabled(false);
        Var.SonidoPendiente = 0;
        // Comes last, when the phrase and its cells are in place.
        f.BotonRespuesta();
        return f;
    }

    // Counts the letters revealed, not the cells in use. The labels are read from index 1 to 42,
    // and Visible() adds 1 or 0 for each.
    static int cellsShown(frmPellorin& f)
    {
        int n = 0;
        for (int i = 1; i <= 42; ++i)
            n += f.lblLetter[i]->Visible();
        return n;
    }

    // A closed box shows in three places, and all must agree: the frame is hidden, the text is
    // empty and key 39 reads "Escribir" again, where an open box has "Cancelar".
    static bool boxClosed(frmPellorin& f)
    {
        return !f.frmeAnswer->Visible() && f.txtWord->Text().isEmpty() &&
               f.cmd[39]->Caption() == QStringLiteral("Escribir");
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    // Reads the box as the load leaves it, before BotonRespuesta() has opened it. The text limit
    // of 42 equals the highest cell index that cellsShown() reads.
    void design()
    {
        frmPellorin& f = frmPellorin::instance();
        QVERIFY(!f.frmeAnswer->Visible());
        QCOMPARE(f.frmeAnswer->Left(), 3000);
        QCOMPARE(f.frmeAnswer->Top(), 840);
        QCOMPARE(f.txtWord->MaxLength(), 42);
        QCOMPARE(f.txtWord->ToolTipText(), QStringLiteral(" Introduzca Frase a Adivinar "));
        QVERIFY(!f.cmdOk->Visible());
        // Hidden but enabled: Qt ignores click() on a disabled button, and a later case presses
        // this one that way.
        QVERIFY(f.cmdOk->isEnabled());
        // The box lies over the answer line shown after a loss.
        QVERIFY(f.frmeAnswer->geometry().intersects(f.lblRe1->geometry()));
    }

    // The "!" works as a cancel key. It empties and closes the box and gives up the focus, with no
    // question asked and no error counted for the unfinished text.
    void openAndCloseByBang()
    {
        frmPellorin& f = game(QStringLiteral("SOL"));
        QVERIFY(f.frmeAnswer->Visible());
        QCOMPARE(f.cmd[39]->Caption(), QStringLiteral("Cancelar"));
        QVERIFY(f.txtWord->hasFocus());

        type(f.txtWord, QStringLiteral("so!"));
        QVERIFY(boxClosed(f));
        QVERIFY(!f.txtWord->hasFocus());
        QCOMPARE(f.Errores, 0);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
    }

    // What typing leaves in the box, key by key.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case stays lower") << QStringLiteral("hola") << QStringLiteral("hola");
        QTest::newRow("digits and both ñ") << QStringLiteral("ñ1Ñ0") << QStringLiteral("ñ1Ñ0");
        // Whether a space is taken depends on what the box holds: it is dropped only while the box
        // is empty.
        QTest::newRow("space into empty box swallowed") << QStringLiteral(" a") << QStringLiteral("a");
        QTest::newRow("spaces anywhere after one character")
            << QStringLiteral("a  b ") << QStringLiteral("a  b ");
        QTest::newRow("question mark swallowed") << QStringLiteral("a?b") << QStringLiteral("ab");
        // typeChar() has no key for "á" and sends it as a commit; the box must drop it there too,
        // which leaves "c", "s" and "a".
        QTest::newRow("dead-key accent swallowed") << QStringLiteral("cása") << QStringLiteral("csa");
        // "a" goes in and the backspace takes it out, so the space meets an empty box again and is
        // dropped; only "b" remains.
        QTest::newRow("backspace, then the box is empty again")
            << QStringLiteral("a\b b") << QStringLiteral("b");
    }
    void keyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The phrase plays no part here, since Return is not pressed.
        frmPellorin& f = game(QStringLiteral("SOL"));
        type(f.txtWord, typed);
        QCOMPARE(f.txtWord->Text(), shown);
        QVERIFY(f.frmeAnswer->Visible());
    }

    // The editing keys edit the answer as in any text box; Delete comes as
    // the X server sends it, with the text DEL.
    void editingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("shown");
        // After "abcd" and two steps left the cursor stands between "b" and "c", so Delete takes
        // the "c" and leaves "abd".
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << QStringLiteral("abd");
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << QStringLiteral("abd");
        // Shift is not sent with the Delete. It tells the test to select "cd" with Shift+End
        // first, and the Delete then leaves "ab".
        QTest::newRow("Delete of a selection") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << QStringLiteral("ab");
    }
    void editingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, shown);
        frmPellorin& f = game(QStringLiteral("SOL"));
        type(f.txtWord, QStringLiteral("abcd"));
        QTest::keyClick(f.txtWord, Qt::Key_Left);
        QTest::keyClick(f.txtWord, Qt::Key_Left);
        if (mods & Qt::ShiftModifier)
            QTest::keyClick(f.txtWord, Qt::Key_End, Qt::ShiftModifier);
        // Only the keypad flag is passed on. The text 0x7f is neither letter, digit nor space, so
        // a filter that judged the key by its text alone would swallow it.
        QTest::sendKeyEvent(QTest::Click, f.txtWord, Qt::Key(key), QStringLiteral("\x7f"),
                            Qt::KeyboardModifiers(mods & Qt::KeypadModifier));
        QCOMPARE(f.txtWord->Text(), shown);
        QVERIFY(f.frmeAnswer->Visible());
        QCOMPARE(f.Errores, 0);
    }

    // Pasted characters pass the filter; the OK refuses them and the game goes on.
    void pastedSymbolRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("accent") << QStringLiteral("sól") << QStringLiteral("SÓL");
        QTest::newRow("sign") << QStringLiteral("sol?") << QStringLiteral("SOL?");
        // Full Unicode upper-casing turns "ß" into "SS", which would make the text four characters
        // long; the box must keep the "ß" and stay at three.
        QTest::newRow("sharp s stays one character") << QStringLiteral("soß") << QStringLiteral("SOß");
    }
    void pastedSymbolRefused()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        frmPellorin& f = game(QStringLiteral("SOL"));
        QApplication::clipboard()->setText(pasted);
        f.txtWord->paste();
        QCOMPARE(f.txtWord->Text(), pasted);
        enter(f.txtWord);

        const auto& shownBoxes = testsupport::msgBoxes().shown;
        QCOMPARE(shownBoxes.size(), 1);
        QCOMPARE(shownBoxes[0].prompt, kRefused);
        QCOMPARE(shownBoxes[0].style, int(vbOKOnly | vbExclamation));
        // The refused text stays in the box for correction, but in capitals.
        QCOMPARE(f.txtWord->Text(), shown);
        QVERIFY(f.frmeAnswer->Visible());
        QCOMPARE(f.Errores, 0);
        QVERIFY(!Var.JuegoTerminado);
        // A refusal leaves no sound due, whereas a wrong answer leaves number 3.
        QCOMPARE(Var.SonidoPendiente, 0);
    }

    // The answer text of a bank phrase has one space where the board has a run.
    void judged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("lower case") << QStringLiteral("chiles en nogada") << true;
        QTest::newRow("upper case") << QStringLiteral("CHILES EN NOGADA") << true;
        // Spaces are compared exactly. One too many in the middle or at the end is wrong, and so
        // is the board's own run of five.
        QTest::newRow("two spaces") << QStringLiteral("CHILES EN  NOGADA") << false;
        QTest::newRow("trailing space") << QStringLiteral("CHILES EN NOGADA ") << false;
        QTest::newRow("spaces as on the board") << QStringLiteral("CHILES EN     NOGADA") << false;
        // An empty answer is not turned away like a symbol: the question is asked and the answer
        // judged wrong.
        QTest::newRow("empty box") << QString() << false;
    }
    void judged()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        frmPellorin& f = game(QStringLiteral("CHILES EN     NOGADA"));
        Var.JugadorTurno = 1;
        type(f.txtWord, typed);
        // No answer is queued, so the message box responder replies vbYes to the question and the
        // text is judged.
        enter(f.txtWord);

        const auto& shownBoxes = testsupport::msgBoxes().shown;
        QCOMPARE(shownBoxes.size(), 1);
        QCOMPARE(shownBoxes[0].prompt, kQuestion);
        QCOMPARE(shownBoxes[0].style, int(vbYesNo | vbQuestion));
        QVERIFY(boxClosed(f));
        if (right) {
            // 6 + 2 + 6 letters. None was revealed before the answer, so the bonus is due as well.
            QCOMPARE(f.LetrasDescubiertas, 14);
            QCOMPARE(cellsShown(f), 14);
            QCOMPARE(f.Errores, 0);
            QVERIFY(f.BonoPendiente);
        } else {
            // One wrong answer takes the errors from 0 straight to 8, and the loop below expects a
            // mark in the strike labels that exist.
            QCOMPARE(f.Errores, 8);
            QCOMPARE(cellsShown(f), 0);
            QCOMPARE(Var.SonidoPendiente, 3);
            QVERIFY(f.tmrSound->Enabled());
            QVERIFY(!f.BonoPendiente);
            QCOMPARE(Var.JugadorTurno, 1); // a wrong answer keeps the turn
            for (int n = 1; n <= 8; ++n)
                if (f.lblStrike[n])
                    QVERIFY(!f.lblStrike[n]->Caption().isEmpty());
        }
    }

    // With sounds off, number 3 is still noted as pending, but the timer that would deal with it
    // is not started.
    void wrongAnswerWithSoundsOff()
    {
        frmPellorin& f = game(QStringLiteral("SOL"));
        // Has to follow game(), which turns the sounds on.
        Var.ConfSonidos = false;
        type(f.txtWord, QStringLiteral("SAL"));
        enter(f.txtWord);
        QCOMPARE(Var.SonidoPendiente, 3);
        QVERIFY(!f.tmrSound->Enabled());
        QCOMPARE(f.Errores, 8);
    }

    // Bonus when fewer than half the cells were revealed.
    void bonus_data()
    {
        QTest::addColumn<QString>("frase");
        QTest::addColumn<int>("revealed");
        QTest::addColumn<bool>("bonus");
        QTest::newRow("0 of 7") << QStringLiteral("PELOTAS") << 0 << true;
        // Half of 7 is 3.5, so 3 cells still earn the bonus and 4 do not. A half rounded down to 3
        // would wrongly refuse this row. The tie, 7 of 14, earns none.
        QTest::newRow("3 of 7") << QStringLiteral("PELOTAS") << 3 << true;
        QTest::newRow("4 of 7") << QStringLiteral("PELOTAS") << 4 << false;
        QTest::newRow("7 of 14, exactly half") << QStringLiteral("CHILES EN NOGADA") << 7 << false;
    }
    void bonus()
    {
        QFETCH(QString, frase);
        QFETCH(int, revealed);
        QFETCH(bool, bonus);
        frmPellorin& f = game(frase);
        // The state earlier guesses and two strikes left.
        int shown = 0;
        // Reveals the first cells in use until the row's number is reached. An index whose line is
        // hidden holds no letter of the phrase; it is passed over and does not count.
        for (int i = 1; i <= 42 && shown < revealed; ++i)
            if (f.lnLetter[i]->Visible()) {
                f.lblLetter[i]->SetVisible(true);
                ++shown;
            }
        // Showing the labels by hand goes through no guess, so the counters are set by hand to
        // match.
        f.LetrasDescubiertas = revealed;
        f.Errores = 2;
        for (int n = 1; n <= 2; ++n)
            if (f.lblStrike[n]) f.lblStrike[n]->SetCaption(QStringLiteral("X"));

        // The caption of lblRe2 serves as the right answer, so the rows need no second spelling
        // with single spaces; it is typed in lower case because case does not count.
        type(f.txtWord, f.lblRe2->Caption().toLower());
        enter(f.txtWord);

        QCOMPARE(f.BonoPendiente, bonus);
        // The bonus does not touch the error count: it stays at 2 even when the captions of both
        // strike labels are cleared below.
        QCOMPARE(f.Errores, 2);
        QCOMPARE(f.LetrasDescubiertas, Var.FraseLetras);
        QCOMPARE(cellsShown(f), Var.FraseLetras);
        for (int n = 1; n <= 2; ++n)
            if (f.lblStrike[n])
                QCOMPARE(f.lblStrike[n]->Caption(), bonus ? QString() : QStringLiteral("X"));
    }

    // A No returns to the open box with the text in capitals and the cursor at its end. The "s"
    // typed next therefore completes "PELOTA", and the second question, with the queue now empty,
    // is answered Yes.
    void noKeepsTheTextForAnotherTry()
    {
        frmPellorin& f = game(QStringLiteral("PELOTAS"));
        testsupport::msgBoxes().answers = {vbNo};
        type(f.txtWord, QStringLiteral("pelota"));
        // Moved to the start on purpose: the 6 found afterwards then proves that the No put the
        // cursor behind the six letters.
        f.txtWord->SetSelStart(0);
        enter(f.txtWord);
        QCOMPARE(f.txtWord->Text(), QStringLiteral("PELOTA"));
        QVERIFY(f.frmeAnswer->Visible());
        QCOMPARE(f.txtWord->SelStart(), 6);
        QCOMPARE(f.Errores, 0);
        QCOMPARE(cellsShown(f), 0);

        type(f.txtWord, QStringLiteral("s"));
        enter(f.txtWord);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 2);
        QVERIFY(boxClosed(f));
        QCOMPARE(cellsShown(f), 7);
    }

    // A plain Qt text box would only select the word under the pointer; here both words and the
    // space between them go, and the box stays open.
    void doubleClickEmptiesTheBox()
    {
        frmPellorin& f = game(QStringLiteral("SOL"));
        type(f.txtWord, QStringLiteral("so lo"));
        QTest::mouseDClick(f.txtWord, Qt::LeftButton);
        QCOMPARE(f.txtWord->Text(), QString());
        QVERIFY(f.frmeAnswer->Visible());
    }

    // The time limit ended the game with the box open.
    void boxOutlivesItsGame()
    {
        frmPellorin& f = game(QStringLiteral("SOL"));
        type(f.txtWord, QStringLiteral("SAL"));
        Var.JuegoTerminado = true;

        // Once the game is over, Return does nothing at all: no question, no change to the text,
        // no error.
        enter(f.txtWord);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QCOMPARE(f.txtWord->Text(), QStringLiteral("SAL"));
        QVERIFY(f.frmeAnswer->Visible());
        QCOMPARE(f.Errores, 0);

        // The cancel key still works after the end, so the player can get rid of the box.
        type(f.txtWord, QStringLiteral("!"));
        QVERIFY(boxClosed(f));
    }

    // The hook ends the game between the question and its reply. The reply is still Yes and "SAL"
    // is wrong, yet no error is counted and no sound left due. Unlike a box whose game ended
    // before Return, this one closes.
    void gameEndsWhileTheQuestionIsOpen()
    {
        frmPellorin& f = game(QStringLiteral("SOL"));
        type(f.txtWord, QStringLiteral("SAL"));
        testsupport::msgBoxes().whileShown = [](const MsgBoxRequest&) { Var.JuegoTerminado = true; };
        enter(f.txtWord);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QVERIFY(boxClosed(f));
        QCOMPARE(f.Errores, 0);
        QCOMPARE(Var.SonidoPendiente, 0);
        QCOMPARE(cellsShown(f), 0);
    }

    // The window is loaded but no phrase was laid. During a game "sól" would bring up the refusal,
    // so an empty log shows that the OK stops before it checks the characters.
    void okDoesNothingBeforeAnyPhrase()
    {
        frmPellorin& f = frmPellorin::instance();
        f.BotonRespuesta();
        f.txtWord->SetText(QStringLiteral("sól"));
        f.cmdOk->click();
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QCOMPARE(f.txtWord->Text(), QStringLiteral("sól"));
    }
};

QTEST_MAIN(TestAnswerBox)
#include "test_answer_answer.moc"
