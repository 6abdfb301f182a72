// Laying a phrase onto the board and keeping the on-screen keys in step.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

#include <cmath>

void FraseTablero()
{
    frmPellorin& f = frmPellorin::instance();
    const QString& frase = Var.FraseSecreta;

    // The answer text: each run of spaces becomes one space.
    QString respuesta;
    // A space is kept only at the start or after a non-space, so a double space between two words
    // becomes one. Comparar tests the typed answer for exact equality with this text.
    for (int i = 0; i < frase.size(); ++i) {
        if (frase[i] != QLatin1Char(' '))
            respuesta.append(frase[i]);
        else if (i == 0 || frase[i - 1] != QLatin1Char(' '))
            respuesta.append(QLatin1Char(' '));
    }
    f.lblRe2->SetCaption(respuesta);

    Var.FraseIndiceAnterior = Var.FraseIndice;

    // Characters past the 42nd get no cell. Comparar later reveals the cells whose underline is
    // visible.
    for (int i = 1; i <= frase.size() && i <= 42; ++i) {
        f.lblLetter[i]->SetCaption(QString(frase[i - 1]));
        f.lnLetter[i]->SetVisible(frase[i - 1] != QLatin1Char(' '));
    }

    Var.SonidoPendiente = 2;
    Var.AlturaInicio = f.Height();

    if (Var.ConfSonidos)
        f.tmrSound->SetEnabled(true);
    else
        f.tmrOpen->SetEnabled(true);

    if (Var.ConfContratiempo >= 1 && !Var.VariosJugadores) {
        // With FraseLetras at 12 this gives 120 seconds in mode 1 and 60 in mode 2.
        const int seconds = (Var.ConfContratiempo == 1 ? 10 : 5) * Var.FraseLetras;
        f.lblTime->SetCaption(QString::number(seconds));
        f.lblTime->SetVisible(true);
        f.tmrOver->SetEnabled(true);
    }
}

// Gives the index in cmd as designKeyboard lays the keys out, or 0 for a character without a key.
// Ñ takes 15, so O is 16.
static int keyOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'N') return 1 + (u - u'A');
    if (u == u'Ñ') return 15;
    if (u >= u'O' && u <= u'Z') return 16 + (u - u'O');
    if (u >= u'1' && u <= u'9') return 28 + (u - u'1');
    if (u == u'0') return 37;
    return 0;
}

void TecladoReset()
{
    frmPellorin& f = frmPellorin::instance();
    // Showing all the character keys first makes the result depend on txtAlfa alone.
    for (int i = 1; i <= 37; ++i)
        f.cmd[i]->SetVisible(true);
    for (QChar c : f.txtAlfa->Caption())
        if (const int k = keyOf(c))
            f.cmd[k]->SetVisible(false);
}
