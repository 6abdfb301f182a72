// The phrase window for several players: its load, the modes "LIBRE" and
// "AL AZAR", the themes, the draw, "VISIBLE", the theme box and the preview.

#include "setup/frmWord1.h"

#include "core/basVariables.h"
#include "core/basWords.h"
#include "platform/keys.h"
#include "setup/frmWord1_common.h"
#include "setup/frmWord1_pictures.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
// Placeholder for "no theme". The handlers below recognise it by comparing the box's text with it,
// so it must never reach Var.TemaTexto as a real theme.
const QString kNinguno = QStringLiteral("(Ninguno)");
const QString kTema = QStringLiteral("Tema: ");
constexpr int kAnchoAbierta = 11985;  // outer width with the preview open
constexpr int kAnchoCerrada = 9225;   // and closed
// Twips per tick of the slide. The two widths differ by 2760, exactly 46 steps, so the slide lands
// on either end without overshooting; keep the difference a multiple of this step.
constexpr int kPaso = 60;
} // namespace

// Builds the panel near the right edge of the closed window, so that widening the window uncovers
// it. Creation order matters: later siblings lie on top, which is how lblBloq comes to cover the
// three rows.
void frmWord1::designPreview()
{
    QWidget* c = Client();
    frmeDialog = new Frame(c);
    frmeDialog->setObjectName(QStringLiteral("frmeDialog"));
    frmeDialog->Move(9120, 0, 2775, 2175);
    frmeDialog->SetBorderStyle(0);
    frmeDialog->SetBackColor(RGB(255, 255, 255));

    const QColor fores[3] = {RGB(0, 0, 255), RGB(0, 0, 192), RGB(0, 0, 128)};
    Label* rows[3];
    for (int i = 0; i < 3; ++i) {
        auto* r = new Label(frmeDialog);
        r->setObjectName(QStringLiteral("lblR%1").arg(i + 1));
        r->Move(120, 120 + 360 * i, 2535, 375);
        r->SetBackColor(RGB(255, 255, 255));
        r->SetForeColor(fores[i]);
        QFont f = GameFont(kRounded, 12);
        f.setUnderline(true);
        r->SetFont(f);
        r->SetWordWrap(false);
        r->SetCaption(QStringLiteral("AAAAAAAAAAAAAA"));
        rows[i] = r;
    }
    lblR1 = rows[0];
    lblR2 = rows[1];
    lblR3 = rows[2];

    Shape5 = new Shape(frmeDialog);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->Move(-120, 0, 2895, 1335);

    lblBloq = new Label(frmeDialog);
    lblBloq->setObjectName(QStringLiteral("lblBloq"));
    lblBloq->Move(0, 0, 2775, 1335);
    lblBloq->SetBackColor(RGB(64, 64, 64));
    lblBloq->SetForeColor(RGB(224, 224, 224));
    lblBloq->SetAlignment(vbCenter);
    lblBloq->SetFont(GameFont(kRounded, 54.75));
    lblBloq->SetWordWrap(false);
    lblBloq->SetCaption(QStringLiteral("????"));
    lblBloq->SetToolTipText(QStringLiteral(" Vista previa de las palabras. "));

    Shape4 = new Shape(frmeDialog);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->Move(0, 1320, 2775, 855);
    Shape4->SetFillColor(RGB(224, 224, 224));
    Line4 = new Line(frmeDialog);
    Line4->setObjectName(QStringLiteral("Line4"));
    Line4->SetPoints(0, 1320, 2760, 1320);

    lblLeyend = new Label(frmeDialog);
    lblLeyend->setObjectName(QStringLiteral("lblLeyend"));
    lblLeyend->Move(120, 1440, 2535, 615);
    lblLeyend->SetOpaque(false);
    lblLeyend->SetAlignment(vbCenter);
    lblLeyend->SetFont(GameFont(kRounded, 9.75));
    lblLeyend->SetCaption(QStringLiteral("\"La cantidad de espacios continuos no importa.\""));

    Line5 = new Line(frmeDialog);
    Line5->setObjectName(QStringLiteral("Line5"));
    // The left edge is left open between 520 and 720, where the pointer's tail meets the panel;
    // one continuous line would cut the tail off.
    Line5->SetPoints(0, -120, 0, 520);
    Line6 = new Line(frmeDialog);
    Line6->setObjectName(QStringLiteral("Line6"));
    Line6->SetPoints(0, 720, 0, 1320);

    imgDialog = new Image(c);
    imgDialog->setObjectName(QStringLiteral("imgDialog"));
    imgDialog->Move(9000, 480, 360, 360);
    imgDialog->SetStretch(true);
    imgDialog->SetPicture(phrasepictures::Puntero());
    // A picture on the window lies beneath the panel: only its tail, left of
    // the panel's edge, shows, and the panel's rows stay whole.
    imgDialog->stackUnder(frmeDialog);
}

void frmWord1::wireModes()
{
    Option2->onClick = [this] { SortearFrase(); };
    Option1->onClick = [this] { ModoLibre(); };
    cmdOther->onClick = [this] {
        // Tells SortearFrase to leave the "VISIBLE" mark as it is instead of clearing it for the
        // new phrase.
        OtraFrase = true;
        SortearFrase();
    };
    cmdIzq->onClick = [this] {
        // The order counts: the step changes the number, BotonTema writes its name on the label,
        // and SortearFrase then takes the theme text from that label.
        frase::PasoTema(-1);
        BotonTema();
        OtraFrase = true;
        SortearFrase();
    };
    cmdDer->onClick = [this] {
        frase::PasoTema(+1);
        BotonTema();
        OtraFrase = true;
        SortearFrase();
    };
    Check1->onClick = [this] { Visible(); };

    lblVista->onClick = [this] {
        // Only the flag flips here; tmrOpen_Timer reads it at its next ticks and does the sliding,
        // so a click in mid-slide simply reverses the direction.
        VistaAbierta = !VistaAbierta;
        lblVista->SetToolTipText(VistaAbierta ? QStringLiteral(" Cerrar vista previa ")
                                              : QStringLiteral(" Ver vista previa "));
    };
    lblVista->onMouseDown = [this](int, int, int, int) { lblVista->SetBorderStyle(1); };
    lblVista->onMouseUp = [this](int, int, int, int) { lblVista->SetBorderStyle(0); };
    tmrOpen->onTimer = [this] { tmrOpen_Timer(); };

    txtTheme->onChange = [this] {
        const QString t = txtTheme->Text();
        SetCaption(t.isEmpty() ? QStringLiteral("Tema: (Ninguno)") : kTema + t);
    };
    // The placeholder gives way to an empty box while the user types and comes back on leaving if
    // nothing was entered.
    txtTheme->onGotFocus = [this] {
        if (txtTheme->Text() == kNinguno)
            txtTheme->SetText(QString());
    };
    txtTheme->onLostFocus = [this] {
        if (txtTheme->Text().isEmpty())
            txtTheme->SetText(kNinguno);
    };
    txtTheme->onDblClick = [this] { txtTheme->SetText(QString()); };
    txtTheme->onKeyPress = [this](int& ascii) {
        if (ascii != keys::vkReturn)
            return;
        // Swallows Enter even while OK is disabled, so the key does nothing else in the box.
        ascii = 0;
        if (cmdOk->Enabled())
            BotonOk();
    };
}

// Resets the window for a new phrase and then enters one of the two modes. The theme label is
// filled before that, because SortearFrase copies its caption into Var.TemaTexto.
void frmWord1::Form_Load()
{
    cmdOk->SetBackColor(RGB(230, 40, 40));
    shpFond->SetFillColor(RGB(0, 80, 230));

    // The preview starts open: the flag is set here and the timer slides the panel out.
    VistaAbierta = true;
    FraseLibre.clear();
    txtWord->SetText(QString());

    if (Var.ParticiparMarcado)
        Check2->SetValue(1);

    if (Var.TemaTexto.isEmpty()) {
        SetCaption(QStringLiteral("Tema: (Ninguno)"));
        txtTheme->SetText(kNinguno);
    } else {
        SetCaption(kTema + Var.TemaTexto);
        txtTheme->SetText(Var.TemaTexto);
    }

    BotonTema();

    // Automatic phrase forces the draw; otherwise the window comes back in the mode last used, as
    // Var.ModoAlAzar keeps it.
    if (Var.ConfFraseAutomatica || Var.ModoAlAzar) {
        SortearFrase();
        Option2->SetValue(true);
    } else {
        ModoLibre();
    }

    // After a draw the phrase box is disabled and cannot take the focus.
    if (txtWord->isEnabled())
        txtWord->setFocus();
}

void frmWord1::BotonTema()
{
    frase::BotonTema(lblTheme);
}

// Swaps the two sets of controls: the theme label with its buttons for a draw, the theme box and
// the character counter for typing. The phrase box is locked in "AL AZAR", so a drawn phrase
// cannot be edited.
void frmWord1::MostrarControlesAzar(bool azar)
{
    Check1->SetVisible(azar);
    Check2->SetVisible(azar);
    cmdIzq->SetVisible(azar);
    cmdDer->SetVisible(azar);
    cmdOther->SetVisible(azar);
    lblTheme->SetVisible(azar);
    txtTheme->SetVisible(!azar);
    lblLettersLimit->SetVisible(!azar);
    txtWord->SetEnabled(!azar);
}

void frmWord1::SortearFrase()
{
    // A plain entry into the mode hides the phrase again, while "another phrase" and the theme
    // steps keep the mark the user chose. The flag serves one draw only and is cleared right
    // after.
    if (!OtraFrase)
        Check1->SetValue(0);
    OtraFrase = false;
    Var.ModoAlAzar = true;
    // Judged afresh for each draw: with "VISIBLE" still ticked the new phrase appears in clear at
    // once and counts as seen.
    FraseVista = Check1->Value() == 1;

    MostrarControlesAzar(true);

    BancoMedidas();
    // Under the hidden theme a draw of 0 falls on the last theme: all equally likely.
    if (Var.TemaOculto)
        frase::SortearTema(Var.TotalTemas);
    frase::SortearIndice();
    BancoFrases();
    txtWord->SetText(Var.FraseTema[Var.FraseIndice]);
    Var.TemaTexto = lblTheme->Caption();
    SetCaption(kTema + Var.TemaTexto);
}

// Returns to the phrase kept in FraseLibre. It is shown in clear, and "PARTICIPAR" is unticked
// because the writer knows what he typed.
void frmWord1::ModoLibre()
{
    Check1->SetValue(1);
    Check2->SetValue(0);
    // A draw has overwritten Var.TemaTexto with the label's caption, so the typed theme is fetched
    // back from its box, the placeholder becoming an empty text. When the mode was already "LIBRE"
    // the text is left alone.
    if (Var.ModoAlAzar)
        Var.TemaTexto = txtTheme->Text() == kNinguno ? QString() : txtTheme->Text();
    SetCaption(kTema + Var.TemaTexto);
    Var.ModoAlAzar = false;

    MostrarControlesAzar(false);

    txtWord->SetText(FraseLibre);
    if (Var.TemaTexto.isEmpty())
        SetCaption(QStringLiteral("Tema: (Ninguno)"));
}

// Showing and taking part exclude each other: "PARTICIPAR" is available only while the phrase is
// masked.
void frmWord1::Visible()
{
    if (Check1->Value() == 0) {
        Check2->SetEnabled(true);
        txtWord->SetPasswordChar(QLatin1Char('?'));
    } else {
        Check2->SetEnabled(false);
        // A null character switches the masking off.
        txtWord->SetPasswordChar(QChar());
        if (Var.ModoAlAzar)
            FraseVista = true;
    }
}

// Each tick does two jobs: it moves the window one step towards the state in VistaAbierta, and it
// refreshes the rows from the phrase box, so typing shows up without a change handler.
void frmWord1::tmrOpen_Timer()
{
    if (VistaAbierta) {
        if (Width() < kAnchoAbierta) {
            SetWidth(Width() + kPaso);
            imgDialog->SetVisible(true);
            frmeDialog->SetVisible(true);
        }
    } else {
        if (Width() > kAnchoCerrada)
            SetWidth(Width() - kPaso);
        // The panel is hidden only once the window is fully closed, so it stays in sight during
        // the slide.
        if (Width() <= kAnchoCerrada) {
            imgDialog->SetVisible(false);
            frmeDialog->SetVisible(false);
        }
    }

    const QString texto = frase::Mayusculas(txtWord->Text());
    // A phrase of 20 characters gives rows of 14, 6 and 0; mid returns an empty text past the end.
    lblR1->SetCaption(texto.mid(0, 14));
    lblR2->SetCaption(texto.mid(14, 14));
    lblR3->SetCaption(texto.mid(28, 14));

    // The rows are filled even when the phrase is masked, so the opaque cover is what hides them.
    if (Check1->Value() == 0) {
        lblBloq->SetOpaque(true);
        lblBloq->SetCaption(QStringLiteral("????"));
    } else {
        lblBloq->SetOpaque(false);
        lblBloq->SetCaption(QString());
    }
}
