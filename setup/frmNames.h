#pragma once
// The players window: one row per player taking part, each a name box with a
// check box. Two ticked rows can swap their names; "GUARDAR" stores the names
// into the playing order. Closing it gives the game window back.

#include <array>

#include "platform/controls.h"
#include "platform/form.h"

class frmNames : public Form, public SingleWindow<frmNames> {
    friend struct SingleWindow<frmNames>;

public:
    std::array<::Frame*, 10> Frame{};      // rows 1..9
    std::array<TextBox*, 10> txtPlayer{};
    std::array<CheckBox*, 10> Check{};
    std::array<Shape*, 10> shpCheck{};     // the outline around each check box
    CommandButton* cmdOk = nullptr;        // "GUARDAR"
    CommandButton* cmdChange = nullptr;    // swap two ticked rows

    int FilaEnfocada = 0;                  // the name box that last got the focus

    // Every name box but the focused row's back to grey on white.
    void AllGris();

    void cmdOk_Click();
    void cmdChange_Click();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmNames();
    void Check_Click(int i);
    void txtPlayer_GotFocus(int i);
};
