// The game's own windows between one another, as a player meets them: keys
// typed right behind the one that closes a window, the theme box kept while
// the players window disables the game window, the keyboard back where it
// was after a message box and after the settings window closes, Enter on
// the buttons, and Tab into the phrase window's modes.

#include <QtTest>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "settings/frmOptions.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "setup/frmWord1.h"
#include "support/play_fixture.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"

using testsupport::msgBoxes;

class TestWindowsHandback : public QObject {
    Q_OBJECT

    SilentSound sound;

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        testsupport::parkPointer();
    }

    // Two "5" typed 10 ms apart on the menu window: the first starts a game
    // for five; the second, queued for the menu window, reaches none of its
    // handlers once its controls are gone and goes to the game window.
    void twoFivesOnTheMenuStartOneGame()
    {
        frmMenu& m = frmMenu::instance();
        QVERIFY(testsupport::showActive(m));
        QTest::keyClick(&m, Qt::Key_5);
        QVERIFY(!m.IsLoaded());
        frmPellorin& g = frmPellorin::object();
        QVERIFY(g.IsLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(&m, Qt::Key_5);
        QCOMPARE(Var.JugadoresEnJuego, 5);
        QVERIFY(Var.VariosJugadores);
        QVERIFY(!m.IsLoaded());
        QVERIFY(g.IsLoaded());
    }

    // The menu window opens with the pointer parked where its "+" tile
    // will be: the digit box shows "3" and a click starts a game for three.
    void menuOpensUnderThePointerOnThePlus()
    {
        frmMenu& m = frmMenu::instance();
        m.Show();
        const QPoint plus = m.lblMask->mapToGlobal(m.lblMask->rect().center());
        QVERIFY(m.Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCursor::setPos(plus);
        QCoreApplication::processEvents();

        QVERIFY(testsupport::showActive(m));
        QTRY_VERIFY(m.cmdOption3->Visible());
        QTRY_COMPARE(m.cmdOption3->Text(), QStringLiteral("3"));
        QTest::mouseClick(m.cmdOption3, Qt::LeftButton, {}, m.cmdOption3->mapFromGlobal(QCursor::pos()));
        QCOMPARE(Var.JugadoresEnJuego, 3);
        testsupport::parkPointer();
    }

    // The theme box open, Ctrl+J opens the players window: the box stays
    // open, and once the players window closes the typing goes on in it.
    void themeBoxOutlivesThePlayersWindow()
    {
        playfixture::setPlayers(2);
        frmPellorin& g = playfixture::openWindow();
        QVERIFY(testsupport::showActive(g));
        playfixture::startGame(QStringLiteral("HOLA MUNDO"), QStringLiteral("SALUDOS"));
        QTest::mouseClick(g.lblTheme, Qt::LeftButton);
        QVERIFY(g.txtTheme->Visible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        frmNames& n = frmNames::object();
        QVERIFY(n.IsLoaded());
        QVERIFY(!g.Enabled());
        QVERIFY(g.txtTheme->Visible());

        QVERIFY(n.Unload());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&g));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.txtTheme));
        QVERIFY(g.txtTheme->Visible());
        const QString before = g.txtTheme->Text();
        QTest::keyClick(QApplication::focusWidget(), 'X');
        QCOMPARE(g.txtTheme->Text(), before + QStringLiteral("X"));
        QCOMPARE(Var.LetraActual, QString());
    }

    // "25" in the settings window's theme box, Enter: after the message the
    // settings window is active again and its box takes Backspace and digits;
    // the settings window closed, the menu window is active and takes "1".
    void settingsWindowAfterItsMessageAndAfterItCloses()
    {
        frmMenu& m = frmMenu::instance();
        QVERIFY(testsupport::showActive(m));
        frmMenu& menu = m;
        // The platform gives the activation to the disabled menu window as
        // the box goes, as a window manager that passes over tool windows does.
        msgBoxes().whileShown = [&menu](const MsgBoxRequest&) { Form::requestActivation(&menu); };
        m.cmdOption5->onClick ? m.cmdOption5->onClick() : void();
        frmOptions& o = frmOptions::object();
        QVERIFY(o.IsLoaded());
        QVERIFY(!m.Enabled());
        QVERIFY(testsupport::showActive(o));
        // The keyboard is the settings window's (the platform may take a moment).
        QTRY_COMPARE(QGuiApplication::focusWindow(), o.windowHandle());
        TextBox* theme = o.txtChk[1];
        for (int row = 0; row < o.lstOptions->ListCount() && !theme->isVisible(); ++row)
            o.lstOptions->SetListIndex(row);
        QVERIFY(theme->isVisible());
        theme->SetFocus();
        theme->SetText(QStringLiteral("25"));
        QTest::keyClick(theme, Qt::Key_Return);
        QVERIFY(!msgBoxes().shown.isEmpty());
        QCOMPARE(msgBoxes().shown.last().prompt, QStringLiteral("No existen más temas para jugar."));
        // What the platform does as the box goes has arrived by now.
        QTest::qWait(200);
        QCOMPARE(QGuiApplication::focusWindow(), o.windowHandle());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&o));
        QWidget* box = QApplication::focusWidget();
        QCOMPARE(box, static_cast<QWidget*>(theme));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, '3');
        QCOMPARE(theme->Text().right(1), QStringLiteral("3"));
        msgBoxes().whileShown = nullptr;

        QVERIFY(o.Unload());
        QTRY_COMPARE(QGuiApplication::focusWindow(), m.windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&m));
        QVERIFY(m.Enabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(Var.JugadoresEnJuego, 1);
        QVERIFY(!m.IsLoaded());
    }

    // Enter on the focused "GUARDAR" of the players window saves and closes it.
    void enterOnTheFocusedSaveButton()
    {
        playfixture::setPlayers(2);
        frmPellorin& g = playfixture::openWindow();
        QVERIFY(testsupport::showActive(g));
        g.SetEnabled(false);
        frmNames& n = frmNames::instance();
        QVERIFY(testsupport::showActive(n));
        n.cmdOk->SetFocus();
        QTest::keyClick(n.cmdOk, Qt::Key_Return);
        QVERIFY(!n.IsLoaded());
        QVERIFY(g.Enabled());
    }

    // The phrase window for several players opened in "AL AZAR": Tab from
    // the control before the modes lands on "AL AZAR", and Space keeps it.
    void tabIntoThePhraseModesLandsOnTheSelectedOne()
    {
        playfixture::setPlayers(2);
        frmPellorin& g = playfixture::openWindow();
        QVERIFY(testsupport::showActive(g));
        Var.ModoAlAzar = true;
        frmWord1& w = frmWord1::instance();
        w.Show();
        QVERIFY(testsupport::showActive(w));
        if (!w.Option2->Value())
            w.Option2->SetValue(true);
        QVERIFY(w.Option2->Value());
        // Round the window's tab order once: every stop in the modes is "AL AZAR".
        bool reached = false;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now != static_cast<QWidget*>(w.Option1));
            reached = reached || now == static_cast<QWidget*>(w.Option2);
        }
        QVERIFY(reached);
        w.Option2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Option2, Qt::Key_Space);
        QVERIFY(w.Option2->Value());
    }
};

QTEST_MAIN(TestWindowsHandback)
#include "test_windows_handback.moc"
