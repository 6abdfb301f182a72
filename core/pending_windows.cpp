// Temporary stand-ins for routines of other concerns that have not landed yet.

#include "core/basExecute.h"
#include "core/frmPellorin.h"

void ConfSave() {}
void JugadorActual() {}
void frmPellorin::RepararVentana() {}
void frmPellorin::ColorFall() {}
