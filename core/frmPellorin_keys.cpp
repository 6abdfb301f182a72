// Keyboard input and the on-screen keyboard.
//
// A shortcut of the menus (F1, F2, F3, Ctrl+S, Ctrl+A, Ctrl+J) is carried by
// the menu item's own shortcut while that item is enabled: the key then never
// reaches these handlers. While the item is disabled the key comes here and
// the handler runs the same Click, so every press acts exactly once.

#include "core/frmPellorin.h"

#include "core/basVariables.h"
#include "platform/keys.h"

namespace {

bool esVocal(int i)
{
    return i == 1 || i == 5 || i == 9 || i == 16 || i == 22;
}

// A game runs for every guessing input while it is neither over nor empty.
bool juegoEnCurso()
{
    return !Var.JuegoTerminado && Var.FraseLetras != 0;
}

// The colour of a character key at rest.
QColor colorReposo(int i)
{
    if (i >= 28 && i <= 37)
        return RGB(192, 192, 192);
    if (esVocal(i))
        return RGB(224, 224, 224);
    return RGB(255, 255, 255);
}

QColor colorEncima(int i)
{
    if (esVocal(i))
        return RGB(230, 40, 40);
    if (i == 0)
        return RGB(255, 0, 0);
    return RGB(0, 80, 230);
}

} // namespace

void frmPellorin::wireKeyboard()
{
    cmd[38]->SetToolTipText(QStringLiteral(" Mostrar números "));
    cmd[39]->SetToolTipText(QStringLiteral(" Escribir respuesta "));
    cmd[0]->SetToolTipText(QStringLiteral(" Ocultar números "));

    for (int i = 0; i <= 39; ++i) {
        cmd[i]->onClick = [this, i] { cmd_Click(i); };
        cmd[i]->onMouseDown = [this, i](int, int, int, int) { cmd_MouseDown(i); };
        cmd[i]->onMouseMove = [this, i](int, int, int, int) { cmd_MouseMove(i); };
    }

    if (cmdGame) {
        cmdGame->onKeyDown = [this](int& code, int shift) { TeclaAbajo(code, shift); };
        cmdGame->onKeyPress = [this](int& ascii) { TeclaPulsada(ascii); };
    }
}

void frmPellorin::Form_KeyDown(int& keyCode, int shift)
{
    TeclaAbajo(keyCode, shift);
}

void frmPellorin::Form_KeyPress(int& keyAscii)
{
    TeclaPulsada(keyAscii);
}

void frmPellorin::TeclaAbajo(int& keyCode, int shift)
{
    if (keyCode == keys::vkF1)
        mnuHelpAyuda->Click();
    if (keyCode == keys::vkF2)
        mnuMenuNew->Click();
    if (keyCode == keys::vkF3)
        mnuReBoot->Click();
    if (keyCode == keys::vkMenu)
        Pop[1]->Click();
    if (keyCode == keys::vkApps)
        PopupMenu(mnuPop);
    if (keyCode == 'S' && shift == keys::CtrlMask)
        mnuSounds->Click();
    if (keyCode == 'A' && shift == keys::CtrlMask)
        mnuMenuAuto->Click();
    if (keyCode == 'J' && shift == keys::CtrlMask)
        mnuNames->Click();
}

void frmPellorin::TeclaPulsada(int& keyAscii)
{
    if (!juegoEnCurso())
        return;
    const int c = keyAscii;
    keyAscii = 0;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        Var.LetraActual = QString(QChar(c)).toUpper();
        BotonIntro();
    } else if (c == 241 || c == 209) {
        Var.LetraActual = QStringLiteral("Ñ");
        BotonIntro();
    } else if (c == '!') {
        BotonRespuesta();
    }
}

void frmPellorin::cmd_Click(int index)
{
    Label* key = cmd[index];
    key->SetBorderStyle(0);
    if (!juegoEnCurso())
        return;
    if (index == 39) {
        BotonRespuesta();
        return;
    }
    if (index == 38) {
        frmeNumbers->SetVisible(true);
        return;
    }
    if (index == 0) {
        frmeNumbers->SetVisible(false);
        return;
    }
    key->SetBackColor(colorReposo(index));
    Var.LetraActual = key->Caption();
    BotonIntro();
}

void frmPellorin::cmd_MouseDown(int index)
{
    for (Label* key : cmd)
        key->SetBorderStyle(0);
    cmd[index]->SetBorderStyle(1);
    cmd[index]->SetBackColor(RGB(20, 180, 30));
}

void frmPellorin::cmd_MouseMove(int index)
{
    ColorFall();
    cmd[index]->SetBorderStyle(0);
    cmd[index]->SetBackColor(colorEncima(index));
}
