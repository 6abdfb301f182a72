// Empty stand-ins for routines of other concerns that the answer box and the
// hover rules call; remove each one as its own definition lands.

#include "core/basExecute.h"
#include "core/frmPellorin.h"

void MenuChecks() {}
