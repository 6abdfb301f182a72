// Hover colours of the bars, the game button and the keys, and the in-place
// edit of the theme caption.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"

namespace {
// These values double as state: the hover code reads a control's back colour to tell whether it is
// resting or lit. The blue must equal the RGB(0, 80, 230) that tmrStrike_Timer and BotonNuevo
// paint, or the bars stop reacting to the mouse.
const QColor kBarBlue = RGB(0, 80, 230);
const QColor kHoverGreen = RGB(20, 180, 30);
const QColor kWhite = RGB(255, 255, 255);

// Alpha is ignored, since rgb() drops it. The validity test is needed because an unset QColor
// still reports black.
bool same(const QColor& a, const QColor& b)
{
    return a.isValid() && a.rgb() == b.rgb();
}

// The resting colour of key i of the on-screen keyboard.
QColor restingColour(int i)
{
    switch (i) {
    case 0: return RGB(255, 192, 192);                      // "x"
    case 1: case 5: case 9: case 16: case 22:               // the vowels
    case 38: case 39:                                       // "123", "Escribir"
        return RGB(224, 224, 224);
    default:
        return (i >= 28 && i <= 37) ? RGB(192, 192, 192) : kWhite;
    }
}
} // namespace

// ---- colours ----------------------------------------------------------------

// The theme bar and the points box always share one colour.
static void colourThemeBar(frmPellorin& f, const QColor& c)
{
    f.txtTheme->SetBackColor(c);
    f.lblTheme->SetBackColor(c);
    f.shpTheme->SetFillColor(c);
    // The points box is the one control here that may be missing; the other three must exist
    // before the first mouse move.
    if (f.lblScore) f.lblScore->SetBackColor(c);
}

// Nothing remembers which control was lit; each one is compared with its known colours and put
// back. The hover handlers call this first and light their own control afterwards, since the other
// order would wipe the new colour at once.
void frmPellorin::ColorFall()
{
    if (cmdGame && !same(cmdGame->BackColor(), kWhite))
        cmdGame->SetBackColor(kWhite);

    // Only a lit bar goes back to blue, and none while a game is over: the
    // win and loss colours stay until the next game.
    if (!Var.JuegoTerminado) {
        // The green flash of LuzVerde is RGB(0, 192, 0), not this hover green, so moving the mouse
        // does not cut it short.
        if (lblPlayer1 && same(lblPlayer1->BackColor(), kHoverGreen)) {
            lblPlayer1->SetBackColor(kBarBlue);
            if (lblPlayer2) lblPlayer2->SetBackColor(kBarBlue);
        }
        if (same(txtTheme->BackColor(), kHoverGreen))
            colourThemeBar(*this, kBarBlue);
        if (lblScore && same(lblScore->BackColor(), kHoverGreen))
            colourThemeBar(*this, kBarBlue);
    }

    // This also clears the green that cmd_MouseDown leaves on a pressed key, and it runs even when
    // the game is over.
    for (int i = 0; i <= 39; ++i) {
        const QColor c = restingColour(i);
        if (cmd[i] && !same(cmd[i]->BackColor(), c))
            cmd[i]->SetBackColor(c);
    }
}

void frmPellorin::Form_MouseMove(int, int, int, int)
{
    ColorFall();
}

void frmPellorin::cmdGame_MouseMove()
{
    ColorFall();
    cmdGame->SetBackColor(kBarBlue);
}

// Only a blue bar lights up. A bar that is red after a strike fails both this test and the one in
// ColorFall, so it keeps its colour until tmrStrike_Timer restores the blue.
void frmPellorin::lblPlayer_MouseMove()
{
    ColorFall();
    if (same(lblPlayer1->BackColor(), kBarBlue))
        lblPlayer1->SetBackColor(kHoverGreen);
    if (lblPlayer2 && same(lblPlayer2->BackColor(), kBarBlue))
        lblPlayer2->SetBackColor(kHoverGreen);
    JugadorActual();
}

void frmPellorin::lblTheme_MouseMove()
{
    ColorFall();
    if (same(txtTheme->BackColor(), kBarBlue))
        colourThemeBar(*this, kHoverGreen);
}

// Lights the theme bar together with the points box, because colourThemeBar paints both.
void frmPellorin::lblScore_MouseMove()
{
    ColorFall();
    if (same(lblScore->BackColor(), kBarBlue))
        colourThemeBar(*this, kHoverGreen);
}

void frmPellorin::imgFondo_MouseMove()
{
    ColorFall();
    MenuChecks();
}

void frmPellorin::lblWindow_MouseMove()
{
    ColorFall();
    RepararVentana();
}

// ---- theme caption ----------------------------------------------------------

void frmPellorin::lblTheme_Click()
{
    // A theme drawn from the word bank is not the players' to rename.
    if (Var.ModoAlAzar)
        return;
    txtTheme->SetText(lblTheme->Caption());
    // The box has to be visible before it is given the focus, because a hidden widget cannot hold
    // it.
    txtTheme->SetVisible(true);
    txtTheme->setFocus(Qt::OtherFocusReason);
}

void frmPellorin::txtTheme_GotFocus()
{
    txtTheme->SetText(lblTheme->Caption());
}

void frmPellorin::txtTheme_Change()
{
    // Follows the text while it is being typed; the caption changes only on Return or when the
    // focus leaves.
    Var.TemaTexto = txtTheme->Text();
}

void frmPellorin::txtTheme_KeyPress(int& keyAscii)
{
    if (keyAscii != keys::vkReturn)
        return;
    // Zeroing the referenced code marks the key as used, as TeclaPulsada does.
    keyAscii = 0;
    lblTheme->SetCaption(txtTheme->Text());
    txtTheme->SetVisible(false); // the focus moves on: the lost focus follows
}

// Leaving the box by whatever route commits the text, an empty one included. After Return it
// copies the same text a second time, which changes nothing.
void frmPellorin::txtTheme_LostFocus()
{
    txtTheme->SetVisible(false);
    lblTheme->SetCaption(txtTheme->Text());
}

void frmPellorin::txtTheme_DblClick()
{
    txtTheme->SetText(QString());
}

// ---- wiring -----------------------------------------------------------------

void frmPellorin::wireHover()
{
    const auto plain = [this](int, int, int, int) { ColorFall(); };
    Frame1->onMouseMove = plain;
    frmeNumbers->onMouseMove = plain;
    if (lblMono) lblMono->onMouseMove = plain;
    for (int n = 1; n <= 8; ++n)
        if (lblStrike[n]) lblStrike[n]->onMouseMove = plain;

    if (imgFondo) imgFondo->onMouseMove = [this](int, int, int, int) { imgFondo_MouseMove(); };
    if (lblWindow) lblWindow->onMouseMove = [this](int, int, int, int) { lblWindow_MouseMove(); };
    if (cmdGame) cmdGame->onMouseMove = [this](int, int, int, int) { cmdGame_MouseMove(); };
    // The shared handler reads lblPlayer1 without a check, so neither bar is wired when that label
    // is missing.
    for (Label* bar : {lblPlayer1, lblPlayer2})
        if (bar && lblPlayer1) bar->onMouseMove = [this](int, int, int, int) { lblPlayer_MouseMove(); };
    lblTheme->onMouseMove = [this](int, int, int, int) { lblTheme_MouseMove(); };
    txtTheme->onMouseMove = [this](int, int, int, int) { lblTheme_MouseMove(); };
    if (lblScore) lblScore->onMouseMove = [this](int, int, int, int) { lblScore_MouseMove(); };

    lblTheme->onClick = [this] { lblTheme_Click(); };
    txtTheme->onGotFocus = [this] { txtTheme_GotFocus(); };
    txtTheme->onChange = [this] { txtTheme_Change(); };
    txtTheme->onKeyPress = [this](int& k) { txtTheme_KeyPress(k); };
    txtTheme->onLostFocus = [this] { txtTheme_LostFocus(); };
    txtTheme->onDblClick = [this] { txtTheme_DblClick(); };
}
