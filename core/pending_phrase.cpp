// Stand-in for the playing order's routine that moves the phrase writer to
// the end, so that the phrase windows link and can be tried. Remove this file
// once the playing order's source defines JugadorAlFinal.

#include "core/basExecute.h"
#include "core/basVariables.h"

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
