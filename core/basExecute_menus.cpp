// Keeping the pop-up menu's check marks in step with the menu bar's.

#include "core/basExecute.h"
#include "core/frmPellorin.h"

void MenuChecks()
{
    frmPellorin& f = frmPellorin::instance();
    f.Pop[5]->SetChecked(f.mnuSounds->Checked());
    f.Pop[6]->SetChecked(f.mnuMenuAuto->Checked());
    f.Pop[7]->SetChecked(f.mnuMenuTime->Checked());
}
