// Menu commands and the ways out of the game window: the option toggles, the
// help and the about box, the players and design windows, back to the menu,
// restart, exit and the close question; the pop-up menu on the background and
// the strip along the bottom edge.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/about.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "settings/frmDiseno.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"

void frmPellorin::wireMenus()
{
    QWidget* c = Client();

    lblWindow = new Label(c);
    lblWindow->setObjectName(QStringLiteral("lblWindow"));
    lblWindow->Move(120, 4800, 11295, 135);
    lblWindow->SetOpaque(false);
    // Its mouse move (the hover rules) repairs the window height.
    // Just above the background picture, beneath everything else.
    lblWindow->lower();
    if (imgFondo)
        imgFondo->lower();

    mnuSounds->onClick = [this] { mnuSounds_Click(); };
    mnuMenuAuto->onClick = [this] { mnuMenuAuto_Click(); };
    mnuMenuTime->onClick = [this] { mnuMenuTime_Click(); };
    mnuNames->onClick = [this] { mnuNames_Click(); };
    mnuMenuColors->onClick = [this] { mnuMenuColors_Click(); };
    mnuHelpAyuda->onClick = [this] { mnuHelpAyuda_Click(); };
    mnuHelpAbout->onClick = [this] { mnuHelpAbout_Click(); };
    mnuMenuBack->onClick = [this] { mnuMenuBack_Click(); };
    mnuReBoot->onClick = [this] { mnuReBoot_Click(); };
    mnuMenuExit->onClick = [this] { mnuMenuExit_Click(); };

    // The pop-up menu repeats the menu bar's commands (Pop1, the menu bar
    // switch, is wired with the start-up).
    Pop[2]->onClick = [this] { mnuMenuNew->Click(); };
    Pop[3]->onClick = [this] { mnuReBoot_Click(); };
    Pop[4]->onClick = [this] { mnuMenuBack_Click(); };
    Pop[5]->onClick = [this] { mnuSounds_Click(); };
    Pop[6]->onClick = [this] { mnuMenuAuto_Click(); };
    Pop[7]->onClick = [this] { mnuMenuTime_Click(); };
    Pop[8]->onClick = [this] { mnuNames_Click(); };
    Pop[9]->onClick = [this] { mnuMenuColors_Click(); };
    Pop[10]->onClick = [this] { mnuMenuExit_Click(); };

    if (imgFondo) {
        // Its mouse move (the hover rules) runs MenuChecks.
        imgFondo->onMouseDown = [this](int button, int shift, int x, int y) { Form_MouseDown(button, shift, x, y); };
        imgFondo->onClick = [this] { Form_Click(); };
    }

    // The sound button: a single-line border while a button is held on it.
    if (cmdVoz) {
        cmdVoz->onMouseDown = [this](int, int, int, int) { cmdVoz->SetBorderStyle(1); };
        cmdVoz->onMouseUp = [this](int, int, int, int) { cmdVoz->SetBorderStyle(0); };
        cmdVoz->onClick = [this] { mnuSounds_Click(); };
    }
}

// ---- the background ---------------------------------------------------------

void frmPellorin::Form_MouseDown(int button, int, int, int)
{
    if (button == vbRightButton)
        PopupMenu(mnuPop);
}

void frmPellorin::Form_Click()
{
    RepararVentana();
}

// ---- option toggles ----------------------------------------------------------

void frmPellorin::mnuSounds_Click()
{
    if (!Var.ConfSonidos) {
        if (cmdVoz) {
            if (imgON)
                cmdVoz->SetPicture(imgON->Picture());
            cmdVoz->SetToolTipText(QStringLiteral(" Ocultar Sonidos "));
        }
        mnuSounds->SetChecked(true);
        Var.ConfSonidos = true;
    } else {
        if (cmdVoz) {
            if (imgOFF)
                cmdVoz->SetPicture(imgOFF->Picture());
            cmdVoz->SetToolTipText(QStringLiteral(" Mostrar Sonidos "));
        }
        mnuSounds->SetChecked(false);
        Var.ConfSonidos = false;
    }
    MenuChecks();
    ConfSave();
}

void frmPellorin::mnuMenuAuto_Click()
{
    const bool on = !mnuMenuAuto->Checked();
    mnuMenuAuto->SetChecked(on);
    Var.ConfFraseAutomatica = on;
    MenuChecks();
    ConfSave();
}

void frmPellorin::mnuMenuTime_Click()
{
    const bool on = !mnuMenuTime->Checked();
    mnuMenuTime->SetChecked(on);
    Var.ConfAnimacion = on;
    MenuChecks();
    ConfSave();
}

// ---- help and about ------------------------------------------------------------

void frmPellorin::mnuHelpAyuda_Click()
{
    if (!help::NetworkAlive()) {
        MsgBox(QStringLiteral("Se requiere una conexión a Internet, intente más tarde."), vbOKOnly | vbInformation);
        return;
    }
    help::OpenPage(help::PageUrl());
}

void frmPellorin::mnuHelpAbout_Click()
{
    const QString text = QStringLiteral("MIRANTE\r\nPellorin: Versión %1.%2")
                             .arg(program::VersionMajor())
                             .arg(program::VersionMinor());
    ShowAbout(this, program::Title(), text, windowIcon());
}

// ---- other windows ---------------------------------------------------------------

void frmPellorin::mnuNames_Click()
{
    SetEnabled(false);
    frmNames::instance().Show();
}

void frmPellorin::mnuMenuColors_Click()
{
    // Modeless: the game window stays enabled and usable beside it.
    frmDiseño::instance().Show();
}

// ---- exits ---------------------------------------------------------------------------

void frmPellorin::mnuMenuBack_Click()
{
    Var.SalidaPorMenu = true;
    Unload();
    CerrarDiseno();
    frmMenu::instance().Show();
}

void frmPellorin::mnuReBoot_Click()
{
    Var.SalidaPorMenu = true;
    Unload();
    CerrarDiseno();
    frmInicio::instance().Show();
}

void frmPellorin::mnuMenuExit_Click()
{
    Form::EndProgram();
}

void frmPellorin::Form_QueryUnload(int& cancel, int)
{
    if (Var.SalidaPorMenu)
        return;
    if (MsgBox(QStringLiteral("Se cerrará todo el juego, ¿Está seguro?"), vbYesNo | vbQuestion) == vbYes) {
        // Every window goes at once, without any further close handler.
        Form::EndProgram();
    }
    cancel = 1;
}

void frmPellorin::Form_Unload(int&)
{
    // The design window never outlives the game window.
    CerrarDiseno();
}
