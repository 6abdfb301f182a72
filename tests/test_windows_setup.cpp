// The windows that start the program and set a game up: the splash window
// with its timings, the menu window with its tiles, legend and keys, and the
// players window with its rows, swap and saving.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "core/settingsfile.h"
#include "setup/frmInicio.h"
#include "settings/frmOptions.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

// The shades of the blue, green, white and grey tiles and text boxes, compared exactly, so a small
// change of shade in a form fails the tests that name it. The load colour of the solo tile,
// (230,40,40), and its resting colour, (240,40,40), differ by just ten in red and are therefore
// spelled out where they are checked.
const QColor kBlue(0, 80, 230);
const QColor kGreen(20, 180, 30);
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);

// Reads the colour from the palette instead of from drawn pixels, so the result does not depend on
// fonts, antialiasing or whether the box has been painted yet.
QColor textColour(TextBox* b)
{
    return b->palette().color(QPalette::Text);
}

// Base is the role Qt fills entry fields with. Buttons use the Button role instead, which is why
// the hover test reads the palette of cmdOk directly and not through this helper.
QColor backColour(TextBox* b)
{
    return b->palette().color(QPalette::Base);
}

// The splash on the screen: its animation runs from there.
frmInicio& shownSplash()
{
    frmInicio& s = frmInicio::instance();
    s.Show();
    // The QtTest check macros leave a function with a bare return, which one that returns a
    // reference cannot have. A failed wait therefore just warns, and the calling test goes on to
    // fail at its own first timing check.
    if (!QTest::qWaitForWindowExposed(&s))
        qWarning("the splash was never exposed");
    return s;
}

// Does not wait for the window to be drawn, unlike the splash helper: the menu tests send their
// mouse and key events straight to the widgets. A test that needs real keyboard focus has to
// activate the window itself.
frmMenu& shownMenu()
{
    frmMenu& m = frmMenu::instance();
    m.Show();
    return m;
}

// The event goes to the given widget whether or not it has the focus, so a key can be aimed at the
// menu window as a whole or at its digit box.
void typeKey(QWidget* w, char c)
{
    QTest::keyClick(w, c);
}

// The players window opened from a game window, as "Editar jugadores" does.
frmNames& openNames(bool several, int players)
{
    // Loaded with the sounds on, the load's no-file path writes no file; its
    // new game restores the chosen number of players.
    Var.ConfSonidos = true;
    Var.VariosJugadores = several;
    Var.JugadoresElegidos = players;
    Var.JugadoresEnJuego = players;
    frmPellorin& game = frmPellorin::instance();
    game.Show();
    // Going through the menu entry, instead of showing the players window directly, is what leaves
    // the game window disabled behind it; the close box test relies on that.
    game.mnuNames->Click();
    frmNames& n = frmNames::object();
    // Lets the activation of the windows shown so far settle first.
    QApplication::processEvents();
    n.activateWindow();
    // Name boxes take on their colours and their emptied text when they gain or lose the focus,
    // and Qt gives a widget the focus just in the active window. If activation fails, the focus
    // checks of the calling test are the ones that fail.
    if (!QTest::qWaitForWindowActive(&n) || QApplication::activeWindow() != &n)
        qWarning("the players window did not become active");
    return n;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order they are
// declared; a slot named like a test plus "_data" supplies that test's rows. The forms are shared
// objects and the game state lives in the global Var, so the tests are kept apart by the reset in
// init(), not by building fresh windows. Time in the splash tests is moved by Clock::Advance,
// which makes exact tick counts possible.
class TestWindowsSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // QtTest calls this before each test and again before each data row, so the rows of one table
    // do not see the windows or the Var values left by the row before.
    void init() { testsupport::resetProgram(); }

    // ---- splash window ------------------------------------------------------

    void splashSetsTheStartUpDefaults()
    {
        // Values that differ from the defaults are planted first. Without them the checks below
        // would also pass if the splash set nothing.
        Var.NombreJugador[3] = QStringLiteral("PEPE");
        Var.PuntosOtorgados = true;
        Var.SeccionOpciones = 1;
        frmInicio& s = shownSplash();
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(Var.NombreJugador[i], QStringLiteral("JUGADOR %1").arg(i));
        QVERIFY(!Var.PuntosOtorgados);
        QCOMPARE(Var.SeccionOpciones, 2);
        QCOMPARE(s.Desvanecer, 250);
        // The same 7815 is where the right end of the horizontal bar stays while the bar grows, so
        // a change of window width has to go together with the bar arithmetic checked further
        // down.
        QCOMPARE(s.Width(), 7815);
        QCOMPARE(s.Height(), 4455);
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s.lblWord->Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(s.lblWord->ForeColor(), kWhite);
        QVERIFY(!s.Shape3->Visible());
    }

    void splashTitleFadesInTwentyFiveSteps()
    {
        frmInicio& s = shownSplash();
        // One tick of Timer1 is 30 ms and takes 10 off the fade level, which is used for red,
        // green and blue alike: 250 becomes 240 at the first tick.
        Clock::Advance(30);
        QCOMPARE(s.lblWord->ForeColor(), QColor(240, 240, 240));
        // 23 more ticks make 24 in all: 250 - 24 * 10 = 10, the last shade before black.
        Clock::Advance(30 * 23);
        QCOMPARE(s.lblWord->ForeColor(), QColor(10, 10, 10));
        QVERIFY(s.Timer1->Enabled());
        Clock::Advance(30); // the 25th step, 750 ms after the load
        QCOMPARE(s.lblWord->ForeColor(), QColor(0, 0, 0));
        QVERIFY(s.Timer1->Enabled());
        Clock::Advance(30); // the 26th tick only stops the timer
        QVERIFY(!s.Timer1->Enabled());
        QCOMPARE(s.Desvanecer, 0);
        QCOMPARE(s.lblWord->ForeColor(), QColor(0, 0, 0));
    }

    void splashBarsCrossAndTurnBlue()
    {
        frmInicio& s = shownSplash();
        // After n ticks Shape2 is 15 + 120n high, while Shape1 starts at 7800 - 200n and is 15 +
        // 200n wide. At tick 34 that gives a left edge of 1000, still to the right of the square
        // Shape3, whose right edge is 480 + 495 = 975.
        Clock::Advance(30 * 34);
        QCOMPARE(s.Shape2->Height(), 15 + 120 * 34);
        QCOMPARE(s.Shape1->Left(), 7800 - 200 * 34);
        QCOMPARE(s.Shape1->Width(), 15 + 200 * 34);
        QVERIFY(!s.Shape3->Visible());
        QCOMPARE(s.Shape1->FillColor(), QColor(255, 0, 0));
        QCOMPARE(s.Shape2->FillColor(), QColor(0, 255, 0));

        // The left edge is now 7800 - 200 * 35 = 800, inside the span of the square from 480 to
        // 975. The square appears and both bars turn blue in this same tick.
        Clock::Advance(30); // tick 35: left 800
        QVERIFY(s.Shape3->Visible());
        QCOMPARE(QList<int>({s.Shape3->Left(), s.Shape3->Top(), s.Shape3->Width(), s.Shape3->Height()}),
                 QList<int>({480, 3240, 495, 495}));
        for (Shape* bar : {s.Shape1, s.Shape2}) {
            QCOMPARE(bar->FillColor(), kBlue);
            QCOMPARE(bar->BorderColor(), kBlue);
        }
        // At tick 40 the formulas give a height of 15 + 120 * 40 = 4815, a left edge of 7800 -
        // 8000 = -200 and a width of 8015. Left plus width is still 7815, as it is at any tick,
        // because the bar gains in width what it loses on the left.
        Clock::Advance(30 * 5); // tick 40: both bars at their end
        QCOMPARE(s.Shape2->Height(), 4815);
        QCOMPARE(s.Shape1->Left(), -200);
        QCOMPARE(s.Shape1->Left() + s.Shape1->Width(), 7815);
        QCOMPARE(s.Shape1->FillColor(), kBlue);
        QVERIFY(s.Timer2->Enabled());
        QVERIFY(!s.Timer3->Enabled());
        // This tick does not grow the bars any more: the height stays at 4815. It stops Timer2 and
        // starts Timer3, which covers the pause before the menu.
        Clock::Advance(30); // tick 41 ends the bars
        QVERIFY(!s.Timer2->Enabled());
        QVERIFY(s.Timer3->Enabled());
        QCOMPARE(s.Shape2->Height(), 4815);
    }

    void splashHandsOverToTheMenu()
    {
        // Set to true so that the false checked below shows that the hand-over really loaded the
        // menu, which clears the flag.
        Var.SalidaPorMenu = true;
        frmInicio& s = shownSplash();
        // The bars take 41 ticks of 30 ms, 1230 ms, and the pause another 500 ms. At 1729 ms the
        // splash must still be there; the next millisecond closes it and opens the menu.
        Clock::Advance(30 * 41 + 499);
        QVERIFY(s.IsLoaded());
        // Looks at the menu through object(), since this check needs an access that does not
        // itself load the form.
        QVERIFY(!frmMenu::object().IsLoaded());
        Clock::Advance(1);
        QVERIFY(!s.IsLoaded());
        QVERIFY(frmMenu::object().IsLoaded());
        QVERIFY(frmMenu::object().isVisible());
        QVERIFY(!Var.SalidaPorMenu);
        // The closed splash ticks no more, and its next showing starts over.
        Clock::Advance(2000);
        QCOMPARE(Form::LoadedForms(), QList<Form*>{&frmMenu::object()});
        // The reference s stays valid after the splash is unloaded: the same object is loaded
        // again, so the checks below read the new run through it. Its bar and its fade level must
        // be back at 15 and 250.
        frmInicio::instance().Show();
        QCOMPARE(s.Shape2->Height(), 15);
        QCOMPARE(s.Desvanecer, 250);
    }

    // A card drawn late (a window manager mapping it late, an X server started
    // on demand) runs its animation and hands over from the moment it is
    // drawn; one never drawn starts after three seconds all the same.
    void splashRunsFromItsExpose_data()
    {
        QTest::addColumn<bool>("exposed");
        QTest::newRow("drawn 2 s late") << true;
        QTest::newRow("never drawn") << false;
    }
    void splashRunsFromItsExpose()
    {
        QFETCH(bool, exposed);
        frmInicio& s = frmInicio::instance();
        s.Show(); // the platform's expose waits for the event loop
        // No event loop runs between Show() and this line, so the expose has not been delivered
        // yet. In the first row 2000 ms pass and the animation must still be waiting; in the
        // second, 2999 ms is the last moment before the three second fallback.
        Clock::Advance(exposed ? 2000 : 2999);
        QCOMPARE(s.lblWord->ForeColor(), kWhite);
        QCOMPARE(s.Shape2->Height(), 15);
        QVERIFY(!s.Timer3->Enabled());
        // This is the start of the animation in both rows: either the expose arrives through the
        // event loop, or the clock reaches 3000 ms. The timings that follow count from here and
        // are the same for both.
        if (exposed)
            QVERIFY(QTest::qWaitForWindowExposed(&s));
        else
            Clock::Advance(1);
        Clock::Advance(30);
        QCOMPARE(s.lblWord->ForeColor(), QColor(240, 240, 240));
        // 30 ms were already spent on the first fade step, hence the subtraction: 30 + 1699 = 1729
        // ms since the start, one short of the hand-over.
        Clock::Advance(30 * 41 + 499 - 30);
        QVERIFY(s.IsLoaded());
        Clock::Advance(1); // 1.73 s after the start
        QVERIFY(!s.IsLoaded());
        QVERIFY(frmMenu::object().isVisible());
    }

    // ---- menu window --------------------------------------------------------

    void menuLoadColours()
    {
        Var.SalidaPorMenu = true;
        frmMenu& m = shownMenu();
        QVERIFY(!Var.SalidaPorMenu);
        QCOMPARE(m.Caption(), QStringLiteral("PELLORIN"));
        QCOMPARE(m.ScaleWidth(), 5190);
        QCOMPARE(m.ScaleHeight(), 2415);
        // It can be minimized but not maximized.
        QVERIFY(m.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
        // This is the colour set by the load, 230 in red. The last check of this test sees 240, so
        // the two values are meant to differ.
        QCOMPARE(m.cmdOption1->BackColor(), QColor(230, 40, 40));
        QCOMPARE(m.cmdOption2->BackColor(), kBlue);
        QCOMPARE(backColour(m.cmdOption3), kGreen);
        QCOMPARE(m.lblMask->BackColor(), kBlue);
        QCOMPARE(m.lblLeyend->BackColor(), QColor(0, 120, 250));
        QCOMPARE(m.lblLeyend->Caption(), QStringLiteral("BIENVENIDOS"));
        // Equal cache keys mean that both controls share the same image data. That tells which
        // gear picture is shown without comparing pixels.
        QCOMPARE(m.cmdOption5->Picture().cacheKey(), m.imgGear1->Picture().cacheKey());
        QVERIFY(!m.cmdOption3->Visible());
        QVERIFY(m.lblMask->Visible());
        // Once the mouse has been elsewhere, the solo tile rests at (240,40,40).
        wintest::mouseMove(m.Client(), QPoint(2, 2));
        QCOMPARE(m.cmdOption1->BackColor(), QColor(240, 40, 40));
    }

    void menuLegendFollowsTheMouse()
    {
        frmMenu& m = shownMenu();
        struct Step { QWidget* over; QString legend; };
        // The order matters. The mask leaves the legend alone, so its step expects the text of the
        // gear just before it. Moving over the mask also swaps it for the digit box, which is
        // hidden at load, so that step has to come before the one for cmdOption3.
        const QList<Step> steps = {
            {m.Client(), QString()},
            {m.lblMenu, QStringLiteral("BIENVENIDOS")},
            {m.cmdOption1, QStringLiteral("Juega Solo.")},
            {m.cmdOption2, QStringLiteral("Juega con 1 amigo.")},
            {m.cmdOption5, QStringLiteral("Configuración.")},
            {m.lblMask, QStringLiteral("Configuración.")}, // kept
            {m.cmdOption3, QStringLiteral("Juega con varios amigos.")},
            {m.Client(), QString()},
        };
        for (const Step& s : steps) {
            wintest::mouseMove(s.over, s.over == m.Client() ? QPoint(2, 2) : QPoint(-1, -1));
            QCOMPARE(m.lblLeyend->Caption(), s.legend);
        }
    }

    void menuTilesUnderTheMouse()
    {
        frmMenu& m = shownMenu();
        wintest::mouseMove(m.cmdOption1);
        QCOMPARE(m.cmdOption1->BackColor(), kGreen);
        wintest::mouseMove(m.cmdOption2);
        QCOMPARE(m.cmdOption1->BackColor(), QColor(240, 40, 40));
        QCOMPARE(m.cmdOption2->BackColor(), kGreen);
        wintest::mouseMove(m.cmdOption5);
        QCOMPARE(m.cmdOption2->BackColor(), kBlue);
        QCOMPARE(m.cmdOption5->Picture().cacheKey(), m.imgGear2->Picture().cacheKey());
        wintest::mousePress(m.cmdOption5);
        QCOMPARE(m.cmdOption5->BorderStyle(), 1);
        // The release, not the press, opens the settings. It also has to undo the pressed border
        // and the highlighted picture, because the menu window stays on the screen behind them.
        wintest::mouseRelease(m.cmdOption5);
        QCOMPARE(m.cmdOption5->BorderStyle(), 0);
        QCOMPARE(m.cmdOption5->Picture().cacheKey(), m.imgGear1->Picture().cacheKey());
        // The gear opens the settings window; the menu window waits disabled
        // until it closes.
        QVERIFY(frmOptions::object().IsLoaded());
        QVERIFY(!m.Enabled());
        QVERIFY(frmOptions::object().Unload());
        QVERIFY(m.IsLoaded());
        QVERIFY(m.Enabled());
        // Pressed without a release on purpose: a full click on this tile starts a two player game
        // and unloads the menu, and its pressed look could not be read any more.
        wintest::mousePress(m.cmdOption2);
        QCOMPARE(m.cmdOption2->BorderStyle(), 1);
        QCOMPARE(m.cmdOption2->BackColor(), kGreen);
    }

    void menuDigitBoxOverThePlusTile()
    {
        frmMenu& m = shownMenu();
        // The mask covers the digit box until the mouse reaches it. Then the two swap visibility,
        // and the box can receive the next move.
        wintest::mouseMove(m.lblMask);
        QVERIFY(!m.lblMask->Visible());
        QVERIFY(m.cmdOption3->Visible());
        wintest::mouseMove(m.cmdOption3);
        QCOMPARE(m.cmdOption3->Text(), QStringLiteral("3"));
        // The caret stands behind the "3", at position 1 of a text of length 1.
        QCOMPARE(m.cmdOption3->SelStart(), 1);
        // Any other control gives the "+" back.
        wintest::mouseMove(m.cmdOption2);
        QVERIFY(m.lblMask->Visible());
        QVERIFY(!m.cmdOption3->Visible());
        wintest::mouseMove(m.lblMask);
        // The click reads the number in the box, here the 3 that hovering put there, so it starts
        // a game for three.
        wintest::mouseClick(m.cmdOption3);
        QCOMPARE(Var.JugadoresEnJuego, 3);
        QVERIFY(Var.VariosJugadores);
        QVERIFY(!m.IsLoaded());
        QVERIFY(frmPellorin::object().IsLoaded());
    }

    void menuDigitBoxTypingStartsNothing()
    {
        frmMenu& m = shownMenu();
        wintest::mouseMove(m.lblMask);
        wintest::mouseMove(m.cmdOption3);
        m.activateWindow();
        // The box can hold the focus only while its window is active, so the activation has to be
        // complete before setFocus() is checked.
        QVERIFY(QTest::qWaitForWindowActive(&m));
        m.cmdOption3->setFocus();
        QVERIFY(m.cmdOption3->hasFocus());
        // The typed digit takes the place of the "3" put there by the hover; the text becomes "7"
        // and not "37". Typing alone must not start the game, in contrast to a digit typed at the
        // menu window itself.
        typeKey(m.cmdOption3, '7');
        QCOMPARE(m.cmdOption3->Text(), QStringLiteral("7"));
        QVERIFY(m.IsLoaded());
        // Backspace empties it; a click on the empty box does nothing.
        QTest::keyClick(m.cmdOption3, Qt::Key_Backspace);
        QCOMPARE(m.cmdOption3->Text(), QString());
        wintest::mouseClick(m.cmdOption3);
        QVERIFY(m.IsLoaded());
        QVERIFY(!frmPellorin::object().IsLoaded());
        QCOMPARE(backColour(m.cmdOption3), kBlue);
        // A letter is typed into it as it is, and counts as no number.
        typeKey(m.cmdOption3, 'a');
        QCOMPARE(m.cmdOption3->Text(), QStringLiteral("a"));
        wintest::mouseClick(m.cmdOption3);
        QVERIFY(m.IsLoaded());
        // The click may have left the caret in front of the "a", where Backspace would delete
        // nothing. End makes sure that the letter goes.
        QTest::keyClick(m.cmdOption3, Qt::Key_End);
        QTest::keyClick(m.cmdOption3, Qt::Key_Backspace);
        typeKey(m.cmdOption3, '0'); // the settings: swallowed
        QCOMPARE(m.cmdOption3->Text(), QString());
        QVERIFY(m.IsLoaded());
        QVERIFY(frmOptions::object().IsLoaded());
        // The settings window disables the menu while it is open, so it has to be closed before
        // the last digit and click can have an effect.
        QVERIFY(frmOptions::object().Unload());
        typeKey(m.cmdOption3, '7');
        wintest::mouseClick(m.cmdOption3);
        QVERIFY(!m.IsLoaded());
        QCOMPARE(Var.JugadoresEnJuego, 7);
        QCOMPARE(Var.JugadoresElegidos, 7);
    }

    void menuKeysAndTiles_data()
    {
        // The last character of this text is the key to press or the tile to click. "click:+"
        // expects 3 players because the digit box shows "3" as soon as the mouse is over it.
        QTest::addColumn<QString>("how"); // key:<c> or click:<tile>
        QTest::addColumn<bool>("varios");
        QTest::addColumn<int>("players");
        QTest::newRow("key 5") << QStringLiteral("key:5") << true << 5;
        QTest::newRow("key 1") << QStringLiteral("key:1") << false << 1;
        QTest::newRow("key 9") << QStringLiteral("key:9") << true << 9;
        QTest::newRow("tile 1") << QStringLiteral("click:1") << false << 1;
        QTest::newRow("tile 2") << QStringLiteral("click:2") << true << 2;
        QTest::newRow("tile +") << QStringLiteral("click:+") << true << 3;
    }

    void menuKeysAndTiles()
    {
        QFETCH(QString, how);
        QFETCH(bool, varios);
        QFETCH(int, players);
        // Turn 4 and the opposite of the expected mode are planted, so a path into the game that
        // forgets to set one of them fails below.
        Var.JugadorTurno = 4;
        Var.VariosJugadores = !varios;
        frmMenu& m = shownMenu();
        const QChar c = how.back();
        if (how.startsWith(QLatin1String("key:"))) {
            typeKey(&m, char(c.unicode()));
        } else if (c == QLatin1Char('1')) {
            wintest::mouseClick(m.cmdOption1);
        } else if (c == QLatin1Char('2')) {
            wintest::mouseClick(m.cmdOption2);
        } else {
            // The plus tile needs two moves before the click: the first replaces the mask by the
            // digit box, the second writes the "3" that the click reads.
            wintest::mouseMove(m.lblMask);
            wintest::mouseMove(m.cmdOption3);
            wintest::mouseClick(m.cmdOption3);
        }
        QCOMPARE(Var.VariosJugadores, varios);
        QCOMPARE(Var.JugadoresEnJuego, players);
        QCOMPARE(Var.JugadoresElegidos, players);
        // The count without the writer is one less than the players in the game: 4 for five
        // players and 0 for a solo game.
        QCOMPARE(Var.JugadoresSinEscritor, players - 1);
        QCOMPARE(Var.JugadorTurno, 1);
        QVERIFY(!m.IsLoaded());
        QVERIFY(frmPellorin::object().IsLoaded());
        QVERIFY(frmPellorin::object().isVisible());
    }

    void menuKeyZeroAndOthersStartNothing()
    {
        frmMenu& m = shownMenu();
        typeKey(&m, '0');
        QVERIFY(frmOptions::object().IsLoaded());
        QVERIFY(!m.Enabled());
        // Closing the settings enables the menu again. Without this the keys below would be aimed
        // at a disabled window, and their having no effect would prove nothing.
        QVERIFY(frmOptions::object().Unload());
        QVERIFY(m.Enabled());
        for (char k : {'a', ' ', '-'})
            typeKey(&m, k);
        QVERIFY(m.IsLoaded());
        QVERIFY(m.Enabled());
        QVERIFY(!frmPellorin::object().IsLoaded());
        QCOMPARE(Var.JugadoresEnJuego, 0);
    }

    void menuOkWithoutPlayersMakesASoloGame()
    {
        // Several players with a count of zero contradict each other. Ok() settles this as a solo
        // game: one player, none besides the writer.
        Var.JugadoresEnJuego = 0;
        Var.VariosJugadores = true;
        frmMenu& m = shownMenu();
        m.Ok();
        QVERIFY(!Var.VariosJugadores);
        QCOMPARE(Var.JugadoresEnJuego, 1);
        QCOMPARE(Var.JugadoresSinEscritor, 0);
    }

    // ---- players window -----------------------------------------------------

    void playersSoloRowAndEnterSaves()
    {
        // The two names differ on purpose. A solo game shows and saves ConfNombreUsuario, while
        // slot 1 of NombreJugador must keep its text, as checked after the save.
        Var.NombreJugador[1] = QStringLiteral("JUGADOR 1");
        Var.ConfNombreUsuario = QStringLiteral("MARTA");
        frmNames& n = openNames(false, 1);
        QCOMPARE(n.Caption(), QStringLiteral("JUGADORES:"));
        QCOMPARE(n.Height(), 1935);
        QCOMPARE(n.ScaleWidth(), 4695);
        // The buttons sit at 120 + 600 * rows: 720 for one row here, and 2520 for the four rows of
        // a later test.
        QCOMPARE(n.cmdOk->Top(), 720);
        QCOMPARE(n.cmdChange->Top(), 720);
        QVERIFY(n.Frame[1]->Visible());
        for (int i = 2; i <= 9; ++i)
            QVERIFY(!n.Frame[i]->Visible());
        QCOMPARE(n.txtPlayer[1]->Text(), QStringLiteral("MARTA"));
        QVERIFY(n.txtPlayer[1]->hasFocus());
        QCOMPARE(n.FilaEnfocada, 1);

        n.txtPlayer[1]->selectAll();
        QTest::keyClicks(n.txtPlayer[1], "ROSA");
        QTest::keyClick(n.txtPlayer[1], Qt::Key_Return);
        QVERIFY(!n.IsLoaded());
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("ROSA"));
        QCOMPARE(Var.NombreJugador[1], QStringLiteral("JUGADOR 1"));
        // The solo name is the fifteenth line of the settings file, index 14. value() gives an
        // empty string if the file has fewer lines, so a short file fails the comparison instead
        // of reading out of range.
        QCOMPARE(ConfDividirLineas(conftest::fileBytes()).value(14), QStringLiteral("ROSA"));
        if (frmPellorin::object().lblPlayer1)
            QCOMPARE(frmPellorin::object().lblPlayer1->Caption(), QStringLiteral("ROSA"));
        QVERIFY(frmPellorin::object().Enabled());
    }

    void playersOpenWithRowOneReadyForTyping()
    {
        Var.NombreJugador[1] = QStringLiteral("JUGADOR 1");
        Var.NombreJugador[2] = QStringLiteral("JUGADOR 2");
        frmNames& n = openNames(true, 2);
        // The first row gets the focus on opening, and a box that holds its own default name is
        // emptied then, ready for typing. Row 2 has no focus yet and stays grey.
        QCOMPARE(n.txtPlayer[1]->Text(), QString());
        QCOMPARE(textColour(n.txtPlayer[1]), kWhite);
        QCOMPARE(backColour(n.txtPlayer[1]), kBlue);
        QCOMPARE(textColour(n.txtPlayer[2]), kGrey);
        // Leaving it empty puts the default name back.
        n.txtPlayer[2]->setFocus();
        QCOMPARE(n.txtPlayer[1]->Text(), QStringLiteral("JUGADOR 1"));
        QCOMPARE(textColour(n.txtPlayer[1]), kGrey);
        QCOMPARE(backColour(n.txtPlayer[1]), kWhite);
        QCOMPARE(n.FilaEnfocada, 2);
        QCOMPARE(n.txtPlayer[2]->Text(), QString());
    }

    void playersFourRowsEnterWalksDown()
    {
        for (int i = 1; i <= 9; ++i)
            Var.NombreJugador[i] = QStringLiteral("P%1").arg(i);
        frmNames& n = openNames(true, 4);
        // Each row beyond the first adds 600 to the height, so four rows add 3 * 600 = 1800.
        QCOMPARE(n.Height(), 1935 + 1800);
        QCOMPARE(n.cmdOk->Top(), 120 + 600 * 4);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(n.Frame[i]->Visible(), i <= 4);
        // "P1" is not the default name of row 1, so the focus leaves it in place; compare the test
        // before this one.
        QCOMPARE(n.txtPlayer[1]->Text(), QStringLiteral("P1"));
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(n.txtPlayer[i], Qt::Key_Return);
            QVERIFY(n.txtPlayer[i + 1]->hasFocus());
            QVERIFY(n.IsLoaded());
        }
        n.txtPlayer[4]->selectAll();
        QTest::keyClicks(n.txtPlayer[4], "LUCIA");
        // Enter in the last visible row, here 4 of 9, saves and closes instead of moving on to the
        // hidden row 5.
        QTest::keyClick(n.txtPlayer[4], Qt::Key_Return);
        QVERIFY(!n.IsLoaded());
        QCOMPARE(Var.NombreJugador[4], QStringLiteral("LUCIA"));
        QCOMPARE(Var.NombreJugador[1], QStringLiteral("P1"));
        QCOMPARE(Var.NombreJugador[7], QStringLiteral("P7")); // hidden rows give back what they held
    }

    void playersAtMostTwoTicks()
    {
        frmNames& n = openNames(true, 5);
        n.Check[2]->SetValue(1);
        n.Check[4]->SetValue(1);
        // Rows 2 and 4 already hold the two ticks allowed, so the third one is taken back to 0 and
        // the earlier two stay. The mouse click on row 5 below checks the same limit for user
        // input.
        n.Check[1]->SetValue(1);
        QCOMPARE(n.Check[1]->Value(), 0);
        QCOMPARE(n.Check[2]->Value(), 1);
        QCOMPARE(n.Check[4]->Value(), 1);
        QTest::mouseClick(n.Check[5], Qt::LeftButton);
        QCOMPARE(n.Check[5]->Value(), 0);
        // The refused click still took the focus away from the name box of row 1, so no row counts
        // as focused, which is written as 0.
        QCOMPARE(n.FilaEnfocada, 0);
    }

    void playersTickTakesTheFocusFromTheNameBox()
    {
        Var.NombreJugador[1] = QStringLiteral("ANA");
        frmNames& n = openNames(true, 3);
        QVERIFY(n.txtPlayer[1]->hasFocus());
        QCOMPARE(backColour(n.txtPlayer[1]), kBlue);
        // A click on a row's box moves the focus there: the name box it left
        // turns grey on white, and no row counts as focused any more.
        QTest::mouseClick(n.Check[2], Qt::LeftButton);
        QCOMPARE(n.Check[2]->Value(), 1);
        QVERIFY(n.Check[2]->hasFocus());
        QCOMPARE(textColour(n.txtPlayer[1]), kGrey);
        QCOMPARE(backColour(n.txtPlayer[1]), kWhite);
        QCOMPARE(n.FilaEnfocada, 0);
    }

    void playersSwapTwoTickedRows()
    {
        for (int i = 1; i <= 9; ++i)
            Var.NombreJugador[i] = QStringLiteral("JUGADOR %1").arg(i);
        frmNames& n = openNames(true, 5);
        n.txtPlayer[2]->SetText(QStringLiteral("ANA"));
        n.Check[2]->SetValue(1);
        n.Check[5]->SetValue(1);
        n.cmdChange->click();
        QCOMPARE(n.txtPlayer[2]->Text(), QStringLiteral("JUGADOR 5"));
        QCOMPARE(n.txtPlayer[5]->Text(), QStringLiteral("ANA"));
        QCOMPARE(n.Check[2]->Value(), 1);
        // The ticks survive a swap, so a second click exchanges the same two rows and brings the
        // first state back. The third click below leaves "JUGADOR 5" in row 2 for the focus check.
        n.cmdChange->click();
        QCOMPARE(n.txtPlayer[2]->Text(), QStringLiteral("ANA"));
        QCOMPARE(n.txtPlayer[5]->Text(), QStringLiteral("JUGADOR 5"));
        n.cmdChange->click();
        // Row 2 holding "JUGADOR 5" is not emptied when it gets the focus.
        n.txtPlayer[2]->setFocus();
        QCOMPARE(n.txtPlayer[2]->Text(), QStringLiteral("JUGADOR 5"));
        // One tick: nothing happens.
        n.Check[5]->SetValue(0);
        n.cmdChange->click();
        QCOMPARE(n.txtPlayer[2]->Text(), QStringLiteral("JUGADOR 5"));
        n.cmdOk->click();
        QCOMPARE(Var.NombreJugador[2], QStringLiteral("JUGADOR 5"));
        QCOMPARE(Var.NombreJugador[5], QStringLiteral("ANA"));
    }

    void playersCloseBoxKeepsTheOldNames()
    {
        Var.NombreJugador[1] = QStringLiteral("JUGADOR 1");
        Var.NombreJugador[2] = QStringLiteral("BETO");
        frmNames& n = openNames(true, 2);
        frmPellorin& game = frmPellorin::object();
        QVERIFY(!game.Enabled());
        n.txtPlayer[2]->SetText(QStringLiteral("OTRO"));
        n.close();
        QVERIFY(!n.IsLoaded());
        QCOMPARE(Var.NombreJugador[2], QStringLiteral("BETO"));
        QVERIFY(game.Enabled());
        // Closing without OK writes no settings file. The check also depends on openNames()
        // switching the sounds on, as otherwise loading the game could have written one.
        QVERIFY(conftest::fileBytes().isEmpty());
        // Opened again, it starts over from the stored names.
        game.mnuNames->Click();
        QCOMPARE(frmNames::object().txtPlayer[2]->Text(), QStringLiteral("BETO"));
    }

    void playersEmptiedNameIsStored()
    {
        Var.NombreJugador[1] = QStringLiteral("JUGADOR 1");
        Var.ConfNombreUsuario = QStringLiteral("MARTA");
        frmNames& n = openNames(false, 1);
        n.txtPlayer[1]->SetText(QStringLiteral("MARTA"));
        // A double click empties the name box, and Enter then stores the empty text.
        QTest::mouseDClick(n.txtPlayer[1], Qt::LeftButton);
        QCOMPARE(n.txtPlayer[1]->Text(), QString());
        QTest::keyClick(n.txtPlayer[1], Qt::Key_Return);
        QVERIFY(!n.IsLoaded());
        // The player bar makes an empty solo name "JUGADOR 1".
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("JUGADOR 1"));
    }

    void playersWhileTheWriterSitsOut()
    {
        for (int i = 1; i <= 9; ++i)
            Var.NombreJugador[i] = QStringLiteral("N%1").arg(i);
        // Four chosen, the writer (now last) sits out.
        frmNames& n = openNames(true, 3);
        QVERIFY(n.Frame[3]->Visible());
        QVERIFY(!n.Frame[4]->Visible());
        n.cmdOk->click();
        // Row 4 is hidden with three players in the game, yet saving must not lose the name stored
        // for it.
        QCOMPARE(Var.NombreJugador[4], QStringLiteral("N4"));
    }

    void playersHoverColours()
    {
        Var.NombreJugador[1] = QStringLiteral("A");
        Var.NombreJugador[2] = QStringLiteral("B");
        frmNames& n = openNames(true, 2);
        wintest::mouseMove(n.txtPlayer[2]);
        QCOMPARE(backColour(n.txtPlayer[2]), kGreen);
        QCOMPARE(textColour(n.txtPlayer[2]), kWhite);
        // Row 1 has had the focus since the window opened. Its blue marks the focus and wins over
        // the green of the hover, whereas row 2 falls back to white once the mouse is on another
        // control.
        wintest::mouseMove(n.txtPlayer[1]); // the focused row keeps its blue
        QCOMPARE(backColour(n.txtPlayer[1]), kBlue);
        wintest::mouseMove(n.cmdOk);
        QCOMPARE(n.cmdOk->palette().color(QPalette::Button), kBlue);
        QCOMPARE(backColour(n.txtPlayer[2]), kWhite);
        QCOMPARE(backColour(n.txtPlayer[1]), kBlue);
        wintest::mouseMove(n.Client(), QPoint(1, 1));
        QCOMPARE(n.cmdOk->palette().color(QPalette::Button), kWhite);
    }
};

// Supplies main() with an application object and runs the slots of the class. Since the class with
// Q_OBJECT is defined in a source file and not in a header, the generated moc file has to be
// included after it, or its meta-object would be missing at link time.
QTEST_MAIN(TestWindowsSetup)
#include "test_windows_setup.moc"
