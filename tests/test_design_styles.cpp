// The design window's style section: the list's rows and their styles, the
// colour switches, and the 100 ms timer that paints the samples, both
// windows' back colours and the game window's board.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "settings/frmDiseno.h"
#include "support/design_fixture.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kInk(0, 0, 192);
const QColor kLightBlue(110, 160, 255);
const QColor kColorido[6] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
                             QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0)};

} // namespace

Q_DECLARE_METATYPE(QList<QColor>)
Q_DECLARE_METATYPE(Variante)

class TestDesignStyles : public QObject {
    Q_OBJECT

    static void tick() { Clock::Advance(100); }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        designfixture::openGame();
    }

    // A choice of each row from a style with other switches: the style
    // number, the switches, and the samples as the method leaves them and
    // as the next tick paints them.
    void rowsApplyTheirStyles_data()
    {
        QTest::addColumn<int>("start");        // style at the load
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("opacoOn");
        QTest::addColumn<bool>("opacoEnabled");
        QTest::addColumn<bool>("letterOn");
        QTest::addColumn<bool>("letterEnabled");
        QTest::addColumn<QList<QColor>>("backs");
        QTest::addColumn<QColor>("letters");   // after the tick
        QTest::addColumn<QColor>("lines");     // after the tick
        QTest::addColumn<bool>("opaque");      // after the tick

        const QList<QColor> white(6, kWhite);
        const QList<QColor> black(6, kBlack);
        const QList<QColor> colorido(std::begin(kColorido), std::end(kColorido));
        // From "Sombra Negra" (both switches on): "Libre" keeps the shading
        // and drops the white letters, and enables both.
        QTest::newRow("Libre") << 3 << 0 << 0 << true << true << false << true << white << kBlack << kBlack << true;
        QTest::newRow("Tinta Negra") << 3 << 1 << 1 << false << false << false << false << white << kBlack << kBlack << false;
        QTest::newRow("Tinta Azul") << 3 << 2 << 4 << false << false << false << false << white << kInk << kInk << false;
        QTest::newRow("Colorido") << 3 << 3 << 2 << true << false << false << false << colorido << kBlack << kBlack << true;
        QTest::newRow("Sombra Negra") << 0 << 4 << 3 << true << false << true << false << black << kWhite << kBlack << true;
    }
    void rowsApplyTheirStyles()
    {
        QFETCH(int, start);
        QFETCH(int, row);
        QFETCH(int, style);
        QFETCH(bool, opacoOn);
        QFETCH(bool, opacoEnabled);
        QFETCH(bool, letterOn);
        QFETCH(bool, letterEnabled);
        QFETCH(QList<QColor>, backs);
        QFETCH(QColor, letters);
        QFETCH(QColor, lines);
        QFETCH(bool, opaque);

        Var.ConfEstiloDiseno = start;
        frmDiseño& w = designfixture::openDesign();
        if (start == 0) {
            // "Libre" with shading and white letters, turned on by hand.
            QTest::mouseClick(w.cmdOpaco, Qt::LeftButton);
            QTest::mouseClick(w.cmdLetter, Qt::LeftButton);
            QVERIFY(Var.ConfLetraOpaca && Var.ConfLetraBlanca);
        }
        QVERIFY(w.Estilo->ListIndex() != row);

        w.Estilo->SetListIndex(row);
        QCOMPARE(w.Estilo->Text(), QStringList({"Libre", "Tinta Negra", "Tinta Azul", "Colorido", "Sombra Negra"})[row]);
        QCOMPARE(Var.ConfEstiloDiseno, Variante(style));
        QCOMPARE(w.cmdOpaco->Value(), int(opacoOn));
        QCOMPARE(w.cmdOpaco->isEnabled(), opacoEnabled);
        QCOMPARE(w.cmdLetter->Value(), int(letterOn));
        QCOMPARE(w.cmdLetter->isEnabled(), letterEnabled);
        QCOMPARE(Var.ConfLetraOpaca, opacoOn);
        QCOMPARE(Var.ConfLetraBlanca, letterOn);
        QVERIFY(w.cmdWhite->isEnabled());
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(w.Label[n]->BackColor(), backs[n - 1]);

        tick();
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(w.Label[n]->BackColor(), backs[n - 1]);   // the timer leaves the backs alone
            QCOMPARE(w.Label[n]->ForeColor(), letters);
            QCOMPARE(w.Line[n]->BorderColor(), lines);
            QCOMPARE(w.Label[n]->Opaque(), opaque);
        }
        // The board of the game window is painted in the same style.
        frmPellorin& g = frmPellorin::object();
        for (int i : {1, 5, 15, 42}) {
            const Label* cell = g.lblLetter[i];
            switch (style) {
            case 0: QCOMPARE(cell->Opaque(), true); QCOMPARE(cell->ForeColor(), kBlack); break;
            case 1: QCOMPARE(cell->Opaque(), false); QCOMPARE(cell->ForeColor(), kBlack); break;
            case 4: QCOMPARE(cell->ForeColor(), kInk); QCOMPARE(g.lnLetter[i]->BorderColor(), kInk); break;
            case 2: QCOMPARE(cell->BackColor(), kColorido[(i - 1) % 5]); break;
            case 3: QCOMPARE(cell->BackColor(), kBlack); QCOMPARE(cell->ForeColor(), kWhite); break;
            }
        }
        // White letters make the windows light blue, except in "Sombra Negra".
        QCOMPARE(g.BackColor(), kWhite);
        QCOMPARE(w.BackColor(), kWhite);
    }

    // The load selects the row of the stored style; any other value is "Libre".
    void loadSelectsTheRowOfTheStoredStyle_data()
    {
        QTest::addColumn<Variante>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("unset") << Variante() << 0;
        QTest::newRow("0") << Variante(0) << 0;
        QTest::newRow("1") << Variante(1) << 1;
        QTest::newRow("2") << Variante(2) << 3;
        QTest::newRow("3") << Variante(3) << 4;
        QTest::newRow("4") << Variante(4) << 2;
        QTest::newRow("text 4") << Variante("4") << 2;
        QTest::newRow("7") << Variante(7) << 0;
    }
    void loadSelectsTheRowOfTheStoredStyle()
    {
        QFETCH(Variante, stored);
        QFETCH(int, row);
        Var.ConfEstiloDiseno = stored;
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.Estilo->ListIndex(), row);
        const int styles[5] = {0, 1, 4, 2, 3};
        QCOMPARE(Var.ConfEstiloDiseno, Variante(styles[row]));
    }

    // The switches that are on show on; in "Libre" the white letters survive
    // the style's own "off" (the box was off already).
    void loadTurnsTheSwitchesOn()
    {
        Var.ConfLetraOpaca = true;
        Var.ConfLetraBlanca = true;
        Var.ConfLineaBlanca = true;
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.cmdOpaco->Value(), 1);
        QCOMPARE(w.cmdLetter->Value(), 1);
        QCOMPARE(w.cmdWhite->Value(), 1);
        QVERIFY(Var.ConfLetraOpaca && Var.ConfLetraBlanca && Var.ConfLineaBlanca);
        QVERIFY(w.cmdOpaco->isEnabled() && w.cmdLetter->isEnabled());

        // Turning a switch off by hand clears its value at once.
        QTest::mouseClick(w.cmdOpaco, Qt::LeftButton);
        QVERIFY(!Var.ConfLetraOpaca);
        QTest::mouseClick(w.cmdWhite, Qt::LeftButton);
        QVERIFY(!Var.ConfLineaBlanca);
    }

    // Nothing set: transparent samples with black letters and underlines on
    // two white windows.
    void unsetValuesGiveBlackOnWhite()
    {
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.Estilo->ListIndex(), 0);
        for (CheckBox* b : {w.cmdOpaco, w.cmdLetter, w.cmdWhite}) {
            QCOMPARE(b->Value(), 0);
            QVERIFY(b->isEnabled());
        }
        tick();
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(!w.Label[n]->Opaque());
            QCOMPARE(w.Label[n]->ForeColor(), kBlack);
            QCOMPARE(w.Line[n]->BorderColor(), kBlack);
        }
        QCOMPARE(frmPellorin::object().BackColor(), kWhite);
        QCOMPARE(w.BackColor(), kWhite);
    }

    // White underlines: both windows light blue on the next tick, not
    // before, in every style; the sample underlines white, in "Tinta Azul" too.
    void whiteLinesTurnBothWindowsLightBlue_data()
    {
        QTest::addColumn<int>("row");
        for (int r = 0; r < 5; ++r)
            QTest::newRow(qPrintable(QStringLiteral("row %1").arg(r))) << r;
    }
    void whiteLinesTurnBothWindowsLightBlue()
    {
        QFETCH(int, row);
        Var.ConfEstiloDiseno = row == 0 ? 1 : 0;   // start elsewhere, so the row is a change
        frmDiseño& w = designfixture::openDesign();
        w.Estilo->SetListIndex(row);
        tick();
        frmPellorin& g = frmPellorin::object();
        const QColor before = g.BackColor();

        QTest::mouseClick(w.cmdWhite, Qt::LeftButton);
        QVERIFY(Var.ConfLineaBlanca);
        Clock::Advance(99);
        QCOMPARE(g.BackColor(), before);
        Clock::Advance(1);
        QCOMPARE(g.BackColor(), kLightBlue);
        QCOMPARE(w.BackColor(), kLightBlue);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(w.Line[n]->BorderColor(), kWhite);
        // The board keeps blue underlines in "Tinta Azul" only.
        QCOMPARE(g.lnLetter[7]->BorderColor(), row == 2 ? kInk : kWhite);
    }

    // White letters turn the windows light blue in "Libre"; in "Sombra Negra"
    // they are white by the style and the windows stay white.
    void whiteLettersAndTheBackColour()
    {
        frmDiseño& w = designfixture::openDesign();
        QTest::mouseClick(w.cmdLetter, Qt::LeftButton);
        tick();
        QCOMPARE(frmPellorin::object().BackColor(), kLightBlue);
        QCOMPARE(w.BackColor(), kLightBlue);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(w.Label[n]->ForeColor(), kWhite);

        w.Estilo->SetListIndex(4);
        QVERIFY(Var.ConfLetraBlanca);
        tick();
        QCOMPARE(frmPellorin::object().BackColor(), kWhite);
        QCOMPARE(w.BackColor(), kWhite);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(w.Label[n]->ForeColor(), kWhite);
    }

    // "Libre" chosen during a game whitens all 42 cells at once, blank ones
    // too, and shows or hides nothing.
    void libreWhitensTheBoardAtOnce()
    {
        playfixture::setPlayers(1);
        frmPellorin& g = playfixture::openWindow();
        designfixture::openGame();
        playfixture::startGame(QStringLiteral("HOLA   MUNDO"));
        Var.ConfEstiloDiseno = 2;
        frmDiseño& w = designfixture::openDesign();
        tick();
        QCOMPARE(g.lblLetter[2]->BackColor(), QColor(255, 128, 0));
        QList<bool> shown;
        for (int i = 1; i <= 42; ++i)
            shown << g.lblLetter[i]->Visible() << g.lnLetter[i]->Visible();

        w.Estilo->SetListIndex(0);
        for (int i = 1; i <= 42; ++i) {
            QCOMPARE(g.lblLetter[i]->BackColor(), kWhite);
            QCOMPARE(g.lblLetter[i]->Visible(), shown[2 * (i - 1)]);
            QCOMPARE(g.lnLetter[i]->Visible(), shown[2 * (i - 1) + 1]);
        }
    }

    // The timer runs from the load to the close.
    void timerStopsWithTheWindow()
    {
        frmDiseño& w = designfixture::openDesign();
        QTest::mouseClick(w.cmdWhite, Qt::LeftButton);
        tick();
        frmPellorin& g = frmPellorin::object();
        QCOMPARE(g.BackColor(), kLightBlue);
        w.close();
        QVERIFY(!w.IsLoaded());
        g.SetBackColor(kWhite);
        Clock::Advance(1000);
        QCOMPARE(g.BackColor(), kWhite);
        QVERIFY(Var.ConfLineaBlanca);   // the choice stays for the run
    }
};

QTEST_MAIN(TestDesignStyles)
#include "test_design_styles.moc"
