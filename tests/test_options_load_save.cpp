// The settings window's load from the settings file (and without one), its
// sections, its normal save through the shared writer, the free editor's
// save, the unload and the failures of each.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/settingsfile.h"
#include "settings/frmOptions.h"
#include "setup/frmMenu.h"
#include "support/options_fixture.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

// Background of the save label while section 0, 1 or 2 shows, and of the fourteen option labels.
const QColor kBlue(0, 80, 230);
// Background of the save label while row 3, the free editor, shows; the tests use the change from
// blue to tell which of the two saves the label stands for.
const QColor kRedLibre(230, 40, 40);

// Texts of the recorded message boxes in the order they were shown, so one comparison checks
// number, wording and order together. Tests that expect no box check the record itself for
// emptiness.
QStringList prompts()
{
    QStringList p;
    for (const MsgBoxRequest& r : msgBoxes().shown)
        p.append(r.prompt);
    return p;
}

// Rows from top to bottom as text; comparing the result with the lines of a file checks the row
// count as well as each row.
QStringList filas(const ListBox* l)
{
    QStringList s;
    for (int i = 0; i < l->ListCount(); ++i)
        s.append(l->List(i));
    return s;
}

// Index 0 to 3 of the one frame that shows, -1 when none does, -2 when two or more do. The frames
// stand in the order of the rows of lstOptions, so the result compares directly with a row number
// and with Var.SeccionOpciones.
int seccionVisible(const frmOptions& w)
{
    const Frame* frames[] = {w.Frame1, w.Frame2, w.Frame3, w.Frame4};
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
        // isVisibleTo asks whether the frame would show if the client area did, so the answer
        // depends on the frame's own hidden state and not on the window being on screen.
        if (frames[i]->isVisibleTo(w.Client())) {
            if (shown >= 0)
                return -2; // more than one
            shown = i;
        }
    }
    return shown;
}

} // namespace

// Each test sets up Var and the settings file first and opens the window afterwards, because the
// load reads both. It then drives the controls and compares three places that may differ on
// purpose: what the controls show, what Var holds in memory, and the bytes in the file. A normal
// save brings the three together; a free save changes only the file; closing changes neither file
// nor memory.
class TestOptionsLoadSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        // Var and the record of message boxes are shared by the whole process. Checks such as "no
        // message shown" or "style still unset" hold only if each test starts from a reset
        // program.
        testsupport::resetProgram();
        // Set again before each test because aFailingNormalSaveKeepsTheNewValuesAndCloses points
        // the program at a broken folder. A failed check leaves that test at once, before its own
        // line that puts the folder back, and the tests after it would fail too.
        ConfSetCarpeta(testsupport::settingsFolder());
    }

    // ---- the window ----------------------------------------------------------

    void windowLooksAsDesigned()
    {
        frmOptions& w = optest::abrirSinArchivo();
        QCOMPARE(w.Caption(), QStringLiteral("CONFIGURACIÓN"));
        QCOMPARE(w.ScaleWidth(), 6855);
        QCOMPARE(w.ScaleHeight(), 4110);
        // Its place on the screen: test_window_places.
        QVERIFY(w.windowFlags() & Qt::Tool); // no task-bar button
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.lstOptions->ListCount(), 4);
        QCOMPARE(w.lstOptions->List(3), QStringLiteral("LIBRE"));
        // The blanks at the end belong to the caption: with right alignment they keep the words
        // off the label's edge. The comparison is exact, so trimming them fails here.
        QCOMPARE(w.lblSave->Caption(), QStringLiteral("Guardar y cerrar   "));
        QCOMPARE(w.lblSave->Alignment(), int(vbRightJustify));
        QCOMPARE(w.lblSave->ForeColor(), QColor(255, 255, 255));
        for (Label* g : {w.lblG1, w.lblG2, w.lblG3}) {
            QCOMPARE(g->BackColor(), QColor(240, 40, 40));
            QCOMPARE(g->Left(), 4200);
        }
        for (int i = 0; i < 14; ++i)
            QCOMPARE(w.lblOpts[i]->BackColor(), kBlue);
        QCOMPARE(w.lblOpts[11]->ToolTipText(),
                 QStringLiteral(" Número clave del tema de frase que está seleccionado.  "));
        QCOMPARE(w.lblOpts[12]->Caption(), QStringLiteral(" Contratiempo difícil"));
        QCOMPARE(w.lblOpts[13]->Width(), 4815);
        QCOMPARE(w.txtChk[2]->ToolTipText(), QStringLiteral(" Jugador Frecuente "));
        QCOMPARE(w.txtChange->ToolTipText(), QStringLiteral(" 0 = Desactivado, 1 = Activado, 2 = Alterno "));
        QCOMPARE(w.List2->ListCount(), 16);
        QCOMPARE(w.List2->List(7), QStringLiteral("Sonidos"));
        QCOMPARE(w.List2->List(15), QStringLiteral("Ocultar menús"));
        // Each switch sits at x 4320 of its row and shows a 33-pixel picture.
        QCOMPARE(w.imgChk[10]->parentWidget(), static_cast<QWidget*>(w.Frame1));
        QCOMPARE(w.imgChk[10]->Top(), 1800);
        QCOMPARE(w.imgChk[6]->Left(), 4320);
        QCOMPARE(w.imgCheck1->Picture().width(), 33);
        QVERIFY(!w.imgCheck0->isVisibleTo(w.Client()));
    }

    // ---- load without a file ---------------------------------------------------

    void withoutFileOnlySoundsIsTicked()
    {
        Var.SeccionOpciones = 2;
        frmOptions& w = optest::abrirSinArchivo();
        QVERIFY(msgBoxes().shown.isEmpty());
        QCOMPARE(seccionVisible(w), 2);
        QCOMPARE(w.lstOptions->ListIndex(), 2);
        // marcas gives one character per switch, 0 to 10 from the left, with '1' for ticked. Here
        // only position 7, sounds, is on.
        QCOMPARE(optest::marcas(w), QStringLiteral("00000001000"));
        // The default tick is on the control only. Memory stays off until a normal save copies the
        // tick, which the next test checks.
        QVERIFY(!Var.ConfSonidos);
        QCOMPARE(w.txtChk[0]->Text(), QStringLiteral("1"));
        QCOMPARE(w.txtChk[1]->Text(), QStringLiteral("1"));
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("JUGADOR"));
        QCOMPARE(w.List1->ListCount(), 0);
        QCOMPARE(w.lblSave->BackColor(), kBlue);
        // The bank's sizes were set first: the theme box knows its limit.
        QCOMPARE(Var.TotalTemas, 24);
        // 24 is the last theme, so it passes silently; 25 brings up the message and the box falls
        // back to 24.
        optest::escribir(w.txtChk[1], QStringLiteral("24"));
        QVERIFY(msgBoxes().shown.isEmpty());
        optest::escribir(w.txtChk[1], QStringLiteral("25"));
        QCOMPARE(prompts(), QStringList{QStringLiteral("No existen más temas para jugar.")});
        QCOMPARE(w.txtChk[1]->Text(), QStringLiteral("24"));
    }

    void withoutFileANormalSaveWritesWhatIsShown()
    {
        Var.ConfOcultarMenus = true;
        Var.ConfFondoJuego = QStringLiteral("/tmp/f.jpg");
        frmOptions& w = optest::abrirSinArchivo();
        wintest::mouseClick(w.lblSave);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(conftest::fileBytes(),
                 conftest::crlf({"/tmp/f.jpg", "", "1", "0", "0", "0", "0", "1", "0", "0", "1", "0", "0", "0",
                                 "JUGADOR", "1"}));
        QVERIFY(Var.ConfSonidos);
    }

    void withoutFileTheFreeEditorSavesAnEmptyFile()
    {
        // Section 3 is the free editor, whose save writes the rows of List1 and not the switches.
        // Without a file there are no rows, so the result is a file that exists and holds zero
        // bytes.
        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrirSinArchivo();
        // No current row: typing in the edit box changes nothing.
        QTest::keyClicks(w.txtChange, "abc");
        QCOMPARE(w.List1->ListCount(), 0);
        // Return in the edit box saves and closes, the same as a click on the save label.
        QTest::keyClick(w.txtChange, Qt::Key_Return);
        QVERIFY(!w.IsLoaded());
        QVERIFY(conftest::fileExists());
        QCOMPARE(conftest::fileBytes(), QByteArray());
        QVERIFY(msgBoxes().shown.isEmpty());
    }

    // ---- load from a file ------------------------------------------------------

    void loadFillsTheControlsAndTheSettings()
    {
        const QStringList lines{"C:/fondos/playa.jpg", "C:/fondos", "0", "1", "1", "0", "1", "1", "0", "1",
                                "7", "1", "1", "2", "PEPE", "1"};
        frmOptions& w = optest::abrir(lines);
        QVERIFY(msgBoxes().shown.isEmpty());
        QCOMPARE(filas(w.List1), lines);
        // switches 0..10: points, survival, time, opaque, white letters,
        // white lines, real size, sounds, auto phrase, animation, hard time
        QCOMPARE(optest::marcas(w), QStringLiteral("11111011011"));
        QCOMPARE(w.txtChk[0]->Text(), QStringLiteral("0"));
        QCOMPARE(w.txtChk[1]->Text(), QStringLiteral("7"));
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("PEPE"));
        QCOMPARE(Var.ConfFondoJuego, QStringLiteral("C:/fondos/playa.jpg"));
        QCOMPARE(Var.ConfCarpetaFondo, QStringLiteral("C:/fondos"));
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("PEPE"));
        // ConfLinea counts from 1 like the lines of the file, the list from 0: ConfLinea[11] must
        // equal lines[10], the "7".
        for (int n = 4; n <= 14; ++n)
            QCOMPARE(Var.ConfLinea[n], lines[n - 1]);
        QVERIFY(Var.ConfLetraOpaca && Var.ConfLetraBlanca && !Var.ConfLineaBlanca && Var.ConfTamanoReal);
        QVERIFY(Var.ConfSonidos && !Var.ConfFraseAutomatica && Var.ConfAnimacion);
        QVERIFY(Var.ConfSistemaPuntos && Var.ConfSupervivencia && Var.ConfOcultarMenus);
        QCOMPARE(Var.ConfContratiempo, 2);
        // The style and the theme stay as they were until a save.
        QVERIFY(Var.ConfEstiloDiseno.isUnset());
        QVERIFY(Var.ConfNumeroTema.isUnset());
    }

    void loadTakesEachLineAsTheTableSays_data()
    {
        // The line number counts from 1. Each row replaces that one line in a base file that ticks
        // nothing, so every '1' in the expected ticks comes from the text under test.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ticks");

        QTest::newRow("sounds 1") << 8 << "1" << "00000001000";
        // A switch line must be exactly "1": neither a blank after it nor a zero before it is
        // forgiven.
        QTest::newRow("sounds '1 '") << 8 << "1 " << "00000000000";
        QTest::newRow("sounds 01") << 8 << "01" << "00000000000";
        QTest::newRow("time 2") << 14 << "2" << "00100000001";
        QTest::newRow("time 1") << 14 << "1" << "00100000000";
        QTest::newRow("time 3") << 14 << "3" << "00000000000";
        QTest::newRow("real size 1") << 7 << "1" << "00000010000";
        QTest::newRow("survival alone") << 13 << "1" << "01000000000";
    }

    void loadTakesEachLineAsTheTableSays()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, ticks);
        QStringList lines = optest::lineasBase();
        lines[line - 1] = text;
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(optest::marcas(w), ticks);
        QCOMPARE(Var.ConfContratiempo, text == QStringLiteral("2") ? 2 : line == 14 && text == "1" ? 1 : 0);
    }

    void loadNeverSwitchesASettingOff()
    {
        // The base file has these three settings off. The load sets a switch in memory when its
        // line says so but does not clear it otherwise, so the control can be unticked while Var
        // still says on. A normal save is what clears them.
        Var.ConfSonidos = true;
        Var.ConfContratiempo = 2;
        Var.ConfOcultarMenus = true;
        frmOptions& w = optest::abrir(optest::lineasBase());
        QVERIFY(!w.Marcado(7));
        QVERIFY(Var.ConfSonidos);
        QCOMPARE(Var.ConfContratiempo, 2);
        QVERIFY(Var.ConfOcultarMenus);
    }

    void aShortFileReadsItsMissingLinesAsEmpty()
    {
        Var.ConfNombreUsuario = QStringLiteral("VIEJO");
        QStringList lines = optest::lineasBase().mid(0, 10);
        lines[7] = QStringLiteral("1");
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(w.List1->ListCount(), 10);
        QCOMPARE(optest::marcas(w), QStringLiteral("00000001000"));
        QCOMPARE(w.txtChk[1]->Text(), QString());
        QCOMPARE(w.txtChk[2]->Text(), QString());
        QCOMPARE(Var.ConfNombreUsuario, QString());
        QCOMPARE(Var.ConfLinea[14], QString());
        QVERIFY(msgBoxes().shown.isEmpty());
    }

    void theStyleLineDecidesTheLockedSwitches_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("opaque");
        QTest::addColumn<QString>("white");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ticks34");

        QTest::newRow("2 over 0 0") << "2" << "0" << "0" << "5" << "2" << "10";
        QTest::newRow("0 keeps 1 1") << "0" << "1" << "1" << "5" << "0" << "11";
        QTest::newRow("empty keeps 1 0") << "" << "1" << "0" << "5" << "" << "10";
        QTest::newRow("3 over 0 0") << "3" << "0" << "0" << "5" << "3" << "11";
        QTest::newRow("4 over 1 1") << "4" << "1" << "1" << "5" << "4" << "00";
        // Style and theme equal to the boxes' design texts: the checks run all the same.
        QTest::newRow("1 over 1 1, theme 1") << "1" << "1" << "1" << "1" << "1" << "00";
        // The box keeps one character: "21" becomes "2", and the switches follow style 2.
        QTest::newRow("only the first character") << "21" << "0" << "0" << "5" << "2" << "10";
    }

    void theStyleLineDecidesTheLockedSwitches()
    {
        QFETCH(QString, style);
        QFETCH(QString, opaque);
        QFETCH(QString, white);
        QFETCH(QString, theme);
        QFETCH(QString, shown);
        QFETCH(QString, ticks34);
        QStringList lines = optest::lineasBase();
        lines[2] = style;
        lines[3] = opaque;
        lines[4] = white;
        lines[10] = theme;
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(w.txtChk[0]->Text(), shown);
        // Two characters from position 3, so for style 2 over "0" and "0" the expected "10" means
        // switch 3 ticked and switch 4 not.
        QCOMPARE(optest::marcas(w).mid(3, 2), ticks34);
        QVERIFY(msgBoxes().shown.isEmpty());
        // The in-memory switches follow the lines, not the style.
        QCOMPARE(Var.ConfLetraOpaca, opaque == QStringLiteral("1"));
    }

    void anUnknownStyleOrThemeIsRefusedAtTheLoad()
    {
        QStringList lines = optest::lineasBase();
        lines[2] = QStringLiteral("9");
        // This line alone would tick switch 3. The refused style 9 becomes 4, and style 4 unticks
        // both switches, so the "00" checked at the end shows that the corrected style was applied
        // too.
        lines[3] = QStringLiteral("1");
        lines[10] = QStringLiteral("30");
        frmOptions& w = optest::abrir(lines);
        // The style is checked before the theme, and each is refused once: 9 falls back to 4 and
        // 30 falls back to 24, the highest values allowed.
        QCOMPARE(prompts(), (QStringList{QStringLiteral("No existen más estilos en los diseños."),
                                         QStringLiteral("No existen más temas para jugar.")}));
        for (const MsgBoxRequest& r : msgBoxes().shown)
            QCOMPARE(r.style, int(vbOKOnly | vbExclamation));
        QCOMPARE(w.txtChk[0]->Text(), QStringLiteral("4"));
        QCOMPARE(w.txtChk[1]->Text(), QStringLiteral("24"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("00"));
    }

    void aLongNameKeepsItsFirst18Characters()
    {
        QStringList lines = optest::lineasBase();
        // Twenty letters, A to T. The box cuts them to 18, ending in R, while memory keeps the
        // line whole.
        lines[14] = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    }

    // ---- sections ----------------------------------------------------------------

    void eachRowShowsItsSection()
    {
        Var.SeccionOpciones = 0;
        frmOptions& w = optest::abrir(optest::lineasBase());
        QCOMPARE(seccionVisible(w), 0);
        // The order enters the free editor from one section, leaves it and enters it again, so the
        // label's colour is checked in both directions. It ends on row 3, from which the Up key
        // below must lead to row 2.
        for (int row : {1, 3, 2, 0, 3}) {
            optest::clicFila(w.lstOptions, row);
            QCOMPARE(seccionVisible(w), row);
            QCOMPARE(Var.SeccionOpciones, row);
            QCOMPARE(w.lblSave->BackColor(), row == 3 ? kRedLibre : kBlue);
        }
        // The keyboard moves through the sections too.
        w.lstOptions->setFocus();
        QTest::keyClick(w.lstOptions, Qt::Key_Up);
        QCOMPARE(seccionVisible(w), 2);
        QCOMPARE(Var.SeccionOpciones, 2);
    }

    // A right click on a row selects nothing: the section stays, and in the
    // free editor the current line stays.
    void aRightClickSwitchesNothing()
    {
        Var.SeccionOpciones = 2;
        frmOptions& w = optest::abrir(optest::lineasBase());
        for (int row : {0, 1, 3}) {
            // visualItemRect gives viewport coordinates, so the click must be sent to the viewport
            // and not to the list itself.
            const QPoint at = w.lstOptions->visualItemRect(w.lstOptions->item(row)).center();
            QTest::mouseClick(w.lstOptions->viewport(), Qt::RightButton, {}, at);
            QCOMPARE(w.lstOptions->ListIndex(), 2);
            QCOMPARE(seccionVisible(w), 2);
            QCOMPARE(Var.SeccionOpciones, 2);
        }

        optest::clicFila(w.lstOptions, 3);
        // Choosing row 4 in List2 makes it the current row of List1 as well. The right clicks on
        // row 7 of either list must move neither of them, nor change the text being edited.
        optest::clicFila(w.List2, 4);
        for (ListBox* l : {w.List1, w.List2}) {
            const QPoint at = l->visualItemRect(l->item(7)).center();
            QTest::mouseClick(l->viewport(), Qt::RightButton, {}, at);
            QCOMPARE(l->ListIndex(), 4);
        }
        QCOMPARE(w.FilaActual, 4);
        QCOMPARE(w.txtChange->Text(), optest::lineasBase().at(4));
    }

    void theWindowReopensOnTheLastSection()
    {
        Var.SeccionOpciones = 2; // as the splash window leaves it
        frmOptions& w = optest::abrir(optest::lineasBase());
        QCOMPARE(seccionVisible(w), 2);
        optest::clicFila(w.lstOptions, 3);
        // Closing unloads the window, so the section it reopens on can come only from
        // Var.SeccionOpciones, which outlives it.
        w.close();
        QVERIFY(!w.IsLoaded());
        frmOptions& again = frmOptions::instance();
        again.Show();
        QCOMPARE(seccionVisible(again), 3);
        QCOMPARE(again.lstOptions->ListIndex(), 3);
        QCOMPARE(again.lblSave->BackColor(), kRedLibre);
        // Opening straight into the free editor makes the first line current without a click.
        QCOMPARE(again.FilaActual, 0);
    }

    void switchingSectionsStoresTheCurrentRowAgain()
    {
        Var.SeccionOpciones = 0;
        frmOptions& w = optest::abrir(optest::lineasBase());
        // While another section shows, List1 has no current row. Entering the free editor picks
        // row 0 in both lists and puts that line's text in the edit box.
        QCOMPARE(w.List1->ListIndex(), -1);
        optest::clicFila(w.lstOptions, 3);
        QCOMPARE(w.txtChange->Text(), QStringLiteral("/home/ana/fondo.jpg"));
        QCOMPARE(w.List1->ListIndex(), 0);
        QCOMPARE(w.List2->ListIndex(), 0);
    }

    // ---- normal save ---------------------------------------------------------------

    void aNormalSaveWritesEverySectionsControls()
    {
        Var.SeccionOpciones = 0;
        QStringList lines = optest::lineasBase();
        lines[15] = QStringLiteral("1");
        frmMenu& menu = frmMenu::instance();
        menu.Show();
        // The menu starts disabled so that the check after the save proves that closing the
        // settings window enables it again.
        menu.SetEnabled(false);
        frmOptions& w = optest::abrir(lines);

        // PERSONAL: points, survival, time mode and its hard form, the name.
        for (int i : {0, 1, 2, 10})
            wintest::mouseClick(w.imgChk[i]);
        optest::escribir(w.txtChk[2], QStringLiteral("LUCÍA"));
        // VISUAL: style 3 ticks opaque shading and white letters; white lines, real size.
        optest::clicFila(w.lstOptions, 1);
        optest::escribir(w.txtChk[0], QStringLiteral("3"));
        wintest::mouseClick(w.imgChk[5]);
        wintest::mouseClick(w.imgChk[6]);
        // FUNCIONAL: sounds, automatic phrase, animation and a theme as typed.
        optest::clicFila(w.lstOptions, 2);
        for (int i : {7, 8, 9})
            wintest::mouseClick(w.imgChk[i]);
        // The theme box refuses only what is above its limit: -5 passes without a message and
        // reaches the file as typed.
        optest::escribir(w.txtChk[1], QStringLiteral("-5"));
        QVERIFY(msgBoxes().shown.isEmpty());

        wintest::mouseClick(w.lblSave);
        QVERIFY(!w.IsLoaded());
        QVERIFY(menu.Enabled());
        QCOMPARE(conftest::fileBytes(),
                 conftest::crlf({"/home/ana/fondo.jpg", "/home/ana", "3", "1", "1", "1", "1", "1", "1", "1", "-5",
                                 "1", "1", "2", "LUCÍA", "1"}));
        QCOMPARE(Var.ConfEstiloDiseno.toText(), QStringLiteral("3"));
        QCOMPARE(Var.ConfNumeroTema.toText(), QStringLiteral("-5"));
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("LUCÍA"));
        QCOMPARE(Var.ConfContratiempo, 2);
    }

    void aNormalSaveTakesTheTicksNotTheSettings()
    {
        // Settings on in memory but unticked are written off; empty boxes
        // give style 0, theme 0 and "JUGADOR 1".
        Var.ConfSonidos = true;
        Var.ConfSistemaPuntos = true;
        Var.ConfContratiempo = 2;
        // Two lines only, so the style, theme and name boxes load empty and the save has to supply
        // its own values for them.
        QStringList lines = optest::lineasBase().mid(0, 2);
        lines[0] = QStringLiteral("Ñandú.jpg");
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(w.txtChk[0]->Text(), QString());
        // The handler is called directly, so the outcome does not depend on the mouse or on which
        // control has the focus.
        w.lblSave_Click();
        QCOMPARE(conftest::fileBytes(),
                 conftest::crlf({"Ñandú.jpg", "/home/ana", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                 "JUGADOR 1", "0"}));
        // Unlike the load, a normal save assigns in both directions: an unticked switch clears a
        // setting that was on.
        QVERIFY(!Var.ConfSonidos && !Var.ConfSistemaPuntos);
        QCOMPARE(Var.ConfContratiempo, 0);
    }

    void aNormalSaveOfALongFileWrites16Lines()
    {
        // The free editor shows all 20 lines, but the normal save builds its fixed 16 from the
        // controls and memory, so the four extra ones are lost.
        QStringList lines = optest::lineasBase();
        for (int i = 17; i <= 20; ++i)
            lines.append(QStringLiteral("extra %1").arg(i));
        Var.SeccionOpciones = 2;
        frmOptions& w = optest::abrir(lines);
        QCOMPARE(w.List1->ListCount(), 20);
        wintest::mouseClick(w.lblSave);
        QCOMPARE(ConfDividirLineas(conftest::fileBytes()).size(), 16);
    }

    void aFailingNormalSaveKeepsTheNewValuesAndCloses()
    {
        frmOptions& w = optest::abrir(optest::lineasBase());
        const QByteArray before = conftest::fileBytes();
        wintest::mouseClick(w.imgChk[7]);
        // The folder is changed after the load, so that the save is the only step that meets the
        // failure.
        ConfSetCarpeta(conftest::brokenFolder());
        wintest::mouseClick(w.lblSave);
        QCOMPARE(prompts(), QStringList{QStringLiteral("No se pudo guardar, intente más tarde.")});
        QCOMPARE(msgBoxes().shown.first().style, int(vbOKOnly | vbInformation));
        QVERIFY(!w.IsLoaded());
        // Memory takes the ticks even though the write failed, so the new sounds setting holds for
        // the running program while the file keeps the old one.
        QVERIFY(Var.ConfSonidos);
        // Back to the good folder before the file is read again for the comparison.
        ConfSetCarpeta(testsupport::settingsFolder());
        QCOMPARE(conftest::fileBytes(), before);
    }

    // ---- free editor save ------------------------------------------------------------

    void aFreeSaveWithoutEditsKeepsTheFileByteForByte()
    {
        QStringList lines = optest::lineasBase();
        lines[0] = QStringLiteral("C:\\Mis imágenes\\año €.jpg");
        for (int i = 17; i <= 20; ++i)
            lines.append(QStringLiteral("línea %1").arg(i));
        QByteArray bytes = conftest::crlf(lines);
        // Added as raw bytes because these five values have no character in Windows-1252. A save
        // that turned them into a question mark or dropped them would break the byte comparison at
        // the end.
        bytes += QByteArray("\x81\x8d\x8f\x90\x9d\r\n"); // the code page's holes too
        conftest::writeFile(bytes);
        Var.SeccionOpciones = 3;
        frmOptions& w = frmOptions::instance();
        w.Show();
        // 20 text lines and the raw one make 21 rows; the line break at the very end does not add
        // an empty row.
        QCOMPARE(w.List1->ListCount(), 21);
        wintest::mouseClick(w.lblSave);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(conftest::fileBytes(), bytes);
    }

    void aFreeSaveDropsTheSwitchesAndLeavesTheSettings()
    {
        Var.SeccionOpciones = 1;
        frmOptions& w = optest::abrir(optest::lineasBase());
        wintest::mouseClick(w.imgChk[5]);
        QVERIFY(w.Marcado(5));
        optest::clicFila(w.lstOptions, 3);
        optest::clicFila(w.List2, 14);
        optest::escribir(w.txtChange, QStringLiteral("EVA"));
        // Taken after the edits and before the save, so the checks below show that the free save
        // itself leaves memory alone.
        const bool lineaBlanca = Var.ConfLineaBlanca;
        const QString nombre = Var.ConfNombreUsuario;
        wintest::mouseClick(w.lblSave);
        QStringList expected = optest::lineasBase();
        expected[14] = QStringLiteral("EVA");
        QCOMPARE(conftest::fileBytes(), conftest::crlf(expected));
        QCOMPARE(Var.ConfLineaBlanca, lineaBlanca);
        QCOMPARE(Var.ConfNombreUsuario, nombre);
        QVERIFY(Var.ConfEstiloDiseno.isUnset());
    }

    void aNormalSaveDropsTheFreeEditorsEdits()
    {
        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Row 7 is the sounds line. The "1" typed here stays in List1, while the section showing
        // at the time of the click decides which save runs. Back in section 2 it is the normal
        // one, which writes switch 7, still unticked, as "0".
        optest::clicFila(w.List2, 7);
        optest::escribir(w.txtChange, QStringLiteral("1"));
        optest::clicFila(w.lstOptions, 2);
        wintest::mouseClick(w.lblSave);
        QCOMPARE(ConfDividirLineas(conftest::fileBytes()).at(7), QStringLiteral("0"));
    }

    void aFailingFreeSaveShowsItsMessageAndCloses()
    {
        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Read before the edit, as the copy the file must still match once the write has failed.
        const QByteArray before = conftest::fileBytes();
        optest::escribir(w.txtChange, QStringLiteral("otro.jpg"));
        {
            // The write fails part-way: the old file must survive whole.
            conftest::FileSizeLimit limit(20);
            // Clicked inside the block so that the limit covers the save and no later step.
            wintest::mouseClick(w.lblSave);
        }
        QCOMPARE(prompts(), QStringList{QStringLiteral("No se pudo guardar, intente más tarde.")});
        QCOMPARE(msgBoxes().shown.first().style, int(vbOKOnly | vbInformation));
        QVERIFY(!w.IsLoaded());
        QCOMPARE(conftest::fileBytes(), before);
        // Memory still has the path from the load, not "otro.jpg": a free save does not touch it,
        // whether it works or fails.
        QCOMPARE(Var.ConfFondoJuego, QStringLiteral("/home/ana/fondo.jpg"));
    }

    // ---- closing ------------------------------------------------------------------------

    void theCloseBoxSavesNothingAndEnablesTheMenu()
    {
        frmMenu& menu = frmMenu::instance();
        menu.Show();
        menu.SetEnabled(false);
        QStringList lines = optest::lineasBase();
        lines[7] = QStringLiteral("1");
        frmOptions& w = optest::abrir(lines);
        const QByteArray before = conftest::fileBytes();
        // The file has sounds on, so this click unticks the switch. Closing must drop that change,
        // leaving both the file and Var.ConfSonidos as the load left them.
        wintest::mouseClick(w.imgChk[7]);
        w.close();
        QVERIFY(!w.IsLoaded());
        QVERIFY(menu.Enabled());
        QVERIFY(msgBoxes().shown.isEmpty());
        QCOMPARE(conftest::fileBytes(), before);
        // What the load put in memory stays.
        QVERIFY(Var.ConfSonidos);
        QCOMPARE(Var.ConfFondoJuego, QStringLiteral("/home/ana/fondo.jpg"));
    }
};

// The class is declared in a .cpp file, so the generated meta-object code has to be included here,
// after the class, for its slots to be found and run.
QTEST_MAIN(TestOptionsLoadSave)
#include "test_options_load_save.moc"
