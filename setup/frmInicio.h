#pragma once
// The splash window: a borderless white card with the logo and the title. The
// title fades in while a red and a green bar sweep across and turn blue where
// they cross; then the menu window takes over. Its load sets the start-up
// defaults: player names, the settings window's section, the survival grant.

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

class frmInicio : public Form, public SingleWindow<frmInicio> {
    friend struct SingleWindow<frmInicio>;

public:
    Image* Image1 = nullptr;      // logo
    Shape* Shape3 = nullptr;      // square over the crossing
    Shape* Shape4 = nullptr;      // frame around the card
    Label* lblWord = nullptr;     // "PELLORIN"
    Shape* Shape2 = nullptr;      // vertical bar, growing down
    Shape* Shape1 = nullptr;      // horizontal bar, growing left
    Timer* Timer1 = nullptr;      // title fade, 30 ms
    Timer* Timer2 = nullptr;      // bars, 30 ms
    Timer* Timer3 = nullptr;      // hand-over, 500 ms

    int Desvanecer = 250;         // fade level of the title

protected:
    void Design() override;
    void Form_Load() override;

private:
    frmInicio();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
};
