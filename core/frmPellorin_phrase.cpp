// Opening the phrase window of the game mode.

#include "core/frmPellorin.h"

void MostrarVentanaFrase()
{
    frmPellorin::instance().SetEnabled(false);
}
