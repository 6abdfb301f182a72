// The player bar: passing the turn by hand, and the players window.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

void frmPellorin::lblPlayer1_Click()
{
    Var.JugadorTurno += 1;
    if (Var.JugadorTurno > Var.JugadoresEnJuego)
        Var.JugadorTurno = 1;
    JugadorActual();
}

void frmPellorin::lblPlayer1_DblClick()
{
    // The click before it has already passed the turn.
    mnuNames->Click();
}
