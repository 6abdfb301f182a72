// Keyboard input and the on-screen keyboard.

#include "core/frmPellorin.h"

void frmPellorin::wireKeyboard() {}

void frmPellorin::Form_KeyDown(int&, int) {}

void frmPellorin::Form_KeyPress(int&) {}
