// Start-up of the game window, its sounds and its height.

#include "core/frmPellorin.h"

#include <exception>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/basWords.h"

#include "platform/sound.h"

namespace {

// The caption of Pop[1] also serves as the state of the menu bar: this text means the bar is
// shown, the next one that it is hidden. RepararVentana and Pop1_Click compare against both, so
// the caption must be set from these constants.
const QString kOcultarBarra = QStringLiteral("Ocultar barra de menús");
const QString kMostrarBarra = QStringLiteral("Mostrar barra de menús");

// Height the keyboard adds when it opens, and the menu bar's share.
constexpr int kTeclado = 1080;
constexpr int kBarraMenus = 300;
// The window is never shorter than this at load (menu bar shown).
constexpr int kAlturaMinima = 5655;

} // namespace

// Creates the background, status light and sound controls and connects the timers. It has to run
// before Form_Load, which uses these controls through their pointers.
void frmPellorin::designStartup()
{
    QWidget* c = Client();

    imgFondo = new Image(c);
    imgFondo->setObjectName(QStringLiteral("imgFondo"));
    imgFondo->SetStretch(true);
    imgFondo->Move(0, 0, 11535, 6015);
    // Sent behind its sibling controls, which it would otherwise cover.
    imgFondo->lower();

    lblStatus = new Label(c);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->Move(240, 1200, 375, 255);
    lblStatus->SetBackColor(RGB(255, 255, 255));
    lblStatus->SetOpaque(true);

    Shape9 = new Shape(c);
    Shape9->setObjectName(QStringLiteral("Shape9"));
    Shape9->Move(240, 1200, 375, 255);
    Shape9->SetBorderColor(RGB(0, 0, 0));

    // imgON and imgOFF stay hidden and only hold the two pictures that cmdVoz shows in turn. They
    // must exist before cmdVoz copies its first picture.
    imgON = new Image(c);
    imgON->setObjectName(QStringLiteral("imgON"));
    imgON->SetStretch(true);
    imgON->Move(11520, 2280, 255, 255);
    imgON->SetPicture(QPixmap(QStringLiteral(":/images/sound_on.png")));
    imgON->SetVisible(false);

    imgOFF = new Image(c);
    imgOFF->setObjectName(QStringLiteral("imgOFF"));
    imgOFF->SetStretch(true);
    imgOFF->Move(11760, 2280, 255, 255);
    imgOFF->SetPicture(QPixmap(QStringLiteral(":/images/sound_off.png")));
    imgOFF->SetVisible(false);

    cmdVoz = new Image(c);
    cmdVoz->setObjectName(QStringLiteral("cmdVoz"));
    cmdVoz->SetStretch(true);
    cmdVoz->Move(240, 840, 375, 255);
    cmdVoz->SetPicture(imgOFF->Picture());
    cmdVoz->SetToolTipText(QStringLiteral(" Mostrar Sonidos "));

    Shape13 = new Shape(c);
    Shape13->setObjectName(QStringLiteral("Shape13"));
    Shape13->Move(240, 840, 375, 255);
    Shape13->SetBorderColor(RGB(0, 0, 0));
    SetDrawOrder({Shape9, lblStatus});
    SetDrawOrder({Shape13, cmdVoz});

    // Plays one pending sound and then stops itself. Numbers outside 1 to 6 play nothing but are
    // cleared as well, so an old request is not repeated at the next start of the timer.
    tmrSound->onTimer = [this] {
        const int n = Var.SonidoPendiente;
        if (n >= 1 && n <= 6) {
            // The keyboard opens once the start sound has ended.
            if (n == 2)
                tmrOpen->SetEnabled(true);
            Reproducir_Sonido(Sonido[n]);
        }
        Var.SonidoPendiente = 0;
        tmrSound->SetEnabled(false);
    };

    // Opens the keyboard by growing the window 60 per tick. From AlturaInicio the 1080 of kTeclado
    // take 18 ticks.
    tmrOpen->onTimer = [this] {
        if (Frame1->Visible())
            return;
        const long abierta = Var.AlturaInicio + kTeclado;
        if (Height() < abierta)
            SetHeight(Height() + 60);
        // Height is read again after the growth, so Frame1 appears in the same tick that reaches
        // the full height, when there is room for it.
        if (Height() >= abierta) {
            Frame1->SetVisible(true);
            tmrOpen->SetEnabled(false);
        }
    };

    Pop[1]->onClick = [this] { Pop1_Click(); };
}

void frmPellorin::Form_Load()
{
    // 1. The seven sounds into memory.
    for (int i = 1; i <= 7; ++i)
        Sonido[i] = LoadResData(100 + i);

    // 2. Height at load, with the menu bar shown.
    if (Height() < kAlturaMinima)
        SetHeight(kAlturaMinima);
    // Taken before the settings can hide the menu bar. Later heights are worked out from this
    // value, so it must stand for the window with the bar shown and the keyboard closed.
    AlturaCarga = Height();

    // 3-4.
    BotonNuevo();
    BancoMedidas();

    // 5. The settings file.
    const LecturaConf lectura = LeerConfiguracion();
    // Without a file the settings in memory stay as they are, and the steps below, which apply the
    // values read, are skipped.
    if (lectura == LecturaConf::SinArchivo) {
        // The sound toggle switches the sounds on and writes a new file.
        if (!Var.ConfSonidos)
            mnuSounds->Click();
        lblStatus->SetBackColor(RGB(255, 255, 255));
        lblStatus->SetToolTipText(QStringLiteral(" No existe archivo de guardado. "));
        return;
    }
    // A failed read returns before ConfLoad, so no setting has been changed by half a file.
    if (lectura == LecturaConf::Fallida) {
        lblStatus->SetBackColor(RGB(255, 0, 0));
        lblStatus->SetToolTipText(QStringLiteral(" La personalización se cargó incorrectamente. "));
        return;
    }

    try {
        // 6-7. Letter style and the window's back colour.
        EstiloLetras();
        if (FondoAzulClaro())
            SetBackColor(ColorFondoVentana());

        // 8. Real size.
        if (Var.ConfTamanoReal)
            imgFondo->SetStretch(false);

        // 9. Check marks.
        if (Var.ConfFraseAutomatica)
            mnuMenuAuto->SetChecked(true);
        if (Var.ConfAnimacion)
            mnuMenuTime->SetChecked(true);
        if (Var.ConfSonidos) {
            mnuSounds->SetChecked(true);
            cmdVoz->SetPicture(imgON->Picture());
            cmdVoz->SetToolTipText(QStringLiteral(" Ocultar Sonidos "));
        }

        // 10. Points of a solo game.
        const bool puntos = Var.ConfSistemaPuntos && !Var.VariosJugadores;
        if (puntos) {
            // PuntosOtorgados makes the 1000 starting points of survival mode a single grant: a
            // later load finds it set and keeps the points the player has left.
            if (Var.ConfSupervivencia && !Var.PuntosOtorgados) {
                Var.Puntos = 1000;
                Var.PuntosOtorgados = true;
            }
            lblScore->SetCaption(QString::number(Var.Puntos));
            if (Var.Puntos == 0 && Var.ConfSupervivencia)
                lblScore->SetForeColor(RGB(192, 0, 0));
        }

        // 11. Menu bar.
        if (Var.ConfOcultarMenus) {
            // With a load height of 5655 and the bar hidden, the window becomes 5355, or 6435 with
            // the keyboard open (5655 + 1080 - 300).
            SetHeight(Frame1->Visible() ? AlturaCarga + kTeclado - kBarraMenus : AlturaCarga - kBarraMenus);
            // The caption changes along with the height, since the next click on Pop[1] reads it
            // to know which way to go.
            Pop[1]->SetCaption(kMostrarBarra);
            mnuMenu->SetVisible(false);
            mnuOptions->SetVisible(false);
            mnuHelp->SetVisible(false);
        }

        // 12. The pop-up menu's twins of the check marks.
        Pop[5]->SetChecked(mnuSounds->Checked());
        Pop[6]->SetChecked(mnuMenuAuto->Checked());
        Pop[7]->SetChecked(mnuMenuTime->Checked());

        // 13. Points box, or a wider theme caption in its place.
        if (puntos) {
            // The menu entry that resets the points is offered only outside survival mode, where
            // points decide nothing but the score shown.
            lblScore->SetVisible(true);
            shpScore->SetVisible(true);
            if (!Var.ConfSupervivencia)
                mnuScore->SetVisible(true);
        } else {
            // Without a points box the theme caption and its text take over the free width; both
            // need the same value to stay aligned.
            lblTheme->SetWidth(8295);
            txtTheme->SetWidth(8295);
        }
    } catch (const std::exception&) {
        lblStatus->SetBackColor(RGB(255, 0, 0));
        lblStatus->SetToolTipText(QStringLiteral(" La personalización se cargó incorrectamente. "));
        return;
    }

    // 14-15. Background picture and the status light.
    try {
        // The picture has its own try block, so a file that cannot be loaded costs only the
        // background. The settings already applied stay, and the light turns white instead of red.
        imgFondo->SetPicture(LoadPicture(Var.ConfFondoJuego));
        lblStatus->SetBackColor(RGB(0, 0, 255));
        lblStatus->SetToolTipText(QStringLiteral(" La personalización se cargó correctamente. "));
    } catch (const std::exception&) {
        imgFondo->SetPicture(StdPicture());
        lblStatus->SetBackColor(RGB(255, 255, 255));
        lblStatus->SetToolTipText(QStringLiteral(" La personalización se cargó sin imágen. "));
    }
}

void frmPellorin::Reproducir_Sonido(QByteArray& sonido)
{
    PlaySoundMemory(sonido);
}

// Sets the height again from AlturaCarga and not from the current height, so repeated calls give
// the same result. With any caption other than the two known ones the height is left alone.
void frmPellorin::RepararVentana()
{
    const QString barra = Pop[1]->Caption();
    const int abierto = Frame1->Visible() ? kTeclado : 0;
    if (barra == kOcultarBarra)
        SetHeight(AlturaCarga + abierto);
    else if (barra == kMostrarBarra)
        SetHeight(AlturaCarga - kBarraMenus + abierto);
}

// Switches the menu bar on or off according to the caption of Pop[1]. Height, caption, the three
// menus and ConfOcultarMenus change together, because RepararVentana and the next load each rely
// on a different one of them.
void frmPellorin::Pop1_Click()
{
    const int abierto = Frame1->Visible() ? kTeclado : 0;
    if (Pop[1]->Caption() == kOcultarBarra) {
        SetHeight(AlturaCarga - kBarraMenus + abierto);
        Pop[1]->SetCaption(kMostrarBarra);
        mnuMenu->SetVisible(false);
        mnuOptions->SetVisible(false);
        mnuHelp->SetVisible(false);
        Var.ConfOcultarMenus = true;
    } else if (Pop[1]->Caption() == kMostrarBarra) {
        SetHeight(AlturaCarga + abierto);
        Pop[1]->SetCaption(kOcultarBarra);
        mnuMenu->SetVisible(true);
        mnuOptions->SetVisible(true);
        mnuHelp->SetVisible(true);
        Var.ConfOcultarMenus = false;
    }
    // Saved at once, so the next start finds the bar as the player left it.
    ConfSave();
}
