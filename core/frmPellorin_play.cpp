// Guessing, strikes, outcome, gallows figure, points, new game and players.

#include "core/frmPellorin.h"

void frmPellorin::designPlay() {}
