#pragma once
// The phrase window of a solo game: draws a phrase from the word bank for the
// current theme or the hidden theme "????", never shows it in clear, and
// starts the game with it on OK (or by itself with automatic phrase on).

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

class frmWord2 : public Form, public SingleWindow<frmWord2> {
    friend struct SingleWindow<frmWord2>;

public:
    Shape* Shape1 = nullptr;
    Label* Label1 = nullptr;          // "LA FRASE ES:"
    TextBox* txtWord = nullptr;       // the drawn phrase, shown as "?"
    Shape* Shape2 = nullptr;
    Label* lblCartel2 = nullptr;      // "EL TEMA ES:"
    Shape* shpFond = nullptr;
    Shape* shpTheme = nullptr;
    Label* lblTheme = nullptr;
    CommandButton* cmdIzq = nullptr;  // "<"
    CommandButton* cmdDer = nullptr;  // ">"
    CommandButton* cmdOther = nullptr;
    CommandButton* cmdOk = nullptr;
    Timer* Timer2 = nullptr;          // automatic OK, 300 ms

    // Shows the current theme.
    void BotonTema();
    // Draws a phrase (and, under the hidden theme, a theme) from the bank.
    void SortearFrase();
    // Confirms the phrase and starts the game.
    void BotonOk();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmWord2();
};
