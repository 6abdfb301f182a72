// Menu commands and the ways out of the game window.

#include "core/frmPellorin.h"

void frmPellorin::wireMenus() {}

void frmPellorin::Form_QueryUnload(int&, int) {}

void frmPellorin::Form_Unload(int&) {}
