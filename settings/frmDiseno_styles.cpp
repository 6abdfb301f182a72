// The style section of the design window: the list of the five letter
// styles, the six sample cells, the three colour switches and the 100 ms
// timer that paints the samples and the game window from the settings.

#include "settings/frmDiseno.h"

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

namespace {

const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
const QColor kTinta(0, 0, 192);

// "Colorido" along the six sample cells: the five colours, then red again.
const QColor kColorido[7] = {
    QColor(), QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
    QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0),
};

} // namespace

// Builds the style list, the samples and the switches, and starts the timer that repaints them.
// Design calls it before designPicture.
void frmDiseño::designStyles()
{
    QWidget* c = Client();

    shpBar = new Shape(c);
    shpBar->setObjectName(QStringLiteral("shpBar"));
    shpBar->Move(120, 600, 8655, 615);
    shpBar->SetFillColor(palette().color(QPalette::Highlight));

    Estilo = new ComboBox(c);
    Estilo->setObjectName(QStringLiteral("Estilo"));
    Estilo->Move(240, 720, 2415, 375);
    // The order of the rows is fixed by the switch in Estilo_Click and by the row that Form_Load
    // picks; a new or moved row must change all three.
    for (const char* s : {"Libre", "Tinta Negra", "Tinta Azul", "Colorido", "Sombra Negra"})
        Estilo->AddItem(QString::fromUtf8(s));
    Estilo->SetFont(GameFont(kRounded, 11.25));
    {
        QPalette pal = Estilo->palette();
        pal.setColor(QPalette::ButtonText, kNegro);
        pal.setColor(QPalette::Text, kNegro);
        Estilo->setPalette(pal);
    }
    Estilo->SetToolTipText(QStringLiteral(" Estilo de las letras "));
    Estilo->SetListIndex(-1);   // no row until the load
    // Connected after the list is filled and its row cleared, so no style is applied before
    // Form_Load selects one.
    Estilo->onClick = [this] { Estilo_Click(); };

    shpMarco2 = new Shape(c);
    shpMarco2->setObjectName(QStringLiteral("shpMarco2"));
    shpMarco2->Move(2760, 1320, 6015, 1095);

    const QString letras[7] = {QString(), QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("S"),
                               QStringLiteral("E"), QStringLiteral("Ñ"), QStringLiteral("O")};
    for (int n = 1; n <= 6; ++n) {
        // The cells start 960 twips apart, from 3000 to 7800; the last ends at 8535, inside
        // shpMarco2, whose right edge is at 8775.
        const int left = 3000 + 960 * (n - 1);
        auto* l = new ::Label(c);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        l->Move(left, 1560, 735, 615);
        l->SetAlignment(vbCenter);
        l->SetCaption(letras[n]);
        l->SetFont(GameFont(kRounded, 26.25));
        l->SetOpaque(true);
        l->SetBackColor(kBlanco);
        l->SetForeColor(kNegro);
        Label[n] = l;

        auto* ln = new ::Line(c);
        ln->setObjectName(QStringLiteral("Line%1").arg(n));
        ln->SetBorderWidth(2);
        ln->SetBorderColor(kNegro);
        // The cell reaches down to 2175, so this line at 2160 crosses its lower edge and shows
        // only because Design stacks the lines above the labels.
        ln->SetPoints(left, 2160, left + 720, 2160);
        Line[n] = ln;
    }

    shpMarco3 = new Shape(c);
    shpMarco3->setObjectName(QStringLiteral("shpMarco3"));
    shpMarco3->Move(2760, 2400, 6015, 615);
    shpMarco3->SetFillColor(kBlanco);

    // Makes one of the three switches, alike except for name, position and caption. At 1935 twips
    // wide and 1920 apart, neighbours overlap by 15 twips, one pixel at 96 DPI.
    auto interruptor = [&](const char* name, int left, const QString& caption) {
        auto* b = new CheckBox(c);
        b->setObjectName(QString::fromLatin1(name));
        b->Move(left, 2520, 1935, 375);
        b->SetCaption(caption);
        b->SetGraphical(true);
        b->SetFont(GameFont(kRounded, 8.25));
        b->SetForeColor(palette().color(QPalette::WindowText));
        return b;
    };
    cmdOpaco = interruptor("cmdOpaco", 2880, QStringLiteral("SOMBRAS OPACAS"));
    cmdLetter = interruptor("cmdLetter", 4800, QStringLiteral("LETRAS BLANCAS"));
    cmdWhite = interruptor("cmdWhite", 6720, QStringLiteral("LINEAS BLANCAS"));
    cmdOpaco->onClick = [this] { cmdOpaco_Click(); };
    cmdLetter->onClick = [this] { cmdLetter_Click(); };
    cmdWhite->onClick = [this] { cmdWhite_Click(); };

    // Already enabled when onTimer is assigned below; the first tick comes an interval later, and
    // Tick passes over an empty handler.
    tmrStyle = new Timer(c, 100, true);
    tmrStyle->setObjectName(QStringLiteral("tmrStyle"));
    tmrStyle->onTimer = [this] { tmrStyle_Timer(); };
}

// ---- the list's rows and their styles ---------------------------------------------

void frmDiseño::Estilo_Click()
{
    // Row numbers are not the saved style numbers: row 2 saves 4, row 3 saves 2 and row 4 saves 3.
    // Form_Load holds the reverse mapping. With no row selected, nothing changes.
    switch (Estilo->ListIndex()) {
    case 0: Option0(); break;
    case 1: Option1(); break;
    case 2: Option4(); break;
    case 3: Option2(); break;
    case 4: Option3(); break;
    default: break;
    }
}

// "Libre"
void frmDiseño::Option0()
{
    Var.ConfEstiloDiseno = 0;
    cmdLetter->SetValue(0);
    // The only style that lets the player use these two switches; the opaque one keeps the value
    // the previous style left.
    cmdOpaco->SetEnabled(true);
    cmdLetter->SetEnabled(true);
    for (int n = 1; n <= 6; ++n) {
        Label[n]->SetBackColor(kBlanco);
        Label[n]->SetForeColor(kNegro);
    }
    // The board's cells turn white at once, blank ones too.
    frmPellorin& g = frmPellorin::object();
    if (g.IsLoaded())
        for (int i = 1; i <= 42; ++i)
            g.lblLetter[i]->SetBackColor(kBlanco);
}

// The two ink styles: letters and lines in one colour on white, no opaque
// shading and no white letters.
void frmDiseño::Tinta(int estilo, const QColor& tinta)
{
    // Saves estilo, the style number and not the row, then colours the samples without waiting for
    // the timer. cmdWhite is left alone, so with white lines on, the next tick paints the
    // underlines white over this ink.
    Var.ConfEstiloDiseno = estilo;
    cmdOpaco->SetEnabled(false);
    cmdOpaco->SetValue(0);
    cmdLetter->SetEnabled(false);
    cmdLetter->SetValue(0);
    Var.ConfLetraOpaca = false;
    for (int n = 1; n <= 6; ++n) {
        Label[n]->SetBackColor(kBlanco);
        Label[n]->SetForeColor(tinta);
        Line[n]->SetBorderColor(tinta);
    }
}

// "Tinta Negra"
void frmDiseño::Option1()
{
    Tinta(1, kNegro);
}

// "Tinta Azul"
void frmDiseño::Option4()
{
    Tinta(4, kTinta);
}

// "Colorido"
void frmDiseño::Option2()
{
    // Forces opaque cells, since the style consists of their back colours, and locks both switches
    // so that the player cannot undo it.
    Var.ConfEstiloDiseno = 2;
    cmdOpaco->SetEnabled(false);
    cmdOpaco->SetValue(1);
    Var.ConfLetraOpaca = true;
    cmdLetter->SetEnabled(false);
    cmdLetter->SetValue(0);
    for (int n = 1; n <= 6; ++n) {
        Label[n]->SetOpaque(true);
        // The cells count from 1 to 6, so the empty entry 0 of kColorido is never used.
        Label[n]->SetBackColor(kColorido[n]);
        Label[n]->SetForeColor(kNegro);
    }
}

// "Sombra Negra"
void frmDiseño::Option3()
{
    Var.ConfEstiloDiseno = 3;
    cmdOpaco->SetEnabled(false);
    cmdLetter->SetEnabled(false);
    cmdOpaco->SetValue(1);
    // White letters are switched on as well because black ones would vanish on black cells, and
    // the timer takes the letter colour from Var.ConfLetraBlanca.
    cmdLetter->SetValue(1);
    Var.ConfLetraOpaca = true;
    for (int n = 1; n <= 6; ++n) {
        Label[n]->SetOpaque(true);
        Label[n]->SetBackColor(kNegro);
        Label[n]->SetForeColor(kBlanco);
    }
}

// ---- the colour switches --------------------------------------------------------

void frmDiseño::cmdOpaco_Click()
{
    // Only records the choice; the next tick of tmrStyle paints it. The other two switches work
    // the same way.
    Var.ConfLetraOpaca = cmdOpaco->Value() == 1;
}

void frmDiseño::cmdLetter_Click()
{
    Var.ConfLetraBlanca = cmdLetter->Value() == 1;
}

void frmDiseño::cmdWhite_Click()
{
    Var.ConfLineaBlanca = cmdWhite->Value() == 1;
}

// ---- every 100 ms ----------------------------------------------------------------

void frmDiseño::tmrStyle_Timer()
{
    // Without opaque shading the samples keep their back colours but let the window show through.
    for (int n = 1; n <= 6; ++n)
        Label[n]->SetOpaque(Var.ConfLetraOpaca);

    // The game window's back colour, and this window's after it.
    frmPellorin& g = frmPellorin::object();
    const bool juego = g.IsLoaded();
    if (juego) {
        g.SetBackColor(ColorFondoVentana());
        // Copied from the game window after it is set, so both windows show the same colour.
        SetBackColor(g.BackColor());
    } else {
        SetBackColor(ColorFondoVentana());
    }

    const bool azul = Var.ConfEstiloDiseno.equals(4);
    // The white switch wins over the ink, and the ink over black. Style 4 with only white lines on
    // gives blue letters over white underlines.
    const QColor letra = Var.ConfLetraBlanca ? kBlanco : azul ? kTinta : kNegro;
    const QColor linea = Var.ConfLineaBlanca ? kBlanco : azul ? kTinta : kNegro;
    for (int n = 1; n <= 6; ++n) {
        Label[n]->SetForeColor(letra);
        Line[n]->SetBorderColor(linea);
    }

    // Runs last, after the game window has its new back colour, and only while that window is
    // loaded.
    if (juego)
        EstiloLetras();
}
