// The playing order: the current player in the player bar, and the phrase
// writer who sits out moved to the end of the order.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

void JugadorActual()
{
    frmPellorin& f = frmPellorin::instance();
    if (Var.ConfNombreUsuario.isEmpty())
        Var.ConfNombreUsuario = QStringLiteral("JUGADOR 1");

    const int turno = Var.JugadorTurno;
    QString nombre;
    if (turno >= 2 && turno <= 9)
        nombre = Var.NombreJugador[turno];
    else
        nombre = Var.VariosJugadores ? Var.NombreJugador[1] : Var.ConfNombreUsuario;
    f.lblPlayer1->SetCaption(nombre);

    const QString tip = Var.JugadoresEnJuego == 1
                            ? QStringLiteral(" Jugando solo ")
                            : QStringLiteral(" %1 Jugadores están jugando ").arg(Var.JugadoresEnJuego);
    f.lblPlayer1->SetToolTipText(tip);
    f.lblPlayer2->SetToolTipText(tip);
}

void JugadorAlFinal()
{
    const int w = Var.JugadorTurno;
    const int n = Var.JugadoresEnJuego;
    // A writer already at or beyond the last place stays where he is.
    if (w < 1 || n > 9 || w >= n)
        return;
    const QString escritor = Var.NombreJugador[w];
    for (int k = w + 1; k <= n; ++k)
        Var.NombreJugador[k - 1] = Var.NombreJugador[k];
    Var.NombreJugador[n] = escritor;
}
