// Start-up of the game window, its sounds and its height.

#include "core/frmPellorin.h"

void frmPellorin::designStartup() {}

void frmPellorin::Form_Load() {}
