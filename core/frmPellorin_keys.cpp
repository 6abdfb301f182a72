// Keyboard input and the on-screen keyboard.

#include "core/frmPellorin.h"

void frmPellorin::wireKeyboard() {}
