// Menu commands and the ways out of the game window.

#include "core/frmPellorin.h"

void frmPellorin::wireMenus() {}
