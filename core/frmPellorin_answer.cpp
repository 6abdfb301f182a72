// The whole-phrase answer.

#include "core/frmPellorin.h"

void frmPellorin::designAnswer() {}
