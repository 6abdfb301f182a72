// The main road through the program, driven as a person drives it: the
// splash window hands over to the menu; a solo game is won and another lost;
// back to the menu, three players share a typed phrase that is answered
// whole; "Reiniciar" runs the splash window again.

#include <QtTest>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

frmPellorin& game() { return frmPellorin::object(); }

// Lets the timers run for a while and the window system catch up, as the
// event loop does between a person's clicks (closed windows' controls and
// menus go away too).
void wait(int ms)
{
    for (int t = 0; t < ms; t += 10) {
        Clock::Advance(10);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QList<Form*> openWindows()
{
    QList<Form*> shown;
    for (Form* f : Form::LoadedForms())
        if (f->isVisible())
            shown.append(f);
    return shown;
}

// The control a typed key goes to: the focused one of the game window, or
// the window itself.
QWidget* keyTarget()
{
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == &game() ? w : static_cast<QWidget*>(&game());
}

void typeChar(QWidget* w, QChar c)
{
    const char16_t u = c.toUpper().unicode();
    int key = 0;
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        key = u;
    else if (u == u' ') key = Qt::Key_Space;
    else if (u == u'!') key = Qt::Key_Exclam;
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), QString(c), Qt::NoModifier);
}

void typeInto(QWidget* w, const QString& s)
{
    for (QChar c : s)
        typeChar(w, c);
}

// The index of the on-screen key that bears a letter or digit, found by its
// caption as a person finds it.
int keyOf(QChar c)
{
    frmPellorin& f = frmPellorin::object();
    for (int i = 1; i <= 37; ++i)
        if (f.cmd[i]->Caption() == QString(c))
            return i;
    return -1;
}

// Plays one character: every other one by its on-screen key, the rest typed.
void guess(QChar c, bool byMouse)
{
    if (byMouse || c == QChar(u'Ñ')) {
        const bool digit = c.isDigit();
        if (digit) // "123" opens the number bar over the letters
            wintest::mouseClick(game().cmd[38]);
        const int k = keyOf(c);
        QVERIFY2(game().cmd[k]->isVisible(), qPrintable(QStringLiteral("key %1 hidden").arg(c)));
        wintest::mouseClick(game().cmd[k]);
        if (digit) // and "x" closes it
            wintest::mouseClick(game().cmd[0]);
    } else {
        typeChar(keyTarget(), c);
    }
    wait(60);
}

QString distinctChars(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c != QLatin1Char(' ') && !out.contains(c))
            out.append(c);
    return out;
}

int cellsShown()
{
    int n = 0;
    for (int i = 1; i <= 42; ++i)
        if (game().lnLetter[i]->Visible() && game().lblLetter[i]->Visible())
            ++n;
    return n;
}

int cellsWithLetter()
{
    int n = 0;
    for (int i = 1; i <= 42; ++i)
        if (game().lnLetter[i]->Visible())
            ++n;
    return n;
}

QStringList strikes()
{
    QStringList s;
    for (int n = 1; n <= 8; ++n)
        s << game().lblStrike[n]->Caption();
    return s;
}

} // namespace

class TestMainRoad : public QObject {
    Q_OBJECT

    SilentSound sound;

    // The splash window shows, runs its animation and leaves the menu.
    frmMenu& runSplash()
    {
        frmInicio& s = frmInicio::instance();
        s.Show();
        [&] {
            QVERIFY(s.isVisible());
            QCOMPARE(s.lblWord->Caption(), QStringLiteral("PELLORIN"));
            QCOMPARE(openWindows(), QList<Form*>{&s});
        }();
        wait(1200);
        [&] {
            QVERIFY(s.IsLoaded());
            QVERIFY(!frmMenu::object().IsLoaded());
        }();
        wait(600);
        frmMenu& m = frmMenu::object();
        [&] {
            QVERIFY(!s.IsLoaded());
            QVERIFY(m.IsLoaded());
            QCOMPARE(openWindows(), QList<Form*>{&m});
            QCOMPARE(m.lblMenu->Caption(), QStringLiteral("¿Cuántos jugadores jugarán?"));
            QCOMPARE(m.lblLeyend->Caption(), QStringLiteral("BIENVENIDOS"));
        }();
        return m;
    }

    // A digit typed on the menu opens the game window and closes the menu.
    void chooseOnMenu(frmMenu& m, char digit)
    {
        QVERIFY(testsupport::showActive(m));
        QTest::keyClick(&m, digit);
        wait(20);
        QVERIFY(!m.IsLoaded());
        QVERIFY(game().IsLoaded());
        QCOMPARE(openWindows(), QList<Form*>{&game()});
        QCOMPARE(game().cmdGame->Caption(), QStringLiteral("JUGAR"));
        QVERIFY(!game().mnuMenuNew->Enabled());
    }

    // "JUGAR" disables the game window and opens the phrase window.
    template <class W>
    W& pressPlay()
    {
        wintest::mouseClick(game().cmdGame);
        wait(20);
        W& w = W::object();
        [&] {
            QVERIFY(w.IsLoaded());
            QVERIFY(w.isVisible());
            QVERIFY(!game().isEnabled());
        }();
        return w;
    }

    // After a phrase window's OK: the phrase on the board, the keyboard open.
    void checkGameStarted(const QString& theme)
    {
        frmPellorin& f = game();
        QVERIFY(f.isEnabled());
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("NUEVO JUEGO"));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO..."));
        QCOMPARE(f.lblTheme->Caption(), theme);
        QVERIFY(f.mnuMenuNew->Enabled());
        // The game window has the keyboard back: its game button holds the
        // focus, so typed letters reach the game.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmdGame));
        wait(1500); // start sound, then the keyboard opens
        QVERIFY(f.Frame1->isVisible());
        QCOMPARE(sound.LastId(), 102); // the start sound
        QCOMPARE(cellsWithLetter(), Var.FraseSecreta.size() - Var.FraseSecreta.count(QLatin1Char(' ')));
        QCOMPARE(cellsShown(), 0);
        QCOMPARE(strikes(), QStringList(8, QString()));
    }

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        testsupport::resetProgram();
    }

    void soloGamesThenThreePlayersThenRestart()
    {
        frmMenu& menu = runSplash();
        if (QTest::currentTestFailed()) return;

        // ---- "1": a solo game -------------------------------------------
        chooseOnMenu(menu, '1');
        if (QTest::currentTestFailed()) return;
        frmPellorin& f = game();
        QVERIFY(!Var.VariosJugadores);

        // ---- "JUGAR": the solo phrase window draws a bank phrase ----------
        frmWord2& w2 = pressPlay<frmWord2>();
        if (QTest::currentTestFailed()) return;
        QVERIFY(!w2.txtWord->Text().isEmpty());
        QCOMPARE(w2.txtWord->displayText(), QString(w2.txtWord->Text().size(), QLatin1Char('?')));
        const QString theme = w2.lblTheme->Caption();
        QCOMPARE(w2.Caption(), QStringLiteral("Tema: ") + theme);
        wintest::mouseClick(w2.cmdOk);
        wait(20);
        QVERIFY(!w2.IsLoaded());
        checkGameStarted(theme);
        if (QTest::currentTestFailed()) return;

        // ---- typing its letters wins --------------------------------------
        const QString phrase = Var.FraseSecreta;
        const QString letters = distinctChars(phrase);
        for (int i = 0; i < letters.size(); ++i) {
            guess(letters[i], i % 2 == 1);
            if (QTest::currentTestFailed()) return;
            if (i + 1 < letters.size())
                QCOMPARE(f.lblGame->Caption(), QStringLiteral("JUGANDO..."));
            QVERIFY(!f.cmd[keyOf(letters[i])]->isVisible()); // a played key goes
        }
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(cellsShown(), cellsWithLetter());
        QCOMPARE(strikes(), QStringList(8, QString()));
        QVERIFY(sound.Ids().contains(105)); // the win sound
        // The turn rule ran: the solo player keeps the bar.
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 1"));
        QCOMPARE(f.lblPlayer1->ToolTipText(), QStringLiteral(" Jugando solo "));
        // A letter after the end changes nothing.
        guess(QLatin1Char('Z'), false);
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));

        // ---- "NUEVO JUEGO" clears the board --------------------------------
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("NUEVO JUEGO"));
        wintest::mouseClick(f.cmdGame);
        wait(20);
        QCOMPARE(f.cmdGame->Caption(), QStringLiteral("JUGAR"));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QCOMPARE(cellsWithLetter(), 0);
        for (int k = 1; k <= 27; ++k)
            QVERIFY(f.cmd[k]->isVisible());

        // ---- a game lost by wrong letters ----------------------------------
        frmWord2& again = pressPlay<frmWord2>();
        if (QTest::currentTestFailed()) return;
        wintest::mouseClick(again.cmdOk);
        wait(20);
        checkGameStarted(Var.TemaTexto);
        if (QTest::currentTestFailed()) return;
        QString wrong;
        for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            if (!Var.FraseSecreta.contains(c) && wrong.size() < 8)
                wrong.append(c);
        QCOMPARE(wrong.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QVERIFY(!f.lblRe2->isVisible());
            guess(wrong[i], i % 2 == 0);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(f.lblStrike[i + 1]->Caption(), QString(wrong[i]));
        }
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡MUERTO!"));
        QVERIFY(f.lblRe1->isVisible());
        QVERIFY(f.lblRe2->isVisible());
        QCOMPARE(f.lblRe2->Caption(), Var.FraseSecreta.simplified());
        QVERIFY(f.prt1->isVisible());
        QVERIFY(f.prt6->isVisible());
        QCOMPARE(f.prt7->Caption(), QStringLiteral("x x"));
        QVERIFY(sound.Ids().contains(103)); // the loss sound

        // ---- "Volver al menú" ----------------------------------------------
        f.mnuMenuBack->Click();
        wait(20);
        QVERIFY(!f.IsLoaded());
        QVERIFY(msgBoxes().shown.isEmpty()); // closes without asking
        frmMenu& menu2 = frmMenu::object();
        QCOMPARE(openWindows(), QList<Form*>{&menu2});
        QVERIFY(!Var.SalidaPorMenu);

        // ---- "3": three players, a typed phrase ----------------------------
        chooseOnMenu(menu2, '3');
        if (QTest::currentTestFailed()) return;
        QVERIFY(Var.VariosJugadores);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 1"));
        frmWord1& w1 = pressPlay<frmWord1>();
        if (QTest::currentTestFailed()) return;
        // The window opens in the mode a phrase window last used: "AL AZAR".
        QVERIFY(w1.Option2->isChecked());
        wintest::mouseClick(w1.Option1); // "LIBRE": the writer types
        wait(20);
        QVERIFY(w1.Option1->isChecked());
        QVERIFY(w1.txtWord->Text().isEmpty());
        QVERIFY(!w1.Check2->isChecked()); // the writer sits out
        QVERIFY(!w1.cmdOk->isEnabled());
        typeInto(w1.txtWord, QStringLiteral("hola mundo"));
        wait(20);
        QCOMPARE(w1.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 10/42"));
        QVERIFY(w1.cmdOk->isEnabled());
        w1.txtTheme->selectAll();
        typeInto(w1.txtTheme, QStringLiteral("Saludo"));
        wintest::mouseClick(w1.cmdOk);
        wait(20);
        QVERIFY(!w1.IsLoaded());
        QCOMPARE(Var.FraseSecreta, QStringLiteral("HOLA MUNDO"));
        checkGameStarted(QStringLiteral("Saludo"));
        if (QTest::currentTestFailed()) return;
        // The writer sits out: the other two play, turn by turn.
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 2"));
        QCOMPARE(f.lblPlayer1->ToolTipText(), QStringLiteral(" 2 Jugadores están jugando "));
        guess(QLatin1Char('O'), false);
        QCOMPARE(cellsShown(), 2);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 3"));
        guess(QLatin1Char('X'), true);
        QCOMPARE(strikes().first(), QStringLiteral("X"));
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 2"));
        guess(QLatin1Char('O'), false); // repeated: the turn stays
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 2"));

        // ---- the whole phrase, answered Yes --------------------------------
        typeChar(keyTarget(), QLatin1Char('!'));
        QVERIFY(f.frmeAnswer->isVisible());
        QCOMPARE(f.cmd[39]->Caption(), QStringLiteral("Cancelar"));
        typeInto(f.txtWord, QStringLiteral("hola mundo"));
        QTest::keyClick(f.txtWord, Qt::Key_Return);
        wait(60);
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown.first().prompt, QStringLiteral("¿Está seguro?, morirá si se equivoca."));
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(cellsShown(), 9);
        QVERIFY(!f.frmeAnswer->isVisible());
        QCOMPARE(f.cmd[39]->Caption(), QStringLiteral("Escribir"));
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 3")); // the turn passed once

        // ---- "Reiniciar" (F3): the splash again, names back -----------------
        QTest::keyClick(keyTarget(), Qt::Key_F3);
        wait(20);
        QVERIFY(!f.IsLoaded());
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(openWindows(), QList<Form*>{&frmInicio::object()});
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(Var.NombreJugador[i], QStringLiteral("JUGADOR %1").arg(i));
        wait(1800);
        QCOMPARE(openWindows(), QList<Form*>{&frmMenu::object()});
        QVERIFY(!Var.SalidaPorMenu);
    }

    void cleanupTestCase() { testsupport::resetProgram(); }
};

QTEST_MAIN(TestMainRoad)
#include "test_mainroad.moc"
