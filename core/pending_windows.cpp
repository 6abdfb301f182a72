// Temporary stand-ins for routines of other concerns that have not landed yet.

#include "core/frmPellorin.h"

void frmPellorin::RepararVentana() {}
void frmPellorin::ColorFall() {}
