#pragma once
// The menu window: how many will play (alone, with one friend, or a number
// typed as one digit) and the way to the settings. A choice records the game
// mode and the number of players, opens the game window and closes the menu.

#include "platform/controls.h"
#include "platform/form.h"

class frmMenu : public Form, public SingleWindow<frmMenu> {
    friend struct SingleWindow<frmMenu>;

public:
    Label* lblMenu = nullptr;      // the question
    Label* cmdOption1 = nullptr;   // "1": solo
    Label* cmdOption2 = nullptr;   // "2": with one friend
    Label* lblMask = nullptr;      // "+": gives way to the digit box
    TextBox* cmdOption3 = nullptr; // the digit box
    Image* cmdOption5 = nullptr;   // the gear: settings
    Image* imgGear1 = nullptr;     // gear at rest
    Image* imgGear2 = nullptr;     // gear under the mouse
    Label* lblLeyend = nullptr;    // the legend line

    // Starts the game window for the choice made and closes the menu.
    void Ok();

    void cmdOption1_Click();
    void cmdOption2_Click();
    void cmdOption3_Click();
    void cmdOption5_Click();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmMenu();
    // The state of the tiles when the mouse is over none of them.
    void restTiles();
    void showMask();
};
