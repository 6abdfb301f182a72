// Stand-ins for routines of other concerns that are still being built.

#include "core/basExecute.h"
#include "core/basWords.h"
#include "core/frmPellorin.h"

void frmPellorin::BotonNuevo() {}
void frmPellorin::BotonIntro() {}
void frmPellorin::BotonRespuesta() {}
void frmPellorin::ColorFall() {}
