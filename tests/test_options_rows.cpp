// The rows of the settings window: switches and their ties and locks, the
// style and theme boxes' checks, the name box, the row markers, the save
// label's look and the free editor's lists and edit box.

#include <QClipboard>
#include <QtTest>

#include "core/basVariables.h"
#include "core/settingsfile.h"
#include "settings/frmOptions.h"
#include "support/options_fixture.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

using testsupport::msgBoxes;

namespace {

// Colours of the save label: blue or, in the free editor, red at rest, and green under the mouse.
const QColor kBlue(0, 80, 230);
const QColor kGreen(20, 180, 30);
const QColor kRedLibre(230, 40, 40);
// The message for a click on switch 3 or 4 while the style box holds anything but "0".
const QString kLock = QStringLiteral("Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre.");

// Lists the recorded messages in order, so that a comparison with an exact list also catches one
// message too many.
QStringList prompts()
{
    QStringList p;
    for (const MsgBoxRequest& r : msgBoxes().shown)
        p.append(r.prompt);
    return p;
}

frmOptions& abrirConEstilo(const QString& style)
{
    QStringList lines = optest::lineasBase();
    lines[2] = style;
    return optest::abrir(lines);
}

} // namespace

// Most tests follow one path: change some lines of the base file, open the window on them, drive
// it with mouse and keys, then read the controls, the messages or the saved bytes.
class TestOptionsRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Runs before every test and every data row. The exact comparisons of message lists depend on
    // starting with none recorded.
    void init() { testsupport::resetProgram(); }

    // ---- switches ------------------------------------------------------------

    void aClickTogglesASwitch()
    {
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Left out are 1 and 10, which need their masters ticked, and 3 and 4, which the style can
        // lock. The rest toggle on their own.
        for (int i : {0, 2, 5, 6, 7, 8, 9}) {
            wintest::mouseClick(w.imgChk[i]);
            // The switch number is given as the failure text, since the loop would otherwise not
            // tell which one failed.
            QVERIFY2(w.Marcado(i), qPrintable(QString::number(i)));
            wintest::mouseClick(w.imgChk[i]);
            QVERIFY(!w.Marcado(i));
        }
        QVERIFY(msgBoxes().shown.isEmpty());
        // Nothing reaches the settings before a save.
        QVERIFY(!Var.ConfSonidos && !Var.ConfSistemaPuntos);
    }

    void survivalAndTheHardModeNeedTheirMasters()
    {
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Master off: a click leaves the dependent switch off.
        wintest::mouseClick(w.imgChk[1]);
        QVERIFY(!w.Marcado(1));
        wintest::mouseClick(w.imgChk[10]);
        QVERIFY(!w.Marcado(10));
        // Master on: the dependent switch follows the click; unticking the
        // master unticks it.
        wintest::mouseClick(w.imgChk[0]);
        wintest::mouseClick(w.imgChk[1]);
        wintest::mouseClick(w.imgChk[2]);
        wintest::mouseClick(w.imgChk[10]);
        QCOMPARE(optest::marcas(w), QStringLiteral("11100000001"));
        // The two ties are independent: unticking 0 takes 1 with it and leaves 2 and 10 ticked,
        // then unticking 2 clears 10 as well.
        wintest::mouseClick(w.imgChk[0]);
        QCOMPARE(optest::marcas(w), QStringLiteral("00100000001"));
        wintest::mouseClick(w.imgChk[2]);
        QCOMPARE(optest::marcas(w), QStringLiteral("00000000000"));
    }

    void theTiesActFirstOnTheNextClick()
    {
        QStringList lines = optest::lineasBase();
        lines[12] = QStringLiteral("1"); // survival without the points system
        frmOptions& w = optest::abrir(lines);
        // The load accepts survival without its master and shows it as the file has it.
        QVERIFY(w.Marcado(1) && !w.Marcado(0));
        // A click on an unrelated switch is enough: the ties are applied first, which clears
        // survival, and then the clicked switch toggles as usual.
        wintest::mouseClick(w.imgChk[7]);
        QVERIFY(!w.Marcado(1));
        QVERIFY(w.Marcado(7));
    }

    // Style "0" is the one that leaves both switches free. An empty box counts as locked too,
    // although it does not change the switches at the load.
    void theStyleLocksOpaqueShadingAndWhiteLetters_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("locked");
        QTest::newRow("0 free") << "0" << false;
        QTest::newRow("2 locked") << "2" << true;
        QTest::newRow("empty locked") << "" << true;
        QTest::newRow("4 locked") << "4" << true;
    }

    void theStyleLocksOpaqueShadingAndWhiteLetters()
    {
        QFETCH(QString, style);
        QFETCH(bool, locked);
        QStringList lines = optest::lineasBase();
        lines[2] = style;
        // With opaque shading on, the free case begins at "10" and two clicks turn it into "01",
        // so both directions of the toggle are seen.
        lines[3] = QStringLiteral("1");
        frmOptions& w = optest::abrir(lines);
        const QString before = optest::marcas(w);
        wintest::mouseClick(w.imgChk[3]);
        wintest::mouseClick(w.imgChk[4]);
        if (locked) {
            // Each of the two refused clicks brings its own message.
            QCOMPARE(prompts(), (QStringList{kLock, kLock}));
            QCOMPARE(msgBoxes().shown.first().style, int(vbOKOnly | vbExclamation));
            QCOMPARE(optest::marcas(w), before);
        } else {
            QVERIFY(msgBoxes().shown.isEmpty());
            QVERIFY(!w.Marcado(3));
            QVERIFY(w.Marcado(4));
        }
    }

    // The lock is checked before the ties. The refused click ends there, so survival stays ticked
    // without its master, where an accepted click would have cleared it.
    void aLockedClickLeavesTheTiesAlone()
    {
        QStringList lines = optest::lineasBase();
        lines[2] = QStringLiteral("1");
        lines[12] = QStringLiteral("1"); // survival without the points system
        frmOptions& w = optest::abrir(lines);
        wintest::mouseClick(w.imgChk[3]);
        QCOMPARE(prompts(), QStringList{kLock});
        QVERIFY(w.Marcado(1));
    }

    // ---- style and theme boxes -------------------------------------------------

    void typingAStyleSetsTheSwitchesItLocks()
    {
        frmOptions& w = abrirConEstilo(QStringLiteral("0"));
        wintest::mouseClick(w.imgChk[4]); // white letters, free in style 0
        // White letters alone is "01". Style 2 turns the shading on and the letters off, which
        // gives "10", so both switches are seen to change.
        optest::escribir(w.txtChk[0], QStringLiteral("2"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("10"));
        // Back to "0": the switches stay as they are and are free again.
        optest::escribir(w.txtChk[0], QStringLiteral("0"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("10"));
        // Unticking the shading shows that the lock is gone, and leaves "00" from which style 3
        // has to tick both.
        wintest::mouseClick(w.imgChk[3]);
        QVERIFY(!w.Marcado(3));
        optest::escribir(w.txtChk[0], QStringLiteral("3"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("11"));
        QVERIFY(msgBoxes().shown.isEmpty());
    }

    void anUnknownStyleBecomesStyle4()
    {
        // Style 3 starts with both switches ticked, so the "00" at the end can come only from
        // style 4 being applied in place of the refused 7.
        frmOptions& w = abrirConEstilo(QStringLiteral("3"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("11"));
        optest::escribir(w.txtChk[0], QStringLiteral("7"));
        QCOMPARE(prompts(), QStringList{QStringLiteral("No existen más estilos en los diseños.")});
        QCOMPARE(msgBoxes().shown.first().style, int(vbOKOnly | vbExclamation));
        QCOMPARE(w.txtChk[0]->Text(), QStringLiteral("4"));
        QCOMPARE(optest::marcas(w).mid(3, 2), QStringLiteral("00"));
    }

    // The text is compared as a number: 24.5, 1e2 (100) and " 30" all lie above 24 and are
    // refused. Zero, negative numbers and text that is no number pass.
    void theThemeBoxRefusesOnlyNumbersAbove24_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("24") << "24" << false;
        QTest::newRow("25") << "25" << true;
        QTest::newRow("24.5") << "24.5" << true;
        QTest::newRow("1e2") << "1e2" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("blank then 30") << " 30" << true;
    }

    void theThemeBoxRefusesOnlyNumbersAbove24()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Var.SeccionOpciones = 2;
        frmOptions& w = optest::abrir(optest::lineasBase());
        optest::escribir(w.txtChk[1], typed);
        if (refused) {
            QCOMPARE(prompts(), QStringList{QStringLiteral("No existen más temas para jugar.")});
            QCOMPARE(msgBoxes().shown.first().style, int(vbOKOnly | vbExclamation));
            QCOMPARE(w.txtChk[1]->Text(), QStringLiteral("24"));
        } else {
            QVERIFY(msgBoxes().shown.isEmpty());
            // An accepted text stays exactly as typed, without being turned into a number or
            // tidied up.
            QCOMPARE(w.txtChk[1]->Text(), typed);
        }
    }

    // A number too large for a double lies above every bound, whether the
    // file brings it at the load or a paste brings it at once; saving then
    // stores the "24" the box was given.
    void aThemeTooLargeForANumberIsRefused_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("file 1e400") << true << "1e400" << true;
        QTest::newRow("pasted 1e400") << false << "1e400" << true;
        QTest::newRow("pasted 9e999999") << false << "9e999999" << true;
        // Too large in the negative direction lies below the bound, so it passes and is saved as
        // the text it is.
        QTest::newRow("pasted -1e400") << false << "-1e400" << false;
    }
    void aThemeTooLargeForANumberIsRefused()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        Var.SeccionOpciones = 2;
        QStringList lines = optest::lineasBase();
        if (fromFile)
            lines[10] = text;
        frmOptions& w = optest::abrir(lines);
        if (!fromFile) {
            QGuiApplication::clipboard()->setText(text);
            w.txtChk[1]->setFocus();
            w.txtChk[1]->selectAll();
            // Pasting over the selection brings the whole text in one change. Typed key by key,
            // "1e400" would pass through "1e4", an ordinary number above 24, and the overflow
            // would not be what is tested.
            QTest::keyClick(w.txtChk[1], Qt::Key_V, Qt::ControlModifier);
        }
        const QString kept = refused ? QStringLiteral("24") : text;
        QCOMPARE(prompts(), refused ? QStringList{QStringLiteral("No existen más temas para jugar.")} : QStringList());
        QCOMPARE(w.txtChk[1]->Text(), kept);
        w.lblSave_Click();
        // value() returns an empty string if the file has too few lines, so a short file fails the
        // comparison instead of stopping the program.
        QCOMPARE(ConfDividirLineas(conftest::fileBytes()).value(10), kept);
    }

    // ---- name box ----------------------------------------------------------------

    void theNameBoxGivesWayToTyping()
    {
        QStringList lines = optest::lineasBase();
        lines[14] = QStringLiteral("JUGADOR 1");
        Var.SeccionOpciones = 0;
        frmOptions& w = optest::abrir(lines);
        // Focus events need an active window, and without them neither the emptying nor the return
        // of the name would happen.
        QVERIFY(testsupport::showActive(w));
        w.txtChk[2]->SetFocus();
        QCOMPARE(w.txtChk[2]->Text(), QString());
        w.lstOptions->SetFocus();
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("JUGADOR 1"));
        // Another name stays when entered; 20 letters typed keep 18.
        w.txtChk[2]->SetFocus();
        QTest::keyClicks(w.txtChk[2], "ABCDEFGHIJKLMNOPQRST");
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        // Leaving and entering again separates a real name from the placeholder, which would have
        // been emptied here.
        w.lstOptions->SetFocus();
        w.txtChk[2]->SetFocus();
        QCOMPARE(w.txtChk[2]->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    }

    // ---- row markers and the save label -------------------------------------------

    void theMarkersFollowTheMouse()
    {
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Each entry gives the control under the mouse, the marker of its section and the Top
        // expected, in twips. Rows are 600 apart, so 1800 is the fourth row. For each marker,
        // neighbouring entries name different rows, so that it really has to move.
        struct { QWidget* over; Label* marker; int top; } const moves[] = {
            {w.imgChk[1], w.lblG1, 600},   {w.imgChk[10], w.lblG1, 1800}, {w.lblOpts[13], w.lblG1, 2400},
            {w.imgChk[0], w.lblG1, 0},     {w.imgChk[2], w.lblG1, 1200},  {w.imgChk[6], w.lblG2, 2400},
            {w.txtChk[0], w.lblG2, 0},     {w.imgChk[4], w.lblG2, 1200},  {w.imgChk[5], w.lblG2, 1800},
            {w.imgChk[3], w.lblG2, 600},   {w.txtChk[1], w.lblG3, 1800},  {w.imgChk[8], w.lblG3, 600},
            {w.imgChk[9], w.lblG3, 1200},  {w.imgChk[7], w.lblG3, 0},
        };
        for (const auto& m : moves) {
            wintest::mouseMove(m.over);
            QCOMPARE(m.marker->Top(), m.top);
            // Markers move up and down only, and x stays at 4200.
            QCOMPARE(m.marker->Left(), 4200);
        }
        // The name box and the other row labels leave the markers where they are.
        wintest::mouseMove(w.imgChk[1]);
        wintest::mouseMove(w.txtChk[2]);
        wintest::mouseMove(w.lblOpts[0]);
        QCOMPARE(w.lblG1->Top(), 600);
        wintest::mouseMove(w.lblOpts[11]);
        // The last entry of the table left the third marker at 0, and the theme's label does not
        // move it to the theme's row.
        QCOMPARE(w.lblG3->Top(), 0);
    }

    void theSaveLabelLightsUnderTheMouse()
    {
        Var.SeccionOpciones = 0;
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Lights the label again before each case, as the case before may have put it out. A
        // failed QCOMPARE returns from this lambda only, so the test body would still go on.
        auto green = [&] {
            wintest::mouseMove(w.lblSave);
            QCOMPARE(w.lblSave->BackColor(), kGreen);
        };
        // These leave the colour alone ...
        green();
        wintest::mouseMove(w.lstOptions->viewport());
        wintest::mouseMove(w.txtChk[2]);
        // The point (2, 2) lies near the corner, to hit the frame itself and not one of the
        // controls on it.
        wintest::mouseMove(w.Frame1, QPoint(2, 2));
        wintest::mouseMove(w.lblG1);
        QCOMPARE(w.lblSave->BackColor(), kGreen);
        // ... these bring the rest colour back.
        wintest::mouseMove(w.Client(), QPoint(2, 2));
        QCOMPARE(w.lblSave->BackColor(), kBlue);
        green();
        wintest::mouseMove(w.lblOpts[2]);
        QCOMPARE(w.lblSave->BackColor(), kBlue);
        green();
        wintest::mouseMove(w.imgChk[0]);
        QCOMPARE(w.lblSave->BackColor(), kBlue);
        green();
        // The handler is called directly, without a mouse move over the switch, so the click alone
        // has to bring the rest colour back.
        w.imgChk_Click(7);
        QCOMPARE(w.lblSave->BackColor(), kBlue);
        // In "LIBRE" the rest colour is red.
        optest::clicFila(w.lstOptions, 3);
        green();
        wintest::mouseMove(w.Client(), QPoint(2, 2));
        QCOMPARE(w.lblSave->BackColor(), kRedLibre);
    }

    void pressingGivesABorder()
    {
        frmOptions& w = optest::abrir(optest::lineasBase());
        wintest::mousePress(w.lblSave);
        // Five pixels beyond the right edge. A release there ends the press and takes the border
        // away, but does not count as a click.
        const QPoint outside(w.lblSave->width() + 5, 2);
        QCOMPARE(w.lblSave->BorderStyle(), 1);
        wintest::mouseRelease(w.lblSave, Qt::LeftButton, outside);
        QCOMPARE(w.lblSave->BorderStyle(), 0);
        QVERIFY(w.IsLoaded()); // released away from it: no save
        // A switch follows the same rule: it gets a border while pressed and does not toggle when
        // the button is released away from it.
        wintest::mousePress(w.imgChk[7]);
        QCOMPARE(w.imgChk[7]->BorderStyle(), 1);
        wintest::mouseRelease(w.imgChk[7], Qt::LeftButton, QPoint(w.imgChk[7]->width() + 5, 2));
        QCOMPARE(w.imgChk[7]->BorderStyle(), 0);
        QVERIFY(!w.Marcado(7));
    }

    // ---- free editor ----------------------------------------------------------------

    void aListClickShowsTheLineInTheEditBox()
    {
        Var.SeccionOpciones = 3;
        QStringList lines = optest::lineasBase();
        lines[7] = QStringLiteral("1");
        frmOptions& w = optest::abrir(lines);
        // List2 holds the names and List1 the values, paired by row number. A click in either
        // selects the same row in the other, makes it current in FilaActual and puts its value in
        // the edit box.
        optest::clicFila(w.List2, 7);
        QCOMPARE(w.List2->List(7), QStringLiteral("Sonidos"));
        QCOMPARE(w.List1->ListIndex(), 7);
        QCOMPARE(w.FilaActual, 7);
        QCOMPARE(w.txtChange->Text(), QStringLiteral("1"));
        // The value follows every keystroke.
        optest::escribir(w.txtChange, QStringLiteral("0"));
        QCOMPARE(w.List1->List(7), QStringLiteral("0"));
        // One more key on top of "0" gives "02", and the row in List1 has it at once, without
        // Return or a change of row.
        QTest::keyClick(w.txtChange, '2');
        QCOMPARE(w.List1->List(7), QStringLiteral("02"));
        // A click in the value list selects the name.
        optest::clicFila(w.List1, 14);
        QCOMPARE(w.List2->ListIndex(), 14);
        QCOMPARE(w.FilaActual, 14);
        QCOMPARE(w.txtChange->Text(), QStringLiteral("ANA"));
        // The edit to row 7 stays in List1 after another row has become current, so several lines
        // can be changed before one save.
        QCOMPARE(w.List1->List(7), QStringLiteral("02"));
    }

    void typingBeforeAnyClickEditsTheFirstLine()
    {
        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrir(optest::lineasBase());
        // Opened on "LIBRE", the edit box starts empty: the first key makes
        // line 1 just that key.
        QCOMPARE(w.txtChange->Text(), QString());
        // No row was clicked, yet row 0 is already current. The key replaces the whole first line,
        // and both lists then select it.
        QTest::keyClicks(w.txtChange, "x");
        QCOMPARE(w.List1->List(0), QStringLiteral("x"));
        QCOMPARE(w.List1->ListIndex(), 0);
        QCOMPARE(w.List2->ListIndex(), 0);
    }

    void aDoubleClickEmptiesTheLineAndEnterSaves()
    {
        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrir(optest::lineasBase());
        optest::clicFila(w.List2, 1);
        // A double click in the edit box clears the text, and the current row in List1 follows it.
        QTest::mouseDClick(w.txtChange, Qt::LeftButton);
        QCOMPARE(w.txtChange->Text(), QString());
        QCOMPARE(w.List1->List(1), QString());
        QTest::keyClick(w.txtChange, Qt::Key_Return);
        QVERIFY(!w.IsLoaded());
        QStringList expected = optest::lineasBase();
        // The emptied line stays in the file as an empty line. Dropping it would move every later
        // setting up by one.
        expected[1] = QString();
        QCOMPARE(conftest::fileBytes(), conftest::crlf(expected));
    }

    void rowsWithoutATwinCanBeSeenButNotEdited()
    {
        Var.SeccionOpciones = 3;
        // A short file: names beyond its last line have no value row.
        frmOptions& w = optest::abrir(optest::lineasBase().mid(0, 10));
        optest::clicFila(w.List2, 4);
        // Row 12 has a name but no value row among the ten. List2 shows it selected, while
        // FilaActual, List1 and the edit box stay with row 4.
        optest::clicFila(w.List2, 12);
        QCOMPARE(w.List2->ListIndex(), 12);
        QCOMPARE(w.FilaActual, 4);
        QCOMPARE(w.List1->ListIndex(), 4);
        QCOMPARE(w.txtChange->Text(), QStringLiteral("0"));
        w.close();

        // A long file: value rows beyond the sixteen names.
        QStringList lines = optest::lineasBase();
        // Four extra lines give rows 16 to 19 of List1, which have no name beside them in List2.
        for (int i = 17; i <= 20; ++i)
            lines.append(QStringLiteral("extra %1").arg(i));
        frmOptions& l = optest::abrir(lines);
        optest::clicFila(l.List1, 14);
        optest::clicFila(l.List1, 18);
        QCOMPARE(l.List1->ListIndex(), 18);
        QCOMPARE(l.FilaActual, 14);
        QCOMPARE(l.txtChange->Text(), QStringLiteral("ANA"));
        // Typing still edits the current row, which is selected again.
        QTest::keyClick(l.txtChange, Qt::Key_End);
        QTest::keyClicks(l.txtChange, "Z");
        QCOMPARE(l.List1->List(14), QStringLiteral("ANAZ"));
        // The row that merely looked selected keeps its text: edits go to FilaActual, not to the
        // list's selection.
        QCOMPARE(l.List1->List(18), QStringLiteral("extra 19"));
        QCOMPARE(l.List1->ListIndex(), 14);
        QVERIFY(msgBoxes().shown.isEmpty());
    }
    void pastedLineBreaksNeverSplitALineOfTheFile()
    {
        // A box holds one line: what a paste brings after its first line
        // break is dropped, so the file keeps one setting a line.
        auto pegar = [](TextBox* box, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };

        Var.SeccionOpciones = 3;
        frmOptions& w = optest::abrir(optest::lineasBase());
        optest::clicFila(w.List2, 7);
        pegar(w.txtChange, QStringLiteral("1\r\n0\n1"));
        QCOMPARE(w.txtChange->Text(), QStringLiteral("1"));
        QCOMPARE(w.List1->List(7), QStringLiteral("1"));
        // Return saves and closes the window, so the second half below opens it anew on a fresh
        // base file.
        QTest::keyClick(w.txtChange, Qt::Key_Return);
        QStringList expected = optest::lineasBase();
        expected[7] = QStringLiteral("1");
        QCOMPARE(conftest::fileBytes(), conftest::crlf(expected));

        Var.SeccionOpciones = 0;
        frmOptions& n = optest::abrir(optest::lineasBase());
        pegar(n.txtChk[2], QStringLiteral("LUIS\r\n1"));
        // Were the break merely removed, "799" would be refused as a theme above 24. The empty
        // message list below rules that out.
        pegar(n.txtChk[1], QStringLiteral("7\n99"));
        QCOMPARE(n.txtChk[2]->Text(), QStringLiteral("LUIS"));
        QCOMPARE(n.txtChk[1]->Text(), QStringLiteral("7"));
        QVERIFY(msgBoxes().shown.isEmpty());
        n.lblSave_Click();
        const QStringList lines = ConfDividirLineas(conftest::fileBytes());
        // A break that got through would add a line and shift those after it, so both the count
        // and the places of the theme and the name are checked.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[10], QStringLiteral("7"));
        QCOMPARE(lines[14], QStringLiteral("LUIS"));
    }
};

// Generates main() for this test program. The moc file below has to follow the class, whose
// Q_OBJECT macro needs it.
QTEST_MAIN(TestOptionsRows)
#include "test_options_rows.moc"
