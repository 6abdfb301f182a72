// One guessed character: cells revealed or a strike box filled, the lights.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

namespace {
// The ten lights: the eight strike boxes and the two labels of the player bar.
template <class F>
void eachLight(frmPellorin& f, F&& paint)
{
    // No null checks here: designPlay must have built all ten labels before any light changes.
    for (int n = 1; n <= 8; ++n)
        paint(f.lblStrike[n]);
    paint(f.lblPlayer1);
    paint(f.lblPlayer2);
}
} // namespace

// Only ever sets the flag; BotonIntro clears it after handling the repeat.
void frmPellorin::BotonReLetra()
{
    for (QChar c : txtAlfa->Caption())
        if (QString(c) == Var.LetraActual)
            LetraRepetida = true;
}

// Expects Var.LetraActual to be set. A new character is revealed and recorded before the strike
// and win steps; a repeated one costs nothing and only flashes yellow.
void frmPellorin::BotonIntro()
{
    LetraEncontrada = false;
    BotonReLetra();
    if (!LetraRepetida) {
        for (int i = 1; i <= 42; ++i) {
            // A visible line marks a cell in use. Cells are counted, not letters: an "A" in three
            // cells adds 3.
            if (lnLetter[i]->Visible() && lblLetter[i]->Caption() == Var.LetraActual) {
                lblLetter[i]->SetVisible(true);
                LetraEncontrada = true;
                ++LetrasDescubiertas;
            }
        }
        txtAlfa->SetCaption(txtAlfa->Caption() + Var.LetraActual);
        TecladoReset();
        BotonStrike();
        BotonWin();
    } else {
        LuzAmarilla();
        tmrStrike->SetEnabled(true);
        LetraRepetida = false;
    }
}

void frmPellorin::BotonStrike()
{
    if (LetraEncontrada) {
        // The guess that completes the phrase gets no green flash or hit sound here.
        if (LetrasDescubiertas != Var.FraseLetras) {
            Var.SonidoPendiente = 6;
            LuzVerde();
            tmrStrike->SetEnabled(true);
        }
    } else {
        // The first empty box takes the letter and its number becomes the error count: with boxes
        // 1 and 2 filled, Errores becomes 3.
        for (int n = 1; n <= 8; ++n) {
            if (lblStrike[n]->Caption().isEmpty()) {
                lblStrike[n]->SetCaption(Var.LetraActual);
                Errores = n;
                break;
            }
        }
        if (Errores <= 6) {
            Var.SonidoPendiente = 4;
            LuzRoja();
            tmrStrike->SetEnabled(true);
        } else if (Errores == 7) {
            Var.SonidoPendiente = 1;
            LuzRoja();
            tmrStrike->SetEnabled(true);
        } else {
            Var.SonidoPendiente = 3;
        }
    }
    if (Var.ConfSonidos)
        tmrSound->SetEnabled(true);
    BotonMuerto();
}

void frmPellorin::LuzAmarilla()
{
    eachLight(*this, [this](Label* l) {
        l->SetBackColor(RGB(255, 255, 0));
        // The text of lblPlayer2 keeps its colour, both here and in tmrStrike_Timer.
        if (l != lblPlayer2)
            l->SetForeColor(RGB(0, 0, 0));
    });
}

void frmPellorin::LuzVerde()
{
    eachLight(*this, [](Label* l) { l->SetBackColor(RGB(0, 192, 0)); });
}

void frmPellorin::LuzRoja()
{
    eachLight(*this, [](Label* l) { l->SetBackColor(RGB(255, 0, 0)); });
}

void frmPellorin::tmrStrike_Timer()
{
    eachLight(*this, [this](Label* l) {
        l->SetBackColor(RGB(0, 80, 230));
        if (l != lblPlayer2)
            l->SetForeColor(RGB(255, 255, 255));
    });
    tmrStrike->SetEnabled(false);
}
