// Input across the game's own windows as a player gives it: the close box of
// a game window that another window has disabled, the close question's "No",
// the focus that comes back to the answer box, and the menu window's digit
// box after it hides and when it appears under the pointer.

#include <QtTest>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "settings/frmDiseno.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "setup/frmWord2.h"
#include "support/play_fixture.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

const QString kCloseQuestion = QStringLiteral("Se cerrará todo el juego, ¿Está seguro?");

frmPellorin& soloGame()
{
    playfixture::setPlayers(1);
    frmPellorin& g = playfixture::openWindow();
    if (!testsupport::showActive(g))
        qWarning("the game window did not become active");
    return g;
}

frmMenu& shownMenu()
{
    frmMenu& m = frmMenu::instance();
    if (!testsupport::showActive(m))
        qWarning("the menu window did not become active");
    return m;
}

} // namespace

class TestWindowsInput : public QObject {
    Q_OBJECT

    SilentSound sound;

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        testsupport::parkPointer();
    }

    // While the players window or a phrase window keeps the game window
    // disabled, its close box asks nothing and closes nothing; once that
    // window has closed, the close box asks again.
    void closeBoxOfTheDisabledGameWindow_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("players window") << "players";
        QTest::newRow("phrase window") << "phrase";
    }
    void closeBoxOfTheDisabledGameWindow()
    {
        QFETCH(QString, opened);
        frmPellorin& g = soloGame();
        Form* other = nullptr;
        if (opened == QLatin1String("players")) {
            QTest::keyClick(g.focusWidget() ? g.focusWidget() : &g, Qt::Key_J, Qt::ControlModifier);
            other = &frmNames::object();
        } else {
            QTest::mouseClick(g.cmdGame, Qt::LeftButton);
            other = &frmWord2::object();
        }
        QVERIFY(other->IsLoaded());
        QVERIFY(!g.isEnabled());

        g.close();
        QVERIFY(msgBoxes().shown.isEmpty());
        QVERIFY(g.IsLoaded());
        QVERIFY(g.isVisible());
        QVERIFY(other->IsLoaded());
        QVERIFY(!Form::ProgramEnded());

        other->close();
        QVERIFY(!other->IsLoaded());
        QVERIFY(g.isEnabled());
        msgBoxes().answers = {vbNo};
        g.close();
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown.first().prompt, kCloseQuestion);
        QVERIFY(g.IsLoaded());
    }

    // The close question's "No" cancels in the query: the unload never runs,
    // so the design window stays open beside the game window, as it was.
    void closeQuestionNoKeepsTheGameAndDesignWindows()
    {
        frmPellorin& g = soloGame();
        g.mnuMenuColors->Click();
        frmDiseño& d = frmDiseño::object();
        QVERIFY(d.isVisible());
        msgBoxes().answers = {vbNo};
        g.close();
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown.first().prompt, kCloseQuestion);
        QVERIFY(g.IsLoaded() && g.isVisible() && g.isEnabled());
        QVERIFY(d.IsLoaded() && d.isVisible());
        QVERIFY(!Var.SalidaPorMenu);
        QVERIFY(!Form::ProgramEnded());
        // The design window's timer goes on applying the design.
        QVERIFY(d.findChildren<Timer*>().size() > 0);
        for (Timer* t : d.findChildren<Timer*>())
            QVERIFY(t->Enabled());
    }

    // With the answer box open, the players window (Ctrl+J) or the design
    // window comes and goes: the focus goes back to the answer box, so the
    // letters the player goes on typing stay answer letters, not guesses.
    void focusComesBackToTheAnswerBox_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("players window, GUARDAR") << "players save";
        QTest::newRow("players window, close box") << "players close";
        QTest::newRow("design window, close box") << "design close";
    }
    void focusComesBackToTheAnswerBox()
    {
        QFETCH(QString, road);
        frmPellorin& g = soloGame();
        playfixture::startGame(QStringLiteral("HOLA MUNDO"));
        g.BotonRespuesta();
        QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.txtWord));

        if (road.startsWith(QLatin1String("players"))) {
            QTest::keyClick(g.txtWord, Qt::Key_J, Qt::ControlModifier);
            frmNames& n = frmNames::object();
            QVERIFY(n.IsLoaded());
            if (road.endsWith(QLatin1String("save")))
                QTest::mouseClick(n.cmdOk, Qt::LeftButton);
            else
                n.close();
            QVERIFY(!n.IsLoaded());
        } else {
            g.mnuMenuColors->Click();
            frmDiseño& d = frmDiseño::object();
            QVERIFY(testsupport::showActive(d));
            d.close();
            QVERIFY(!d.IsLoaded());
        }
        QVERIFY(g.isEnabled());
        QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.txtWord));

        QVERIFY(testsupport::showActive(g));
        QTest::keyClicks(g.focusWidget(), QStringLiteral("hola"));
        QCOMPARE(g.txtWord->Text(), QStringLiteral("hola"));
        QCOMPARE(Var.LetraActual, QString());
        QCOMPARE(g.Errores, 0);
    }

    // Hover "+", Tab into the digit box, move onto "1": the "+" comes back,
    // the hidden box gives up the focus, and the digit keys start the game.
    void menuDigitKeysAfterTheDigitBoxHides()
    {
        frmMenu& m = shownMenu();
        wintest::mouseMove(m.lblMask);
        wintest::mouseMove(m.cmdOption3);
        QCOMPARE(m.cmdOption3->Text(), QStringLiteral("3"));
        QTest::keyClick(&m, Qt::Key_Tab);
        QCOMPARE(m.focusWidget(), static_cast<QWidget*>(m.cmdOption3));

        wintest::mouseMove(m.cmdOption1);
        QVERIFY(m.lblMask->Visible());
        QVERIFY(!m.cmdOption3->Visible());
        QCOMPARE(m.focusWidget(), static_cast<QWidget*>(&m));
        QTest::keyClick(&m, Qt::Key_4);
        QCOMPARE(Var.JugadoresEnJuego, 4);
        QVERIFY(Var.VariosJugadores);
        QVERIFY(!m.IsLoaded());
        QVERIFY(frmPellorin::object().IsLoaded());
    }

    // The pointer moves onto "+" in one step: the digit box that takes its
    // place gets a move of its own and shows "3"; a click without moving
    // again starts a game for three.
    void menuPlusInOneStepThenAClick()
    {
        frmMenu& m = shownMenu();
        wintest::pointerTo(m.lblMask);
        QVERIFY(!m.lblMask->Visible());
        QVERIFY(m.cmdOption3->Visible());
        QCOMPARE(m.cmdOption3->Text(), QStringLiteral("3"));
        QCOMPARE(m.lblLeyend->Caption(), QStringLiteral("Juega con varios amigos."));

        QTest::mouseClick(m.cmdOption3, Qt::LeftButton, {}, m.cmdOption3->mapFromGlobal(QCursor::pos()));
        QCOMPARE(Var.JugadoresEnJuego, 3);
        QVERIFY(!m.IsLoaded());
        QVERIFY(frmPellorin::object().IsLoaded());
        testsupport::parkPointer();
    }
};

QTEST_MAIN(TestWindowsInput)
#include "test_windows_input.moc"
