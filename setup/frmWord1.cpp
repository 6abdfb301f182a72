/*
 * Takes the secret phrase for a round, checks it and passes it to the game through Var. Keys go
 * through Verificar_Tecla into txtWord; Timer1 polls the box to refresh the counter and decide
 * whether OK is enabled; Enter, the OK button or Timer2 then calls BotonOk. That method checks the
 * whole text again, settles who plays and which theme is shown, calls FraseTablero and unloads the
 * window. Var.ModoAlAzar tells random mode from free entry, and avisoAbierto_ holds Timer2 back
 * while a message is open.
 */
#include "setup/frmWord1.h"

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "setup/frmWord1_common.h"
#include "setup/frmWord1_pictures.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kOkRest(230, 40, 40);
const QColor kOkHover(20, 180, 30);
const QString kNinguno = QStringLiteral("(Ninguno)");
} // namespace

frmWord1::frmWord1() : Form(QStringLiteral("frmWord1")) {}

void frmWord1::Design()
{
    SetCaption(QStringLiteral("Tema: (Ninguno)"));
    SetIcon(program::Icon());
    SetBorderStyle(FixedSingle);
    SetMinButton(false);
    SetStartUpPosition(CenterOwner);
    SetOwnerForm(&frmPellorin::object());
    SetBackColor(RGB(255, 255, 255));
    SetClientSize(11895, 2175);
    QWidget* c = Client();

    // The label starts with no size, and AjustarAlTexto comes last because the extent of a text
    // depends on the caption and font set before it.
    auto label = [&](const char* name, int left, int top, const QString& caption, double points) {
        auto* l = new Label(c);
        l->setObjectName(QString::fromLatin1(name));
        l->Move(left, top, 0, 0);
        l->SetCaption(caption);
        l->SetOpaque(false);
        l->SetWordWrap(false);
        l->SetFont(GameFont(kRounded, points));
        frase::AjustarAlTexto(l);
        return l;
    };
    auto check = [&](const char* name, int left, int width, const QString& caption, const QString& tip) {
        auto* b = new CheckBox(c);
        b->setObjectName(QString::fromLatin1(name));
        b->Move(left, 90, width, 255);
        b->SetCaption(caption);
        b->SetBackColor(RGB(255, 255, 255));
        b->SetFont(GameFont(kRounded, 9.75));
        b->SetToolTipText(tip);
        b->SetVisible(false);
        return b;
    };

    // Phrase row. The phrase box comes first so that it takes the focus.
    txtWord = new TextBox(c);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->Move(120, 360, 8640, 465);
    txtWord->SetBackColor(RGB(255, 255, 255));
    txtWord->SetForeColor(RGB(0, 0, 64));
    txtWord->SetFont(GameFont(kRounded, 15));
    txtWord->SetPasswordChar(QLatin1Char('?'));
    // The same 42 stands in the counter captions below and in Timer1_Timer; they have to change
    // together.
    txtWord->SetMaxLength(42);
    txtWord->SetEnabled(false);

    Label1 = label("Label1", 120, 105, QStringLiteral("LA FRASE ES:"), 12);
    Check2 = check("Check2", 6240, 1575, QStringLiteral("PARTICIPAR"), QStringLiteral(" Participar En El Juego "));
    lblLettersLimit = label("lblLettersLimit", 6960, 90, QStringLiteral("CARACTERES: 42/42"), 9.75);
    lblLettersLimit->SetAlignment(vbRightJustify);
    Check1 = check("Check1", 7920, 1095, QStringLiteral("VISIBLE"), QStringLiteral(" La Frase Es Visible "));

    lblVista = new Label(c);
    lblVista->setObjectName(QStringLiteral("lblVista"));
    lblVista->Move(8740, 360, 255, 465);
    lblVista->SetCaption(QStringLiteral("!"));
    lblVista->SetBackColor(RGB(255, 255, 255));
    lblVista->SetAlignment(vbCenter);
    lblVista->SetFont(GameFont(kRounded, 15));
    lblVista->SetToolTipText(QStringLiteral(" Cerrar vista previa "));
    Shape3 = new Shape(c);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->Move(8740, 360, 255, 465);
    Shape3->SetBorderColor(palette().color(QPalette::WindowText));

    // Mode and theme rows.
    Shape2 = new Shape(c);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->Move(0, 960, 1815, 1215);
    Shape2->SetFillColor(RGB(0, 0, 0));
    lblCartel1 = label("lblCartel1", 120, 1140, QStringLiteral("EL MODO ES:"), 11.25);
    lblCartel1->SetForeColor(RGB(255, 255, 255));
    lblCartel2 = label("lblCartel2", 120, 1740, QStringLiteral("EL TEMA ES:"), 11.25);
    lblCartel2->SetForeColor(RGB(255, 255, 255));
    Line2 = new Line(c);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->SetBorderColor(RGB(255, 255, 255));
    Line2->SetPoints(0, 1560, 1800, 1560);

    shpFond = new Shape(c);
    shpFond->setObjectName(QStringLiteral("shpFond"));
    shpFond->Move(1800, 960, 7335, 1215);
    shpFond->SetBorderColor(RGB(0, 0, 0));
    shpFond->SetFillColor(palette().color(QPalette::Highlight));
    Line1 = new Line(c);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->SetPoints(1800, 1560, 9120, 1560);

    auto option = [&](const char* name, int left, const QString& caption) {
        auto* o = new OptionButton(c);
        o->setObjectName(QString::fromLatin1(name));
        o->Move(left, 1080, 3495, 375);
        o->SetCaption(caption);
        o->SetGraphical(true);
        o->SetBackColor(RGB(255, 255, 255));
        o->SetFont(GameFont(kRounded, 12));
        return o;
    };
    Option1 = option("Option1", 1920, QStringLiteral("LIBRE"));
    Option2 = option("Option2", 5520, QStringLiteral("AL AZAR"));
    Option1->SetValue(true);

    shpTheme = new Shape(c);
    shpTheme->setObjectName(QStringLiteral("shpTheme"));
    shpTheme->Move(1920, 1680, 5895, 375);
    shpTheme->SetFillColor(RGB(255, 255, 255));
    shpTheme->SetBorderColor(RGB(64, 64, 64));

    txtTheme = new TextBox(c);
    txtTheme->setObjectName(QStringLiteral("txtTheme"));
    txtTheme->Move(2040, 1740, 5655, 270);
    txtTheme->SetBorderStyle(0);
    txtTheme->SetAlignment(vbCenter);
    txtTheme->SetBackColor(RGB(255, 255, 255));
    txtTheme->SetForeColor(RGB(0, 0, 64));
    txtTheme->SetFont(GameFont(kRounded, 12));
    txtTheme->SetMaxLength(42);
    // Stands for no theme; BotonOk compares against this exact text.
    txtTheme->SetText(kNinguno);

    lblTheme = new Label(c);
    lblTheme->setObjectName(QStringLiteral("lblTheme"));
    lblTheme->Move(2280, 1740, 4575, 255);
    lblTheme->SetAlignment(vbCenter);
    lblTheme->SetOpaque(false);
    lblTheme->SetForeColor(RGB(0, 0, 64));
    lblTheme->SetFont(GameFont(kRounded, 12));
    lblTheme->SetWordWrap(false);
    lblTheme->SetCaption(QStringLiteral("COMIDA MEXICANA"));
    lblTheme->SetVisible(false);

    auto button = [&](const char* name, int left, int width, const QString& caption, const QString& tip) {
        auto* b = new CommandButton(c);
        b->setObjectName(QString::fromLatin1(name));
        b->Move(left, 1680, width, 375);
        b->SetCaption(caption);
        b->SetBackColor(RGB(255, 255, 255));
        b->SetFont(GameFont(kRounded, 11.25, true));
        b->SetToolTipText(tip);
        return b;
    };
    cmdIzq = button("cmdIzq", 1920, 375, QStringLiteral("<"), QStringLiteral(" Tema anterior "));
    cmdDer = button("cmdDer", 6840, 375, QStringLiteral(">"), QStringLiteral(" Tema siguiente "));
    cmdOther = button("cmdOther", 7200, 615, QString(), QStringLiteral(" Otra Frase "));
    cmdOther->SetPicture(phrasepictures::OtraFrase());
    for (CommandButton* b : {cmdIzq, cmdDer, cmdOther})
        b->SetVisible(false);
    cmdOk = button("cmdOk", 7920, 1095, QStringLiteral("OK"), QStringLiteral(" Continuar "));
    cmdOk->SetFont(GameFont(kRounded, 12));
    cmdOk->SetBackColor(RGB(192, 0, 0));

    designPreview();

    Timer1 = new Timer(c, 10, true);
    Timer2 = new Timer(c, 300, true);
    tmrOpen = new Timer(c, 10, true);

    // Phrase entry, counter, OK and participation.
    txtWord->onChange = [this] {
        if (!Var.ModoAlAzar)
            FraseLibre = txtWord->Text();
    };
    txtWord->onDblClick = [this] { txtWord->SetText(QString()); };
    txtWord->onKeyPress = [this](int& ascii) {
        // Enter counts only while OK is enabled; otherwise it falls through to Verificar_Tecla,
        // which turns 13 into 0. BotonOk may have unloaded the window, hence the return.
        if (ascii == keys::vkReturn && cmdOk->Enabled()) {
            ascii = 0;
            BotonOk();
            return;
        }
        ascii = Verificar_Tecla(ascii);
    };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    // With ConfFraseAutomatica set, a phrase that enables OK is accepted at the next tick without
    // a click.
    Timer2->onTimer = [this] {
        // Never a second refusal over one that is still open.
        if (Var.ConfFraseAutomatica && cmdOk->Enabled() && !avisoAbierto_)
            BotonOk();
    };
    cmdOk->onClick = [this] { BotonOk(); };
    cmdOk->onMouseMove = [this](int, int, int, int) { cmdOk->SetBackColor(kOkHover); };
    Check2->onClick = [this] { Participar(); };

    wireModes();
}

// Returns the key if it may be typed and 0 to drop it; 8 is Backspace. In Windows-1252 Ñ is 209
// and passes, while á is 225 and gives 0. Lower case is let in because BotonOk converts the
// phrase.
int frmWord1::Verificar_Tecla(int keyAscii) const
{
    if (keyAscii == 8)
        return keyAscii;
    QString permitidos = QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    // A space is refused in an empty box, since a phrase may not start with one. Once there is
    // text, a space can still be put in front of it, and Timer1_Timer covers that case by
    // disabling OK.
    if (!txtWord->Text().isEmpty())
        permitidos += QLatin1Char(' ');
    if (keyAscii <= 0 || keyAscii > 255)
        return 0;
    return permitidos.contains(keys::fromCp1252(keyAscii), Qt::CaseSensitive) ? keyAscii : 0;
}

void frmWord1::Timer1_Timer()
{
    const QString texto = txtWord->Text();
    lblLettersLimit->SetCaption(QStringLiteral("CARACTERES: %1/42").arg(texto.size()));
    // isEmpty must come first: front() is not defined for an empty string.
    cmdOk->SetEnabled(!(texto.isEmpty() || texto.front() == QLatin1Char(' ')));
    Var.ParticiparMarcado = Check2->Value() == 1;
}

void frmWord1::BotonOk()
{
    // The converted text goes back into the box, so the check, the stored phrase and the screen
    // agree. It has to precede the loop, which refuses small letters.
    txtWord->SetText(frase::Mayusculas(txtWord->Text()));
    const QString texto = txtWord->Text();

    int espacios = 0;
    bool valida = true;
    // Text set by code has not passed Verificar_Tecla, so each character is tested here. "PAN DE
    // 3" is valid with 8 characters and 2 spaces; in "CANCIÓN" the Ó is refused.
    for (QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (u == u' ')
            ++espacios;
        else if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u'Ñ'))
            valida = false;
    }
    if (!valida) {
        // This method has stored nothing in Var yet, so the player can correct the phrase and try
        // again. The flag spans the message because Timer2 runs on behind it.
        avisoAbierto_ = true;
        MsgBox(QStringLiteral("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos."),
               vbExclamation | vbOKOnly);
        avisoAbierto_ = false;
        return;
    }

    // Digits count as letters and spaces do not: "PAN DE 3" gives 8 - 2 = 6.
    Var.FraseLetras = texto.size();
    Var.FraseSecreta = texto;
    Var.FraseLetras -= espacios;

    // The name is taken before JugadorAlFinal and JugadorActual get a chance to change the turn. A
    // turn outside 0 to 9 gives an empty name instead of a read past the names.
    const int turno = Var.JugadorTurno;
    const QString escritor = (turno >= 0 && turno <= 9) ? Var.NombreJugador[turno] : QString();

    // The writer sits out: with 4 players chosen, 3 go on. JugadorActual comes last so that it
    // runs with the lowered count.
    if (Check2->Value() == 0) {
        JugadorAlFinal();
        Var.JugadoresEnJuego = Var.JugadoresSinEscritor;
        JugadorActual();
    }

    frase::MarcarJuegoEnCurso();

    // The theme box counts only in free mode; in random mode the TemaTexto already in Var is kept.
    if (!Var.ModoAlAzar)
        Var.TemaTexto = txtTheme->Text();
    // Without a theme the writer's name fills in, as in "Frase de JUGADOR 2". TemaTexto must be
    // final before MostrarTemaEnJuego, which takes no argument.
    if (Var.TemaTexto == kNinguno || Var.TemaTexto.isEmpty())
        Var.TemaTexto = QStringLiteral("Frase de ") + escritor;
    frase::MostrarTemaEnJuego();

    if (Var.ModoAlAzar)
        frase::ReglaMismoTema();

    FraseTablero();
    Unload();
}

void frmWord1::Participar()
{
    // As long as the phrase hasn't been seen, joining the game clears and locks VISIBLE, so that a
    // player can't reveal what they are to guess; leaving unlocks it.
    if (!FraseVista) {
        if (Check2->Value() == 1) {
            Check1->SetValue(0);
            Check1->SetEnabled(false);
        } else {
            Check1->SetEnabled(true);
        }
        return;
    }
    // Once the phrase has been seen, joining is refused. Check2 is still ticked while the message
    // is open, so the flag also keeps Timer2 from accepting the phrase with the writer counted in.
    if (Check2->Value() == 1) {
        avisoAbierto_ = true;
        MsgBox(QStringLiteral("No puede participar en el juego una vez que ya vio la palabra seleccionada."),
               vbExclamation | vbOKOnly);
        avisoAbierto_ = false;
        Check2->SetValue(0);
    }
}

// Ends the hover that the button's own mouse handler began.
void frmWord1::Form_MouseMove(int, int, int, int)
{
    cmdOk->SetBackColor(kOkRest);
}

// Runs when BotonOk unloads the window and when the player closes it, so DevolverJuego is called
// either way.
void frmWord1::Form_Unload(int&)
{
    frase::DevolverJuego();
}
