// The game window's keyboard: shortcut keys, typed guesses and the on-screen
// keys with their number bar, press and hover looks.

#include <QtTest>

#include <QApplication>
#include <QAction>
#include <QInputMethodEvent>
#include <QMenu>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"
#include "support/testsupport.h"

// Drives the game window with simulated keys, mouse presses and input-method commits, then checks
// what ran, what was guessed and how the keys look. Tests that need menu commands get the window
// from shownWindow, which swaps the handlers for counters that write to runs, so no real command
// starts. Tests of guesses call startGame first and read the result from Var.LetraActual. The
// program state and the counts are reset in init, because the window and Var are shared by all
// tests.
class TestStartupKeys : public QObject {
    Q_OBJECT

    // How often each command ran; the commands themselves are other concerns.
    QMap<QString, int> runs;

    // Replaces the item's handler, so the real command no longer runs. The object name is the key
    // in runs, and the shortcut table must use that same name, for instance "Pop1" for Pop[1]. The
    // name is captured by value because the local is gone by the time the handler fires.
    void count(MenuItem* m)
    {
        const QString name = m->objectName();
        m->onClick = [this, name] { runs[name]++; };
    }

    // Installs the counters anew on each call, so a test that needs a real handler, such as
    // Pop1_Click, has to assign it after this call, not before.
    frmPellorin& shownWindow()
    {
        frmPellorin& f = frmPellorin::instance();
        f.Show();
        f.activateWindow();
        // QVERIFY leaves its function with a bare return when it fails, which a function returning
        // a reference cannot do. The lambda gives it a void function to leave. A failure is still
        // recorded, but the calling test carries on.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&f)); }();
        for (MenuItem* m : {f.mnuHelpAyuda, f.mnuMenuNew, f.mnuReBoot, f.mnuSounds, f.mnuMenuAuto, f.mnuNames, f.Pop[1]})
            count(m);
        return f;
    }

    // The control a key goes to: the focused one, or the window itself.
    static QWidget* keyTarget(frmPellorin& f)
    {
        // No widget may have the focus, or it may sit in another window. Both cases fall back to
        // the game window, so the key still reaches the form under test.
        QWidget* w = QApplication::focusWidget();
        return w && w->window() == &f ? w : &f;
    }

    // Sets just the variables that make a game count as running; the board is not drawn here. Both
    // the letter count and the finished flag matter: typedGuesses shows that a count of 0 or a
    // finished game stops guesses. LetraActual is left as it was, so a test that guesses twice
    // must clear it or expect a different letter.
    static void startGame()
    {
        Var.FraseSecreta = QStringLiteral("HOLA");
        Var.FraseLetras = 4;
        Var.JuegoTerminado = false;
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Qt Test calls this before each test function and also before each data row, so every row of
    // a table starts with no counts and a fresh program.
    void init()
    {
        testsupport::resetProgram();
        runs.clear();
    }

    // Keys lie 720 apart but are 735 wide, so neighbours overlap by 15 and share a border line;
    // the rows do the same, 480 apart and 495 high. Key 14 is the fourteenth of the first row: 13
    // * 720 = 9360. Key 27 is the thirteenth of the second: 12 * 720 = 8640.
    void keyDesign()
    {
        frmPellorin& f = frmPellorin::instance();
        struct Row { int i; QWidget* panel; int left, top, width; const char* caption; const char* tip; };
        const Row rows[] = {
            {1, f.Frame1, 0, 0, 735, "A", ""},
            {14, f.Frame1, 9360, 0, 735, "N", ""},
            {15, f.Frame1, 0, 480, 735, "Ñ", ""},
            {16, f.Frame1, 720, 480, 735, "O", ""},
            {27, f.Frame1, 8640, 480, 735, "Z", ""},
            {38, f.Frame1, 10080, 0, 1215, "123", " Mostrar números "},
            {39, f.Frame1, 9360, 480, 1935, "Escribir", " Escribir respuesta "},
            {28, f.frmeNumbers, 0, 0, 735, "1", ""},
            {37, f.frmeNumbers, 6480, 0, 735, "0", ""},
            {0, f.frmeNumbers, 7200, 0, 1215, "x", " Ocultar números "},
        };
        for (const Row& r : rows) {
            Label* k = f.cmd[r.i];
            QCOMPARE(k->parentWidget(), r.panel);
            QCOMPARE(k->Left(), r.left);
            QCOMPARE(k->Top(), r.top);
            QCOMPARE(k->Width(), r.width);
            QCOMPARE(k->Height(), 495);
            QCOMPARE(k->Caption(), QString::fromUtf8(r.caption));
            QCOMPARE(k->ToolTipText(), QString::fromUtf8(r.tip));
            QCOMPARE(f.shpKey[r.i]->geometry(), k->geometry());
        }
        // The digits lie exactly over "E" to "N", the "x" over "123".
        for (int i = 28; i <= 37; ++i)
            QCOMPARE(f.frmeNumbers->Left() + f.cmd[i]->Left(), f.Frame1->Left() + f.cmd[i - 23]->Left());
        // The keys sit in different panels, so each panel's Left is added before comparing. Here
        // 10080 - 7200 = 2880, which is how far the number bar must start to the right of Frame1.
        QCOMPARE(f.frmeNumbers->Left() + f.cmd[0]->Left(), f.Frame1->Left() + f.cmd[38]->Left());
        QCOMPARE(f.cmd[0]->BackColor(), RGB(255, 192, 192));
        // White is the look before any click. After a click the A rests in grey instead, as
        // screenKeys checks.
        QCOMPARE(f.cmd[1]->BackColor(), RGB(255, 255, 255));
    }

    // Every row of the shortcut table, pressed on the window itself.
    void shortcutTable_data()
    {
        // Qt Test requires each value in a row to have its column's type, hence the int casts on
        // the key codes. An empty runsItem means that the press must run nothing.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("runsItem");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                  alt = Qt::AltModifier;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "mnuHelpAyuda";
        // Function keys run their command with a modifier held too. The item's own shortcut does
        // not match such a press, so the key handler must carry it even while the item is enabled.
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << shift << "mnuHelpAyuda";
        QTest::newRow("F2") << int(Qt::Key_F2) << none << "mnuMenuNew";
        QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << "mnuMenuNew";
        QTest::newRow("F3") << int(Qt::Key_F3) << none << "mnuReBoot";
        QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << "mnuReBoot";
        QTest::newRow("Alt") << int(Qt::Key_Alt) << none << "Pop1";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "mnuSounds";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "mnuMenuAuto";
        QTest::newRow("Ctrl+J") << int(Qt::Key_J) << ctrl << "mnuNames";
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << (ctrl | shift) << "";
        // The Alt key's own press toggles the menu bar; the A does nothing.
        QTest::newRow("Ctrl+Alt+A") << int(Qt::Key_A) << (ctrl | alt) << "Pop1";
        QTest::newRow("J") << int(Qt::Key_J) << none << "";
        QTest::newRow("Shift+J") << int(Qt::Key_J) << shift << "";
        QTest::newRow("S") << int(Qt::Key_S) << none << "";
    }
    // Tells the two routes apart by counting the actions' triggered signals beside the commands
    // run. Ctrl+F2 with the item enabled, for example, must give no trigger but still one run of
    // mnuMenuNew.
    void shortcutTable()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, runsItem);
        frmPellorin& f = shownWindow();
        // Once with every item enabled (the item's own shortcut), once with
        // every item disabled (the key handler): one run per press either way.
        for (bool enabled : {true, false}) {
            // Pop[1] is not switched, so the Alt rows expect the same run in both rounds.
            for (MenuItem* m : {f.mnuHelpAyuda, f.mnuMenuNew, f.mnuReBoot, f.mnuSounds, f.mnuMenuAuto, f.mnuNames})
                m->SetEnabled(enabled);
            // Without this the second round would add to the first and a correct press would count
            // 2.
            runs.clear();
            int triggered = 0;
            QList<QMetaObject::Connection> spies;
            for (MenuItem* m : {f.mnuHelpAyuda, f.mnuMenuNew, f.mnuReBoot, f.mnuSounds, f.mnuMenuAuto, f.mnuNames})
                spies << connect(m->Action(), &QAction::triggered, this, [&] { ++triggered; });
            QTest::keyClick(keyTarget(f), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The connections hang on the test object, which outlives this round, while their
            // lambdas refer to the local triggered. They must go before the checks below, since a
            // failing check returns at once and would leave them pointing at a dead variable.
            for (const auto& c : spies)
                disconnect(c);
            // An exact menu shortcut of an enabled item is carried by the item.
            const bool exact = (modifiers == Qt::NoModifier && key >= Qt::Key_F1 && key <= Qt::Key_F3)
                || (modifiers == Qt::ControlModifier && (key == Qt::Key_S || key == Qt::Key_A || key == Qt::Key_J));
            QCOMPARE(triggered, enabled && exact ? 1 : 0);
            QMap<QString, int> expected;
            if (!runsItem.isEmpty())
                expected[runsItem] = 1;
            // Comparing whole maps also catches a second command that ran beside the expected one.
            // It works because an entry appears in runs only when a handler fires; reading with
            // runs[name] would insert a zero and break it, so other tests use value().
            QVERIFY2(runs == expected,
                     qPrintable(QStringLiteral("enabled=%1 ran %2").arg(enabled).arg(QStringList(runs.keys()).join(','))));
        }
    }

    // Checks the number of runs and not the route, so either the item's shortcut or the key
    // handler may carry the command while the bar is hidden.
    void shortcutsActWithTheMenuBarHidden()
    {
        frmPellorin& f = shownWindow();
        f.Pop[1]->onClick = [&] { f.Pop1_Click(); };
        f.Pop[1]->Click();
        QVERIFY(!f.MenuBarShown());
        QTest::keyClick(keyTarget(f), Qt::Key_F2);
        QTest::keyClick(keyTarget(f), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(runs.value(QStringLiteral("mnuMenuNew")), 1);
        QCOMPARE(runs.value(QStringLiteral("mnuNames")), 1);
    }

    // Alt is the menu bar switch only: it never hands the keyboard to the
    // menu bar, so the next typed letter still guesses.
    void altLeavesTheKeysWithTheGameButton()
    {
        frmPellorin& f = shownWindow();
        QVERIFY(testsupport::showActive(f));
        // The real handler has to replace the counter here, or Alt would leave the menu bar as it
        // is.
        f.Pop[1]->onClick = [&] { f.Pop1_Click(); };
        f.cmdGame->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmdGame));
        startGame();
        for (int press = 1; press <= 2; ++press) {
            QTest::keyClick(f.cmdGame, Qt::Key_Alt);
            // The bar starts out shown, so the first press hides it and the second brings it back.
            QCOMPARE(f.MenuBarShown(), press == 2);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmdGame));
            // Otherwise the T of the first round would satisfy the check in the second.
            Var.LetraActual.clear();
            // The key goes to whatever has the focus now, not to cmdGame by name, so that a focus
            // moved by Alt would show as a lost guess.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
            QCOMPARE(Var.LetraActual, QStringLiteral("T"));
        }
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The key press does not return while the pop-up menu is open, so a timer started beforehand
    // has to find the menu, note it and close it. Each tick looks again until a menu is up. If the
    // menu opened without blocking, the timer would be stopped before it fired and shown would
    // stay null.
    void contextMenuKeyShowsThePopUpMenu()
    {
        frmPellorin& f = shownWindow();
        QMenu* shown = nullptr;
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = m;
                m->close();
            }
        });
        closer.start();
        QTest::keyClick(keyTarget(f), Qt::Key_Menu, Qt::ShiftModifier);
        closer.stop();
        QCOMPARE(shown, f.mnuPop->Menu());
    }

    // Key code and text are separate columns because upper and lower case share one code and
    // differ in the text alone. An empty guess means the character is refused: "á" is not turned
    // into "A".
    void typedGuesses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("guess");
        QTest::newRow("upper") << int(Qt::Key_B) << "B" << "B";
        QTest::newRow("lower") << int(Qt::Key_B) << "b" << "B";
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << "7";
        QTest::newRow("zero") << int(Qt::Key_0) << "0" << "0";
        QTest::newRow("ñ") << int(Qt::Key_Ntilde) << QString::fromUtf8("ñ") << QString::fromUtf8("Ñ");
        QTest::newRow("Ñ") << int(Qt::Key_Ntilde) << QString::fromUtf8("Ñ") << QString::fromUtf8("Ñ");
        QTest::newRow("á") << int(Qt::Key_Aacute) << QString::fromUtf8("á") << "";
        QTest::newRow("?") << int(Qt::Key_Question) << "?" << "";
        QTest::newRow("space") << int(Qt::Key_Space) << " " << "";
    }
    void typedGuesses()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, guess);
        frmPellorin& f = frmPellorin::instance();
        startGame();
        // sendKeyEvent takes the text explicitly, which is needed to tell "ñ" from "Ñ" under the
        // same key code.
        QTest::sendKeyEvent(QTest::Click, keyTarget(f), Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(Var.LetraActual, guess);

        // During a game every character is swallowed; outside one it passes on.
        int ascii = keys::cp1252(text[0]);
        // The code is passed by reference and comes back as 0 when the character was consumed.
        // That holds even for "á", "?" and the space, which guess nothing.
        f.TeclaPulsada(ascii);
        QCOMPARE(ascii, 0);
        // Two separate states count as outside a game: finished with 4 letters, and unfinished
        // with 0 letters. Each must by itself leave the code unchanged and the guess empty.
        for (bool terminado : {true, false}) {
            Var.JuegoTerminado = terminado;
            Var.FraseLetras = terminado ? 4 : 0;
            Var.LetraActual.clear();
            ascii = keys::cp1252(text[0]);
            f.TeclaPulsada(ascii);
            QCOMPARE(ascii, keys::cp1252(text[0]));
            QTest::sendKeyEvent(QTest::Click, keyTarget(f), Qt::Key(key), text, Qt::NoModifier);
            QCOMPARE(Var.LetraActual, QString());
        }
    }

    // During play the keys go to the focused game button: the same handling.
    void gameButtonKeys()
    {
        frmPellorin& f = shownWindow();
        f.cmdGame->setFocus();
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.cmdGame));
        int pressed = 0;
        f.cmdGame->onClick = [&] { ++pressed; };

        // Outside a game the character passes on: the space presses the button.
        QTest::keyClick(f.cmdGame, Qt::Key_Space);
        QCOMPARE(pressed, 1);
        QCOMPARE(Var.LetraActual, QString());

        startGame();
        QTest::sendKeyEvent(QTest::Click, f.cmdGame, Qt::Key_Ntilde, QString::fromUtf8("ñ"), Qt::NoModifier);
        QCOMPARE(Var.LetraActual, QString::fromUtf8("Ñ"));
        QTest::keyClick(f.cmdGame, Qt::Key_Space);
        // Still 1 from the press before the game: the running game swallowed this space before the
        // button could act on it.
        QCOMPARE(pressed, 1);

        // With its item disabled, F2 can run the command only through the key handler. Ctrl+S
        // keeps its enabled item, and the Ctrl+Shift+S that follows must add nothing, so mnuSounds
        // stays at 1.
        f.mnuMenuNew->SetEnabled(false);
        QTest::keyClick(f.cmdGame, Qt::Key_F2);
        QTest::keyClick(f.cmdGame, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(f.cmdGame, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(runs.value(QStringLiteral("mnuMenuNew")), 1);
        QCOMPARE(runs.value(QStringLiteral("mnuSounds")), 1);
    }

    // A dead accent then a letter, a Compose sequence or an input method gives
    // the focused control the composed character: on the game button and on
    // the window it guesses as the key of that character would, and the answer
    // box refuses what it refuses when typed.
    void composedCharacters()
    {
        frmPellorin& f = shownWindow();
        // Sends the finished text with no key event at all, to the object that has the focus.
        // Delivery is immediate, so the result can be checked on the next line.
        const auto commit = [](const QString& text) {
            QInputMethodEvent e;
            e.setCommitString(text);
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
        };
        startGame();
        for (bool onButton : {true, false}) {
            if (onButton) {
                f.cmdGame->setFocus();
            } else {
                f.cmdGame->clearFocus();
                f.setFocus(Qt::OtherFocusReason);
            }
            // Makes sure the commit goes to the intended receiver; otherwise both rounds could
            // pass through the same one.
            QCOMPARE(QGuiApplication::focusObject(), onButton ? static_cast<QObject*>(f.cmdGame)
                                                              : static_cast<QObject*>(&f));
            Var.LetraActual.clear();
            commit(QString::fromUtf8("á"));
            QCOMPARE(Var.LetraActual, QString());
            commit(QString::fromUtf8("ñ"));
            QCOMPARE(Var.LetraActual, QString::fromUtf8("Ñ"));
        }

        FraseTablero();
        f.tmrSound->SetEnabled(false);
        f.BotonRespuesta();
        QVERIFY(f.frmeAnswer->Visible());
        f.txtWord->setFocus();
        // The box starts empty, so a refused "á" leaves it empty. The accepted "ñ" keeps its lower
        // case here, whereas the same character as a guess becomes "Ñ".
        commit(QString::fromUtf8("á"));
        QCOMPARE(f.txtWord->Text(), QString());
        commit(QString::fromUtf8("ñ"));
        QCOMPARE(f.txtWord->Text(), QString::fromUtf8("ñ"));
    }

    void screenKeys()
    {
        frmPellorin& f = frmPellorin::instance();
        f.Frame1->SetVisible(true);

        // Outside a game a click only takes the pressed border away.
        for (int i : {0, 5, 38, 39}) {
            // Key 0 lives in the number bar and the others in Frame1, so the panel is looked up
            // for each key and shown before the press.
            QWidget* panel = f.cmd[i]->parentWidget();
            panel->setVisible(true);
            QTest::mousePress(f.cmd[i], Qt::LeftButton);
            QCOMPARE(f.cmd[i]->BorderStyle(), 1);
            QCOMPARE(f.cmd[i]->BackColor(), RGB(20, 180, 30));
            QTest::mouseRelease(f.cmd[i], Qt::LeftButton);
            QCOMPARE(f.cmd[i]->BorderStyle(), 0);
            QCOMPARE(f.cmd[i]->BackColor(), RGB(20, 180, 30));
        }
        // The loop showed the number bar for key 0. It must be hidden again, or the later check
        // that "123" opens it would pass without that key doing anything.
        f.frmeNumbers->SetVisible(false);
        QCOMPARE(Var.LetraActual, QString());

        // A press takes every other key's border away.
        QTest::mousePress(f.cmd[3], Qt::LeftButton);
        // Key 3 is never released, so its border can only have gone because key 4 was pressed.
        QTest::mousePress(f.cmd[4], Qt::LeftButton);
        QCOMPARE(f.cmd[3]->BorderStyle(), 0);
        QCOMPARE(f.cmd[4]->BorderStyle(), 1);
        QTest::mouseRelease(f.cmd[4], Qt::LeftButton);

        startGame();
        // "123" shows the number bar, "x" hides it.
        QTest::mouseClick(f.cmd[38], Qt::LeftButton);
        QVERIFY(f.frmeNumbers->Visible());
        QTest::mouseClick(f.cmd[28], Qt::LeftButton);
        QCOMPARE(Var.LetraActual, QStringLiteral("1"));
        QCOMPARE(f.cmd[28]->BackColor(), RGB(192, 192, 192));
        QTest::mouseClick(f.cmd[0], Qt::LeftButton);
        QVERIFY(!f.frmeNumbers->Visible());

        // A character key guesses its caption and gets its resting colour back.
        const struct { int i; const char* c; QColor rest; } guesses[] = {
            {1, "A", RGB(224, 224, 224)}, {2, "B", RGB(255, 255, 255)},
            {15, "Ñ", RGB(255, 255, 255)}, {22, "U", RGB(224, 224, 224)}};
        // LetraActual needs no clearing between rounds, since each caption differs from the guess
        // before it: "1", then A, B, Ñ, U. The vowels rest in a darker grey than the white of the
        // consonants.
        for (const auto& g : guesses) {
            QTest::mouseClick(f.cmd[g.i], Qt::LeftButton);
            QCOMPARE(Var.LetraActual, QString::fromUtf8(g.c));
            QCOMPARE(f.cmd[g.i]->BackColor(), g.rest);
            QCOMPARE(f.cmd[g.i]->BorderStyle(), 0);
        }
    }

    void hoverColours()
    {
        frmPellorin& f = frmPellorin::instance();
        f.Frame1->SetVisible(true);
        f.frmeNumbers->SetVisible(true);
        // Vowels (keys 1, 5, 9, 16 and 22) turn one red, the "x" a purer red, and the consonants,
        // digits and the two wide keys blue.
        const struct { int i; QColor c; } rows[] = {
            {1, RGB(230, 40, 40)}, {5, RGB(230, 40, 40)}, {9, RGB(230, 40, 40)}, {16, RGB(230, 40, 40)},
            {22, RGB(230, 40, 40)}, {2, RGB(0, 80, 230)}, {15, RGB(0, 80, 230)}, {27, RGB(0, 80, 230)},
            {28, RGB(0, 80, 230)}, {37, RGB(0, 80, 230)}, {38, RGB(0, 80, 230)}, {39, RGB(0, 80, 230)},
            {0, RGB(255, 0, 0)}};
        for (const auto& r : rows) {
            // Starts with a pressed border, so that the 0 checked below proves the hover removed
            // it.
            f.cmd[r.i]->SetBorderStyle(1);
            QTest::mouseMove(f.cmd[r.i], QPoint(5, 5));
            // A second move, at another point and with no button held, is handed straight to the
            // key, so the result does not depend on how the platform moves the pointer.
            QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), f.cmd[r.i]->mapToGlobal(QPointF(6, 6)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.cmd[r.i], &move);
            QCOMPARE(f.cmd[r.i]->BackColor(), r.c);
            QCOMPARE(f.cmd[r.i]->BorderStyle(), 0);
        }
    }
};

QTEST_MAIN(TestStartupKeys)
#include "test_startup_keys.moc"
