/*
 * Runs the phrase window of a solo game from the draw to the start. Loading shows the current
 * theme and draws a phrase at once; the theme buttons and "Otra Frase" draw again, each replacing
 * the phrase in the box and the theme text in Var. OK, pressed or triggered by Timer2, copies the
 * phrase into Var, marks the game as running, builds the board and closes the window. Closing
 * hands control back to the game window.
 */
#include "setup/frmWord2.h"

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/basWords.h"
#include "core/frmPellorin.h"
#include "platform/program.h"
#include "setup/frmWord1_common.h"
#include "setup/frmWord1_pictures.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
// The button turns to the hover colour in its own mouse-move handler and back to this one when the
// mouse moves over the window around it.
const QColor kOkRest(230, 40, 40);
const QColor kOkHover(20, 180, 30);
} // namespace

frmWord2::frmWord2() : Form(QStringLiteral("frmWord2")) {}

void frmWord2::Design()
{
    SetCaption(QStringLiteral("Tema: (Ninguno)"));
    SetIcon(program::Icon());
    SetBorderStyle(FixedSingle);
    SetMinButton(false);
    SetStartUpPosition(CenterOwner);
    SetOwnerForm(&frmPellorin::object());
    SetBackColor(RGB(255, 255, 255));
    SetClientSize(9135, 1575);
    QWidget* c = Client();

    Shape1 = new Shape(c);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->Move(0, 0, 9135, 975);
    Shape1->SetFillColor(RGB(255, 255, 255));

    Label1 = new Label(c);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->Move(120, 105, 0, 0);
    Label1->SetCaption(QStringLiteral("LA FRASE ES:"));
    Label1->SetOpaque(false);
    Label1->SetFont(GameFont(kRounded, 12));
    // The label was placed with zero size, so this must come after its caption and font are set,
    // as both are measured.
    frase::AjustarAlTexto(Label1);

    txtWord = new TextBox(c);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->Move(120, 360, 8880, 465);
    txtWord->SetBackColor(RGB(255, 255, 255));
    txtWord->SetForeColor(RGB(0, 0, 64));
    txtWord->SetFont(GameFont(kRounded, 15));
    // Nothing in this class lifts the mask, so the player sees only the length of the phrase.
    txtWord->SetPasswordChar(QLatin1Char('?'));
    // The board holds three rows of 14 cells, 42 in all.
    txtWord->SetMaxLength(42);
    txtWord->SetEnabled(false);

    Shape2 = new Shape(c);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->Move(0, 960, 1695, 615);
    Shape2->SetFillColor(RGB(0, 0, 0));

    lblCartel2 = new Label(c);
    lblCartel2->setObjectName(QStringLiteral("lblCartel2"));
    lblCartel2->Move(120, 1140, 0, 0);
    lblCartel2->SetCaption(QStringLiteral("EL TEMA ES:"));
    lblCartel2->SetForeColor(RGB(255, 255, 255));
    lblCartel2->SetOpaque(false);
    lblCartel2->SetFont(GameFont(kRounded, 11.25));
    frase::AjustarAlTexto(lblCartel2);

    shpFond = new Shape(c);
    shpFond->setObjectName(QStringLiteral("shpFond"));
    shpFond->Move(1680, 960, 7455, 615);
    shpFond->SetFillColor(palette().color(QPalette::Highlight));

    shpTheme = new Shape(c);
    shpTheme->setObjectName(QStringLiteral("shpTheme"));
    shpTheme->Move(1800, 1080, 6015, 375);
    shpTheme->SetFillColor(RGB(255, 255, 255));
    shpTheme->SetBorderColor(RGB(64, 64, 64));

    lblTheme = new Label(c);
    lblTheme->setObjectName(QStringLiteral("lblTheme"));
    lblTheme->Move(2160, 1140, 4695, 255);
    lblTheme->SetAlignment(vbCenter);
    lblTheme->SetOpaque(false);
    lblTheme->SetForeColor(RGB(0, 0, 64));
    lblTheme->SetFont(GameFont(kRounded, 12));
    lblTheme->SetWordWrap(false);
    lblTheme->SetCaption(QStringLiteral("COMIDA MEXICANA"));

    // Gives the row of buttons a common height, colour and font; cmdOk overrides the last two
    // afterwards.
    auto button = [&](const char* name, int left, int top, int width, const QString& caption, const QString& tip) {
        auto* b = new CommandButton(c);
        b->setObjectName(QString::fromLatin1(name));
        b->Move(left, top, width, 375);
        b->SetCaption(caption);
        b->SetBackColor(RGB(255, 255, 255));
        b->SetFont(GameFont(kRounded, 11.25, true));
        b->SetToolTipText(tip);
        return b;
    };
    cmdIzq = button("cmdIzq", 1800, 1080, 375, QStringLiteral("<"), QStringLiteral(" Tema anterior "));
    cmdDer = button("cmdDer", 6840, 1080, 375, QStringLiteral(">"), QStringLiteral(" Tema siguiente "));
    cmdOther = button("cmdOther", 7200, 1080, 615, QString(), QStringLiteral(" Otra Frase "));
    cmdOther->SetPicture(phrasepictures::OtraFrase());
    cmdOk = button("cmdOk", 7920, 1080, 1095, QStringLiteral("OK"), QStringLiteral(" Continuar "));
    cmdOk->SetFont(GameFont(kRounded, 12));
    cmdOk->SetBackColor(RGB(192, 0, 0));

    Timer2 = new Timer(c, 300, true);

    cmdIzq->onClick = [this] {
        // Step, label, draw, in this order: SortearFrase reads the theme text from the label that
        // BotonTema has just filled.
        frase::PasoTema(-1);
        BotonTema();
        SortearFrase();
    };
    cmdDer->onClick = [this] {
        frase::PasoTema(+1);
        BotonTema();
        SortearFrase();
    };
    cmdOther->onClick = [this] { SortearFrase(); };
    cmdOk->onClick = [this] { BotonOk(); };
    cmdOk->onMouseMove = [this](int, int, int, int) { cmdOk->SetBackColor(kOkHover); };
    Timer2->onTimer = [this] {
        // The setting is read at the tick, so switching automatic phrase on while the window is
        // open also takes effect.
        if (Var.ConfFraseAutomatica)
            BotonOk();
    };
}

void frmWord2::Form_Load()
{
    cmdOk->SetBackColor(kOkRest);
    shpFond->SetFillColor(RGB(0, 80, 230));
    // Has to precede the draw, or Var.TemaTexto would receive the sample caption set in Design.
    BotonTema();
    SortearFrase();
}

void frmWord2::Form_MouseMove(int, int, int, int)
{
    cmdOk->SetBackColor(kOkRest);
}

void frmWord2::BotonTema()
{
    frase::BotonTema(lblTheme);
}

void frmWord2::SortearFrase()
{
    Var.ModoAlAzar = true;
    BancoMedidas();
    // Under the hidden theme a draw of 0 falls on theme 15.
    if (Var.TemaOculto)
        frase::SortearTema(15);
    frase::SortearIndice();
    BancoFrases();
    txtWord->SetText(Var.FraseTema[Var.FraseIndice]);
    Var.TemaTexto = lblTheme->Caption();
    SetCaption(QStringLiteral("Tema: ") + Var.TemaTexto);
}

// Passes the phrase on through Var and closes the window. With an empty box it returns before
// anything is changed and the window stays open.
void frmWord2::BotonOk()
{
    const QString texto = txtWord->Text();
    if (texto.isEmpty())
        return;
    const int espacios = texto.count(QLatin1Char(' '));
    Var.FraseLetras = texto.size();
    Var.FraseSecreta = texto;
    frase::MarcarJuegoEnCurso();
    frase::MostrarTemaEnJuego();
    // Spaces are not letters to guess: "PAN DE MUERTO" has 13 characters and 2 spaces, which
    // leaves 11.
    Var.FraseLetras -= espacios;
    // May switch automatic phrase on, which then lets Timer2 confirm the next solo phrase by
    // itself.
    frase::ReglaMismoTema();
    FraseTablero();
    Unload();
}

void frmWord2::Form_Unload(int&)
{
    // Runs on every unload, so the game window is enabled again even when the player closes this
    // one without OK.
    frase::DevolverJuego();
}
