// Stand-ins for routines of other parts of the game that have not landed yet,
// so that the phrase windows link and can be tried. Remove this file once the
// word bank, the settings writer and the playing order are in.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/basWords.h"

void BancoMedidas()
{
    Var.DobleFrases = 40;
    Var.DobleTemas = 48;
    Var.TotalTemas = Var.DobleTemas / 2;
}

void BancoTemas()
{
    for (int n = 1; n <= 24; ++n)
        Var.NombreTema[n] = QStringLiteral("TEMA %1").arg(n);
    ConfSave();
}

void BancoFrases()
{
    for (int n = 1; n <= 24; ++n) {
        if (!Var.ConfNumeroTema.equals(n))
            continue;
        for (int i = 0; i < 20; ++i)
            Var.FraseTema[i] = QStringLiteral("TEMA %1 FRASE %2").arg(n).arg(i);
    }
}

void ConfSave() {}

void JugadorActual() {}

void JugadorAlFinal()
{
    const int w = Var.JugadorTurno;
    const int n = Var.JugadoresEnJuego;
    if (w < 1 || n > 9 || w >= n)
        return;
    const QString kept = Var.NombreJugador[w];
    for (int k = w + 1; k <= n; ++k)
        Var.NombreJugador[k - 1] = Var.NombreJugador[k];
    Var.NombreJugador[n] = kept;
}
