// The game window's menus: the toggles and their saving, the pop-up menu and
// its check marks, help and about, the players window, and the ways out.

#include <QtTest>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "settings/frmDiseno.h"
#include "core/settingsfile.h"
#include "platform/about.h"
#include "platform/help.h"
#include "platform/program.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

// The prompt tests compare whole strings, so this text has to match the game window's question
// letter for letter, accents included.
const QString kCloseQuestion = QStringLiteral("Se cerrará todo el juego, ¿Está seguro?");

// Gives the tests their common starting point: the game window loaded and shown with the sounds
// off, so that a first sound toggle turns them on. The flag may only change after instance() has
// loaded the window, as the load reads it.
frmPellorin& shownGame()
{
    // Loaded with the sounds on, the load's no-file path neither toggles them
    // nor writes a file; then off, as the window shows them.
    Var.ConfSonidos = true;
    frmPellorin& f = frmPellorin::instance();
    Var.ConfSonidos = false;
    f.Show();
    return f;
}

// Line n (1..16) of the settings file.
QString settingsLine(int n)
{
    // The file is read afresh at each call, so a test sees what the last click saved. Line numbers
    // start at 1: settingsLine(8) reads lines[7]. A file that is too short gives "<missing>",
    // which makes a comparison fail with a readable text instead of indexing past the end; n must
    // not be 0.
    const QStringList lines = ConfDividirLineas(conftest::fileBytes());
    return n <= lines.size() ? lines[n - 1] : QStringLiteral("<missing>");
}

// A bare spot of the background: no label, box or button in front of it.
QPoint bareSpot()
{
    // Tries points row by row on a grid of 240 twips, y from 300 to 4620 and x from 6000 to 11280,
    // and takes the first one with nothing in front. The result is in pixels and in the
    // coordinates of Client(), so it must be mapped before it is sent to another widget.
    frmPellorin& f = frmPellorin::object();
    for (int y = 300; y < 4800; y += 240)
        for (int x = 6000; x < 11400; x += 240) {
            const QPoint p(twips::toPx(x), twips::toPx(y));
            QWidget* w = wintest::widgetAt(f.Client(), p);
            // The background is the picture when there is one and the client area itself
            // otherwise; both count as bare.
            if (w == f.Client() || (f.imgFondo && w == f.imgFondo))
                return p;
        }
    // qFatal ends the whole test program, since no pop-up test means anything without such a
    // point. The return below only satisfies the function's type.
    qFatal("no bare spot on the game window");
    return QPoint();
}

// Finds the widget that would really receive the mouse at p, given in client coordinates. For a
// bare spot that is the picture or the client area, so the tests need not know which of the two
// exists.
QWidget* backgroundAt(frmPellorin& f, QPoint p)
{
    return wintest::widgetAt(f.Client(), p);
}

// Turns a menu into one string per entry, so that a single comparison covers text, order and
// state. The additions come in a fixed order: shortcut, disabled, hidden, checked. An entry with
// the shortcut F2 that is disabled reads "Nuevo juego <F2> (disabled)".
QStringList menuItems(MenuItem* menu)
{
    QStringList out;
    for (QAction* a : menu->Menu()->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        QString s = a->text();
        if (!a->shortcut().isEmpty())
            s += QStringLiteral(" <") + a->shortcut().toString() + QStringLiteral(">");
        // (a hidden action always reads as disabled)
        if (a->isVisible() && !a->isEnabled())
            s += QStringLiteral(" (disabled)");
        if (!a->isVisible())
            s += QStringLiteral(" (hidden)");
        // The mark goes at the end here, while the entries that withPopup reports carry it in
        // front, as in "[x] Frase automática". Expected texts cannot be moved from one to the
        // other unchanged.
        if (a->isChecked())
            s += QStringLiteral(" [x]");
        out << s;
    }
    return out;
}

} // namespace

// The tests share the globals in Var, the settings file and the one game window, so each test
// relies on the reset in init() and not on what an earlier test left.
class TestWindowsMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // QtTest calls this before each test function and again before each data row. A loop inside
    // one test gets no such reset and has to make its own.
    void init() { testsupport::resetProgram(); }

    void menusAsDesigned()
    {
        frmPellorin& f = shownGame();
        QCOMPARE(menuItems(f.mnuMenu), (QStringList{"Nuevo juego <F2> (disabled)", "Reiniciar <F3>",
                                                    "Borrar puntos (hidden)", "Volver al menú", "-", "Salir"}));
        QCOMPARE(menuItems(f.mnuOptions), (QStringList{"Mostrar sonidos <Ctrl+S>", "Frase automática <Ctrl+A>",
                                                       "Estado animado", "-", "Editar jugadores <Ctrl+J>",
                                                       "Cambiar diseño"}));
        QCOMPARE(menuItems(f.mnuHelp), (QStringList{"Ver la Ayuda <F1>", "-", "Acerca de Pellorin"}));
        // Positions in this list count the separators, the Pop numbers used by the other tests do
        // not: "Mostrar sonidos" is position 6 here but Pop[5], and "Salir" is position 13 but
        // Pop[10]. "Nuevo juego" is enabled here although the same command is disabled in the menu
        // bar.
        QCOMPARE(menuItems(f.mnuPop),
                 (QStringList{"Ocultar barra de menús", "-", "Nuevo juego", "Reiniciar", "Volver al menú", "-",
                              "Mostrar sonidos", "Frase automática", "Estado animado", "-", "Editar jugadores",
                              "Cambiar diseño", "-", "Salir"}));
        QVERIFY(f.MenuBarShown());
        QVERIFY(!f.mnuPop->Visible());
        // The strip along the bottom edge.
        QVERIFY(f.lblWindow);
        QCOMPARE(QList<int>({f.lblWindow->Left(), f.lblWindow->Top(), f.lblWindow->Width(), f.lblWindow->Height()}),
                 QList<int>({120, 4800, 11295, 135}));
        QVERIFY(!f.lblWindow->Opaque());
        QVERIFY(f.lblWindow->Caption().isEmpty());
    }

    void soundToggleByEveryRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("menu") << QStringLiteral("mnuSounds");
        QTest::newRow("pop-up") << QStringLiteral("Pop5");
        QTest::newRow("sound button") << QStringLiteral("cmdVoz");
    }

    void soundToggleByEveryRoute()
    {
        QFETCH(QString, route);
        frmPellorin& f = shownGame();
        if (route == QLatin1String("cmdVoz") && !f.cmdVoz)
            QSKIP("the sound button is designed with the start-up");
        // The route is chosen inside the lambda so that the same checks serve the three ways in.
        // The button is used without a null test because the skip above has already ended that row
        // if it is missing.
        auto toggle = [&] {
            if (route == QLatin1String("mnuSounds"))
                f.mnuSounds->Click();
            else if (route == QLatin1String("Pop5"))
                f.Pop[5]->Click();
            else
                wintest::mouseClick(f.cmdVoz);
        };

        QVERIFY(!conftest::fileExists());
        toggle();
        QVERIFY(Var.ConfSonidos);
        QVERIFY(f.mnuSounds->Checked());
        QVERIFY(f.Pop[5]->Checked());
        QCOMPARE(settingsLine(8), QStringLiteral("1"));
        if (f.cmdVoz) {
            QCOMPARE(f.cmdVoz->ToolTipText(), QStringLiteral(" Ocultar Sonidos "));
            // Copies of one pixmap share a cache key, so this shows that the button holds the very
            // picture of imgON without comparing pixels.
            if (f.imgON)
                QCOMPARE(f.cmdVoz->Picture().cacheKey(), f.imgON->Picture().cacheKey());
        }

        toggle();
        QVERIFY(!Var.ConfSonidos);
        QVERIFY(!f.mnuSounds->Checked());
        QVERIFY(!f.Pop[5]->Checked());
        QCOMPARE(settingsLine(8), QStringLiteral("0"));
        if (f.cmdVoz) {
            QCOMPARE(f.cmdVoz->ToolTipText(), QStringLiteral(" Mostrar Sonidos "));
            if (f.imgOFF)
                QCOMPARE(f.cmdVoz->Picture().cacheKey(), f.imgOFF->Picture().cacheKey());
        }
        // Neither a sound nor a change of the other settings.
        QCOMPARE(Var.SonidoPendiente, 0);
        QCOMPARE(settingsLine(9), QStringLiteral("0"));
        QVERIFY(msgBoxes().shown.isEmpty());
    }

    // Press and release are sent apart because they do different things: the press only draws the
    // border, and the setting changes at the release.
    void soundButtonPressedLook()
    {
        frmPellorin& f = shownGame();
        if (!f.cmdVoz)
            QSKIP("the sound button is designed with the start-up");
        wintest::mousePress(f.cmdVoz);
        QCOMPARE(f.cmdVoz->BorderStyle(), 1);
        QVERIFY(!Var.ConfSonidos);
        wintest::mouseRelease(f.cmdVoz);
        QCOMPARE(f.cmdVoz->BorderStyle(), 0);
        QVERIFY(Var.ConfSonidos);
    }

    void automaticPhraseAndAnimatedStatusToggles()
    {
        frmPellorin& f = shownGame();
        // A phrase window switched the automatic phrase on.
        f.mnuMenuAuto->SetChecked(true);
        // The menu bar's item and the setting are on, but the pop-up's own mark still says off,
        // because setting one item does not carry over to the other.
        Var.ConfFraseAutomatica = true;
        QVERIFY(!f.Pop[6]->Checked());

        // The click has to turn the phrase off although the pop-up's mark was unchecked. A toggle
        // that went by that stale mark would turn it on instead.
        f.Pop[6]->Click();
        QVERIFY(!f.mnuMenuAuto->Checked());
        QVERIFY(!Var.ConfFraseAutomatica);
        QVERIFY(!f.Pop[6]->Checked());
        QCOMPARE(settingsLine(9), QStringLiteral("0"));

        f.mnuMenuTime->Click();
        QVERIFY(f.mnuMenuTime->Checked());
        QVERIFY(Var.ConfAnimacion);
        QVERIFY(f.Pop[7]->Checked());
        QCOMPARE(settingsLine(10), QStringLiteral("1"));
        f.Pop[7]->Click();
        QVERIFY(!f.mnuMenuTime->Checked());
        QVERIFY(!Var.ConfAnimacion);
        QCOMPARE(settingsLine(10), QStringLiteral("0"));

        f.mnuMenuAuto->Click();
        QVERIFY(Var.ConfFraseAutomatica);
        QVERIFY(f.Pop[6]->Checked());
        QCOMPARE(settingsLine(9), QStringLiteral("1"));
    }

    void popupOnBareBackgroundShowsCurrentMarks()
    {
        frmPellorin& f = shownGame();
        f.mnuMenuAuto->SetChecked(true);  // as a phrase window does
        Var.ConfFraseAutomatica = true;

        // The mouse passes over the background picture first.
        const bool picture = f.imgFondo != nullptr;
        // Moving over the picture is what brings the pop-up's marks up to date. Without a picture
        // the move lands on the client area and nothing is claimed about the mark, hence the
        // condition on the checks.
        wintest::mouseMove(backgroundAt(f, bareSpot()), bareSpot());
        if (picture)
            QVERIFY(f.Pop[6]->Checked());

        // withPopup makes the press and reports the menu that came up. The spot is in client
        // coordinates and has to be mapped to the widget that gets the press.
        const wintest::PopupSeen seen = wintest::withPopup([&] {
            QWidget* target = backgroundAt(f, bareSpot());
            wintest::mousePress(target, Qt::RightButton, target->mapFrom(f.Client(), bareSpot()));
        });
        QVERIFY(seen.shown);
        // Ten commands and four separators. The separators count in the positions too, so the
        // automatic phrase is item 7 here and Pop[6] on the form.
        QCOMPARE(seen.items.size(), 14);
        if (picture)
            QCOMPARE(seen.items[7], QStringLiteral("[x] Frase automática"));
        QCOMPARE(seen.items[6], QStringLiteral("Mostrar sonidos"));
    }

    // Two presses that must bring up no menu: the wrong button on the right place, then the right
    // button on the wrong place.
    void popupNeedsTheRightButtonOnTheBackground()
    {
        frmPellorin& f = shownGame();
        // The left button repairs the height instead.
        wintest::PopupSeen seen = wintest::withPopup([&] {
            QWidget* target = backgroundAt(f, bareSpot());
            wintest::mousePress(target, Qt::LeftButton, target->mapFrom(f.Client(), bareSpot()));
            wintest::mouseRelease(target, Qt::LeftButton, target->mapFrom(f.Client(), bareSpot()));
        });
        QVERIFY(!seen.shown);
        // The theme caption lies in front of the background.
        seen = wintest::withPopup([&] { wintest::mousePress(f.lblTheme, Qt::RightButton); });
        QVERIFY(!seen.shown);
    }

    void popupItemRunsItsCommand()
    {
        frmPellorin& f = shownGame();
        const wintest::PopupSeen seen = wintest::withPopup(
            [&] {
                // The text given to withPopup after this lambda names the entry to choose once the
                // menu is up. The checks then look at the setting and the menu bar's mark, so the
                // command must have run, not just the menu closed.
                QWidget* target = backgroundAt(f, bareSpot());
                wintest::mousePress(target, Qt::RightButton, target->mapFrom(f.Client(), bareSpot()));
            },
            QStringLiteral("Estado animado"));
        QVERIFY(seen.shown);
        QVERIFY(Var.ConfAnimacion);
        QVERIFY(f.mnuMenuTime->Checked());
    }

    void closeQuestionNoKeepsTheGame()
    {
        frmPellorin& f = shownGame();
        // Puts the window in the middle of a game, so that "No" has something to lose. The phrase
        // has to be set before FraseTablero() lays it out on the board.
        Var.FraseSecreta = QStringLiteral("LA CASA");
        Var.FraseLetras = 6;
        FraseTablero();
        Var.Puntos = 120;
        f.tmrOver->SetEnabled(true);
        const int height = f.Height();

        msgBoxes().answers = {vbNo};
        f.close();
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown[0].prompt, kCloseQuestion);
        QCOMPARE(msgBoxes().shown[0].style, int(vbYesNo | vbQuestion));
        QCOMPARE(msgBoxes().shown[0].title, program::Title());

        QVERIFY(f.IsLoaded());
        QVERIFY(f.isVisible());
        QVERIFY(!Form::ProgramEnded());
        QCOMPARE(f.lblLetter[1]->Caption(), QStringLiteral("L"));
        // The space takes a place on the board but is no letter: "LA CASA" has 6 letters on 7
        // places, so the last A stands at 7.
        QVERIFY(f.lnLetter[7]->Visible());
        QCOMPARE(f.lblRe2->Caption(), QStringLiteral("LA CASA"));
        QCOMPARE(Var.Puntos, 120L);
        QVERIFY(f.tmrOver->Enabled());
        QCOMPARE(f.Height(), height);
        QVERIFY(f.Enabled());
    }

    void closeQuestionYesEndsTheProgram()
    {
        frmPellorin& f = shownGame();
        msgBoxes().answers = {vbYes};
        f.close();
        QCOMPARE(msgBoxes().shown.size(), 1);
        QVERIFY(Form::ProgramEnded());
        QVERIFY(!f.isVisible());
    }

    void exitsWithoutQuestion_data()
    {
        // The number is an index into Pop; 0 stands for the menu bar's own item.
        QTest::addColumn<int>("pop");
        QTest::newRow("Salir") << 0;
        QTest::newRow("pop-up Salir") << 10;
    }

    void exitsWithoutQuestion()
    {
        QFETCH(int, pop);
        frmPellorin& f = shownGame();
        if (pop)
            f.Pop[pop]->Click();
        else
            f.mnuMenuExit->Click();
        QVERIFY(Form::ProgramEnded());
        QVERIFY(!f.isVisible());
        // No answer was queued, as a box is not expected on either road.
        QVERIFY(msgBoxes().shown.isEmpty());
    }

    void backToTheMenu_data()
    {
        QTest::addColumn<bool>("fromPopup");
        QTest::newRow("menu bar") << false;
        QTest::newRow("pop-up") << true;
    }

    void backToTheMenu()
    {
        QFETCH(bool, fromPopup);
        frmPellorin& f = shownGame();
        Var.Puntos = 40;
        if (fromPopup)
            f.Pop[4]->Click();
        else
            f.mnuMenuBack->Click();
        QVERIFY(msgBoxes().shown.isEmpty());
        QVERIFY(!f.IsLoaded());
        QVERIFY(frmMenu::object().IsLoaded());
        QVERIFY(frmMenu::object().isVisible());
        // Comparing the whole list shows that the menu window is the only form left, not merely
        // that it is among the loaded ones.
        QCOMPARE(Form::LoadedForms(), QList<Form*>{&frmMenu::object()});
        // The menu window's load ends the closing road: the next game window asks again.
        QVERIFY(!Var.SalidaPorMenu);
        // Starts a new game from the menu window, so that the close below meets a game window
        // loaded after the trip through the menu.
        frmMenu::object().cmdOption1_Click();
        QVERIFY(frmPellorin::object().IsLoaded());
        msgBoxes().answers = {vbNo};
        frmPellorin::object().close();
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown[0].prompt, kCloseQuestion);
        QVERIFY(frmPellorin::object().IsLoaded());
        // The score survives both the way back to the menu and the start of the new game window.
        QCOMPARE(Var.Puntos, 40L);
    }

    void restartRunsTheSplashAgain_data()
    {
        QTest::addColumn<bool>("fromPopup");
        QTest::newRow("menu bar") << false;
        QTest::newRow("pop-up") << true;
    }

    void restartRunsTheSplashAgain()
    {
        QFETCH(bool, fromPopup);
        // The values set here differ from those a restart must leave, or the checks could pass
        // without any reset. Names 1 and 9 are the two ends of the range checked below. The score
        // is the exception: it must still be 350 afterwards.
        Var.NombreJugador[1] = QStringLiteral("ANA");
        Var.NombreJugador[9] = QStringLiteral("LUIS");
        Var.PuntosOtorgados = true;
        Var.SeccionOpciones = 0;
        Var.Puntos = 350;
        frmPellorin& f = shownGame();
        if (fromPopup)
            f.Pop[3]->Click();
        else
            f.mnuReBoot->Click();
        QVERIFY(msgBoxes().shown.isEmpty());
        QVERIFY(!f.IsLoaded());
        QCOMPARE(Form::LoadedForms(), QList<Form*>{&frmInicio::object()});
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(Var.NombreJugador[i], QStringLiteral("JUGADOR %1").arg(i));
        QVERIFY(!Var.PuntosOtorgados);
        QCOMPARE(Var.SeccionOpciones, 2);
        QCOMPARE(Var.Puntos, 350L);
        // Still set while the splash is up; it is cleared only when the menu window takes over.
        QVERIFY(Var.SalidaPorMenu);
        // The splash hands over to the menu, which clears the closing road.
        QVERIFY(QTest::qWaitForWindowExposed(&frmInicio::object()));
        // The test moves the program's clock on by hand instead of waiting for the splash to run
        // its time.
        Clock::Advance(1730);
        QCOMPARE(Form::LoadedForms(), QList<Form*>{&frmMenu::object()});
        QVERIFY(!Var.SalidaPorMenu);
    }

    void helpWithTheNetworkDownStartsNoBrowser()
    {
        frmPellorin& f = shownGame();
        // This has to be a reference: a copy taken now would stay empty and miss the page opened
        // later.
        const QList<QUrl>& opened = testsupport::helpLog().opened;
        testsupport::helpLog().networkUp = false;
        f.mnuHelpAyuda->Click();
        QVERIFY(opened.isEmpty());
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(msgBoxes().shown[0].prompt, QStringLiteral("Se requiere una conexión a Internet, intente más tarde."));
        QCOMPARE(msgBoxes().shown[0].style, int(vbOKOnly | vbInformation));
        QCOMPARE(msgBoxes().shown[0].title, program::Title());

        testsupport::helpLog().networkUp = true;
        f.mnuHelpAyuda->Click();
        // Still one box, the one from the first try: with the network up, the click opens the page
        // and says nothing.
        QCOMPARE(msgBoxes().shown.size(), 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QStringLiteral("http"));
        QCOMPARE(opened[0].path(), QStringLiteral("/pellorin-help.html"));
        QVERIFY(!opened[0].host().isEmpty());
        QCOMPARE(opened[0], help::PageUrl());
        QVERIFY(f.isEnabled());
    }

    void networkCheckReadsTheInterfaces_data()
    {
        QTest::addColumn<QStringList>("interfaces"); // name:operstate:carrier
        QTest::addColumn<bool>("alive");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("loopback only") << QStringList{"lo:unknown:1"} << false;
        QTest::newRow("cable out") << QStringList{"lo:unknown:1", "eth0:down:0"} << false;
        QTest::newRow("wired up") << QStringList{"lo:unknown:1", "eth0:up:1"} << true;
        // Carrier alone does not decide. This row and the next both have carrier 1, yet the state
        // "unknown" counts as up and "dormant" does not. The loopback never counts, whatever its
        // carrier says.
        QTest::newRow("tunnel without state") << QStringList{"tun0:unknown:1"} << true;
        QTest::newRow("dormant") << QStringList{"wlan0:dormant:1"} << false;
        QTest::newRow("second one up") << QStringList{"eth0:down:0", "wlan0:up:1"} << true;
    }

    void networkCheckReadsTheInterfaces()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(bool, alive);
        // Stands in for the system's directory of network interfaces: one folder for each, holding
        // the files operstate and carrier. The temporary directory is removed when the row ends,
        // and the row "none" leaves it empty.
        QTemporaryDir root;
        for (const QString& entry : interfaces) {
            // The entry "eth0:down:0" becomes the folder eth0 with "down" in operstate and "0" in
            // carrier. An entry needs its three parts, as p[1] and p[2] are read unchecked.
            const QStringList p = entry.split(QLatin1Char(':'));
            QDir().mkpath(root.filePath(p[0]));
            for (const auto& [file, value] : {std::pair{QStringLiteral("operstate"), p[1]},
                                              std::pair{QStringLiteral("carrier"), p[2]}}) {
                QFile out(root.filePath(p[0] + QLatin1Char('/') + file));
                QVERIFY(out.open(QIODevice::WriteOnly));
                // The line break at the end is there because the system's own files have one, so
                // the reader must cope with it.
                out.write(value.toLatin1() + "\n");
            }
        }
        QCOMPARE(help::NetworkAliveIn(root.path()), alive);
    }

    void aboutBoxRequest()
    {
        frmPellorin& f = shownGame();
        // The request is recorded here and no box opens, so owner, title, text and icon can be
        // checked one by one. The next test looks at the real box.
        const QList<AboutRequest>& seen = testsupport::helpLog().aboutBoxes;
        f.mnuHelpAbout->Click();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].owner, static_cast<QWidget*>(&f));
        QCOMPARE(seen[0].title, QStringLiteral("Pellorin"));
        QCOMPARE(seen[0].text, QStringLiteral("MIRANTE\r\nPellorin: Versión 4.9"));
        QCOMPARE(seen[0].icon.cacheKey(), f.windowIcon().cacheKey());
    }

    void aboutBoxIsModalToTheGameWindow()
    {
        SetAboutResponder(nullptr); // the real box, this once
        frmPellorin& f = shownGame();
        QString shownText;
        bool modal = false;
        QWidget* parent = nullptr;
        // The click does not return while the modal box is open, so the box is examined in the
        // second lambda. What it finds is copied to the locals above, to be checked after the box
        // has gone.
        const bool found = wintest::withModal([&] { f.mnuHelpAbout->Click(); }, [&](QWidget* box) {
            modal = box->isModal() || box->windowModality() != Qt::NonModal;
            parent = box->parentWidget();
            // The bar between the labels keeps two neighbouring texts from running together into a
            // match that neither of them holds.
            for (QLabel* l : box->findChildren<QLabel*>())
                shownText += l->text() + QLatin1Char('|');
        });
        QVERIFY(found);
        QVERIFY(modal);
        QCOMPARE(parent, static_cast<QWidget*>(&f));
        // The request carries the line break as "\r\n", the box shows it as "\n"; that is why the
        // text expected here differs from the one in the request test.
        QVERIFY2(shownText.contains(QStringLiteral("MIRANTE\nPellorin: Versión 4.9")), qPrintable(shownText));
    }

    void playersWindowDisablesTheGameUntilItCloses_data()
    {
        QTest::addColumn<int>("route"); // 0 menu bar, 8 pop-up
        QTest::newRow("menu bar") << 0;
        QTest::newRow("pop-up") << 8;
    }

    void playersWindowDisablesTheGameUntilItCloses()
    {
        QFETCH(int, route);
        frmPellorin& f = shownGame();
        // Route 0 is free to mean the menu bar, as the pop-up's item for this window is Pop[8].
        if (route)
            f.Pop[route]->Click();
        else
            f.mnuNames->Click();
        QVERIFY(!f.Enabled());
        QVERIFY(frmNames::object().IsLoaded());
        QVERIFY(frmNames::object().isVisible());
        frmNames::object().close();
        QVERIFY(!frmNames::object().IsLoaded());
        QVERIFY(f.Enabled());
    }

    void designItemOpensTheDesignWindowAndLeavesTheGameUsable()
    {
        // Both routes run inside one test function, so the reset at the end of the loop does what
        // init() does between data rows.
        for (int popup : {0, 1}) {
            frmPellorin& f = shownGame();
            popup ? f.Pop[9]->Click() : f.mnuMenuColors->Click();
            QVERIFY(frmDiseño::object().IsLoaded());
            QVERIFY(frmDiseño::object().isVisible());
            QVERIFY(f.Enabled());
            // Whatever closes the game window closes the design window too.
            f.mnuMenuBack->Click();
            QVERIFY(!frmDiseño::object().IsLoaded());
            testsupport::resetProgram();
        }
    }

    void newGameFromThePopupWhateverTheItemsState()
    {
        frmPellorin& f = shownGame();
        int runs = 0;
        // Replaces the command with a counter, so the test shows that it was run without starting
        // a game.
        f.mnuMenuNew->onClick = [&] { ++runs; };
        QVERIFY(!f.mnuMenuNew->Enabled());
        // The menu bar's item is disabled, yet the pop-up runs its command, and exactly once.
        f.Pop[2]->Click();
        QCOMPARE(runs, 1);
    }

    void aBoxWithoutOwnerClosingAsksNothing()
    {
        // The program ends with its windows, not with the last box or dialog
        // that closes: a message box shown while no window is active has no
        // owner, and its close must not reach the game window's close question.
        Form::SetQuitOnLastUnload(true);
        frmPellorin& f = shownGame();
        // Qt only quits from inside the running event loop: run it.
        msgBoxes().answers = {vbNo, vbNo};
        QDialog box;
        // The box shows at once, closes after 50 ms, and the loop ends at 300 ms. The time between
        // leaves room for a quit wrongly set off by the closing box to reach the game window and
        // ask its question, which the check on the boxes would then see.
        QTimer::singleShot(0, &box, [&] { box.show(); });
        QTimer::singleShot(50, &box, [&] { box.close(); });
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // Switched back before the checks, because a failing QVERIFY leaves the function at once
        // and the setting would stay on for the tests that follow.
        Form::SetQuitOnLastUnload(false);
        QVERIFY(msgBoxes().shown.isEmpty());
        QVERIFY(f.IsLoaded());
        QVERIFY(f.isVisible());
        QVERIFY(!Form::ProgramEnded());
    }

    void theLastWindowToUnloadEndsTheProgram()
    {
        Form::SetQuitOnLastUnload(true);
        frmPellorin& f = shownGame();
        // The unload is put off until the event loop runs, as a quit has no effect before that.
        // SalidaPorMenu is set first so that the window goes without its question.
        QTimer::singleShot(0, qApp, [&] {
            Var.SalidaPorMenu = true;
            f.Unload();
        });
        // Tells the two endings apart: if the unload does not end the loop, this does so after two
        // seconds with code 1, and the check for 0 fails instead of the test hanging.
        QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); }); // not ended
        const int rc = QCoreApplication::exec();
        Form::SetQuitOnLastUnload(false);
        QCOMPARE(rc, 0);
        QVERIFY(!f.IsLoaded());
    }
};

// The test class is declared in this source file, so the moc output has to be included after it;
// without that line the class has no meta-object and the program does not link.
QTEST_MAIN(TestWindowsMenus)
#include "test_windows_menus.moc"
