// The letter styles of the board, the colour switches, and the window back
// colour that follows from them.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "support/testsupport.h"

namespace {

// These values are compared exactly, since they are set as plain colours and read back from the
// controls' properties, not from rendered pixels.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kInk(0, 0, 192);
const QColor kLightBlue(110, 160, 255);

// The four properties compared for one board cell: three come from its label and the last from the
// underline control beneath it.
struct Cell {
    QColor back;
    QColor fore;
    bool opaque;
    QColor line;
};

// Reads the live controls by their one-based index, so a result is only current once
// EstiloLetras() has run after the last settings change.
Cell Paint(int i)
{
    const frmPellorin& f = frmPellorin::object();
    return {f.lblLetter[i]->BackColor(), f.lblLetter[i]->ForeColor(), f.lblLetter[i]->Opaque(),
            f.lnLetter[i]->BorderColor()};
}

// Only stores the settings. Nothing is repainted until EstiloLetras() is called.
void Switches(bool opaca, bool blanca, bool linea)
{
    Var.ConfLetraOpaca = opaca;
    Var.ConfLetraBlanca = blanca;
    Var.ConfLineaBlanca = linea;
}

// Every cell painted alike.
void AllCells(const Cell& want)
{
    for (int i = 1; i <= 42; ++i) {
        const Cell c = Paint(i);
        // A mismatch leaves this helper at the first bad cell and marks the test as failed, but
        // the calling test carries on with its next line.
        QVERIFY2(c.back == want.back && c.fore == want.fore && c.opaque == want.opaque
                     && c.line == want.line,
                 qPrintable(QStringLiteral("cell %1").arg(i)));
    }
}

} // namespace

class TestLetterStyles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Runs before every test function and every data row. The cases write to Var without restoring
    // it, so this reset keeps them independent of each other.
    void init()
    {
        testsupport::resetProgram();
        frmPellorin::instance();
    }

    void colorido_data()
    {
        QTest::addColumn<bool>("switchesOn");
        QTest::addColumn<Variante>("style");
        QTest::newRow("switches off") << false << Variante(2);
        QTest::newRow("switches on") << true << Variante(2);
        // The same style held as text must select the same painting as the number 2.
        QTest::newRow("typed as text") << false << Variante("2");
    }
    // Style 2 paints opaque cells with black letters whatever the opaque and white-letter switches
    // say, so both are turned on in one row to show that they have no effect.
    void colorido()
    {
        QFETCH(bool, switchesOn);
        QFETCH(Variante, style);
        Var.ConfEstiloDiseno = style;
        Switches(switchesOn, switchesOn, false);
        EstiloLetras();
        // Spelled out by hand as a check on the formula below. Cell 14 gives (14 - 1) % 5 = 3,
        // green; cell 42 gives 41 % 5 = 1, orange.
        const QMap<int, QColor> examples{{1, QColor(255, 0, 0)}, {5, QColor(0, 0, 255)},
                                         {14, QColor(0, 255, 0)}, {15, QColor(0, 0, 255)},
                                         {42, QColor(255, 128, 0)}};
        for (auto it = examples.cbegin(); it != examples.cend(); ++it)
            QCOMPARE(Paint(it.key()).back, it.value());
        const QColor cycle[5] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
                                 QColor(0, 255, 0), QColor(0, 0, 255)};
        for (int i = 1; i <= 42; ++i) {
            const Cell c = Paint(i);
            // Cells count from 1 and the cycle from 0, hence the subtraction: cells 1, 6 and 11
            // are all red.
            QCOMPARE(c.back, cycle[(i - 1) % 5]);
            QCOMPARE(c.fore, kBlack);
            QVERIFY(c.opaque);
            QCOMPARE(c.line, kBlack);
        }
    }

    // In style 0 the window turns light blue as soon as letters or lines are white; the opaque
    // switch alone leaves it white. An unset style must behave as 0.
    void styleZeroFollowsEverySwitch_data()
    {
        QTest::addColumn<Variante>("style");
        QTest::addColumn<bool>("opaca");
        QTest::addColumn<bool>("blanca");
        QTest::addColumn<bool>("linea");
        QTest::addColumn<QColor>("window");
        QTest::newRow("all off") << Variante(0) << false << false << false << kWhite;
        QTest::newRow("unset style, all off") << Variante() << false << false << false << kWhite;
        QTest::newRow("opaque, white letters") << Variante(0) << true << true << false << kLightBlue;
        QTest::newRow("white letters only") << Variante(0) << false << true << false << kLightBlue;
        QTest::newRow("opaque only") << Variante(0) << true << false << false << kWhite;
        QTest::newRow("white lines only") << Variante(0) << false << false << true << kLightBlue;
        QTest::newRow("all on") << Variante(0) << true << true << true << kLightBlue;
    }
    void styleZeroFollowsEverySwitch()
    {
        QFETCH(Variante, style);
        QFETCH(bool, opaca);
        QFETCH(bool, blanca);
        QFETCH(bool, linea);
        QFETCH(QColor, window);
        // Start from another style so every property must be repainted.
        Var.ConfEstiloDiseno = 3;
        Switches(false, false, false);
        EstiloLetras();

        Var.ConfEstiloDiseno = style;
        Switches(opaca, blanca, linea);
        EstiloLetras();
        AllCells({kWhite, blanca ? kWhite : kBlack, opaca, linea ? kWhite : kBlack});
        QCOMPARE(ColorFondoVentana(), window);
        // The yes/no form of the same decision has to agree with the colour.
        QCOMPARE(FondoAzulClaro(), window == kLightBlue);
    }

    void sombraNegraWithTheLineSwitch()
    {
        Var.ConfEstiloDiseno = 3;
        Switches(true, true, false);
        EstiloLetras();
        AllCells({kBlack, kWhite, true, kBlack});
        QCOMPARE(ColorFondoVentana(), kWhite); // white letters alone do not count here

        // Only the line switch changes here, so the second run must turn the underlines white and
        // leave the other properties as they were.
        Var.ConfLineaBlanca = true;
        EstiloLetras();
        AllCells({kBlack, kWhite, true, kWhite});
        QCOMPARE(ColorFondoVentana(), kLightBlue);
    }

    // Style 4 overrides all three switches on the cells: never opaque, with letters and underlines
    // in ink blue. The window colour still follows the switches.
    void tintaAzulKeepsItsBlueUnderlines()
    {
        for (bool linea : {false, true}) {
            Var.ConfEstiloDiseno = 4;
            Switches(true, true, linea);
            EstiloLetras();
            AllCells({kWhite, kInk, false, kInk});
            QCOMPARE(ColorFondoVentana(), kLightBlue); // white letters, style not 3
        }
        // The style is still 4 from the loop. With white letters off, the white-line switch alone
        // keeps the window light blue, even though no underline is painted white.
        Switches(false, false, true);
        EstiloLetras();
        AllCells({kWhite, kInk, false, kInk});
        QCOMPARE(ColorFondoVentana(), kLightBlue);
        Switches(false, false, false);
        // EstiloLetras() is not run again first: the window colour follows the current settings,
        // not the last painting.
        QCOMPARE(ColorFondoVentana(), kWhite);
    }

    // Style 1 must undo the coloured, opaque cells that style 2 left behind. The underlines still
    // obey their switch, so they end up white.
    void fromColoridoToTintaNegraInOneRun()
    {
        Var.ConfEstiloDiseno = 2;
        EstiloLetras();
        Var.ConfEstiloDiseno = 1;
        Switches(true, true, true); // the cell switches do nothing in style 1
        EstiloLetras();
        AllCells({kWhite, kBlack, false, kWhite});
    }

    void captionsAndVisibilityAreLeftAlone()
    {
        frmPellorin& f = frmPellorin::object();
        f.lblLetter[3]->SetCaption(QStringLiteral("Ñ"));
        f.lblLetter[3]->SetVisible(true);
        f.lnLetter[3]->SetVisible(true);
        // Cell 4 gets a caption but stays hidden, so a style that revealed cells holding text
        // would be caught.
        f.lblLetter[4]->SetCaption(QStringLiteral("A"));
        for (int style : {0, 1, 2, 3, 4}) {
            Var.ConfEstiloDiseno = style;
            EstiloLetras();
            QCOMPARE(f.lblLetter[3]->Caption(), QStringLiteral("Ñ"));
            QVERIFY(f.lblLetter[3]->Visible());
            QVERIFY(f.lnLetter[3]->Visible());
            QCOMPARE(f.lblLetter[4]->Caption(), QStringLiteral("A"));
            QVERIFY(!f.lblLetter[4]->Visible());
            QVERIFY(!f.lnLetter[4]->Visible());
        }
    }

    // With style 7 the cells keep the look style 2 gave them, red and opaque for cell 1, while the
    // underline still takes its colour from the switch.
    void unknownStyleSetsOnlyTheUnderlines()
    {
        Var.ConfEstiloDiseno = 2;
        EstiloLetras();
        Var.ConfEstiloDiseno = 7;
        Var.ConfLineaBlanca = true;
        EstiloLetras();
        QCOMPARE(Paint(1).back, QColor(255, 0, 0));
        QVERIFY(Paint(1).opaque);
        QCOMPARE(Paint(1).line, kWhite);
    }
};

QTEST_MAIN(TestLetterStyles)
#include "test_letterstyles.moc"
