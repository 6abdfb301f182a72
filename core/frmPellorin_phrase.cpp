// Opening the phrase window of the game mode.

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"

void MostrarVentanaFrase()
{
    frmPellorin::instance().SetEnabled(false);
    if (Var.VariosJugadores)
        frmWord1::instance().Show();
    else
        frmWord2::instance().Show();
}
