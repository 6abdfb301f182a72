// Placeholder player bar until the real one lands; remove this file when the
// player bar's source defines JugadorActual. It keeps only the part that the
// reading of the settings file relies on: an empty solo name becomes
// "JUGADOR 1".

#include "core/basExecute.h"
#include "core/basVariables.h"

void JugadorActual()
{
    if (Var.ConfNombreUsuario.isEmpty())
        Var.ConfNombreUsuario = QStringLiteral("JUGADOR 1");
}
