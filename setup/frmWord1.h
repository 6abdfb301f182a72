#pragma once
// The phrase window of a game for several players. The writer (the current
// player) types a phrase and a theme for the others ("LIBRE"), or draws one
// from the word bank ("AL AZAR") and may then take part himself
// ("PARTICIPAR") as long as he has not looked at it. A preview panel shows
// how the phrase falls onto the three rows of 14 cells of the board.
//
// frmWord1.cpp: design, phrase entry, counter, OK and participation.
// frmWord1_modes.cpp: load, modes, themes, the draw, "VISIBLE" and the preview.

#include <QString>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

class frmWord1 : public Form, public SingleWindow<frmWord1> {
    friend struct SingleWindow<frmWord1>;

public:
    // Fields that outlive the window's closing.
    QString FraseLibre;       // the phrase typed in "LIBRE" mode
    bool OtraFrase = false;   // the next draw comes from "another phrase" or a theme step
    bool FraseVista = false;  // the drawn phrase was shown in clear
    bool VistaAbierta = false; // the preview panel is open

    // Phrase row
    Label* Label1 = nullptr;            // "LA FRASE ES:"
    CheckBox* Check2 = nullptr;         // "PARTICIPAR"
    Label* lblLettersLimit = nullptr;   // "CARACTERES: n/42"
    CheckBox* Check1 = nullptr;         // "VISIBLE"
    TextBox* txtWord = nullptr;
    Label* lblVista = nullptr;          // "!": opens and closes the preview
    Shape* Shape3 = nullptr;

    // Mode and theme rows
    Shape* Shape2 = nullptr;
    Label* lblCartel1 = nullptr;        // "EL MODO ES:"
    Label* lblCartel2 = nullptr;        // "EL TEMA ES:"
    Line* Line2 = nullptr;
    Shape* shpFond = nullptr;
    Line* Line1 = nullptr;
    OptionButton* Option1 = nullptr;    // "LIBRE"
    OptionButton* Option2 = nullptr;    // "AL AZAR"
    Shape* shpTheme = nullptr;
    TextBox* txtTheme = nullptr;
    Label* lblTheme = nullptr;
    CommandButton* cmdIzq = nullptr;
    CommandButton* cmdDer = nullptr;
    CommandButton* cmdOther = nullptr;
    CommandButton* cmdOk = nullptr;

    // Preview panel
    Frame* frmeDialog = nullptr;
    Label* lblR1 = nullptr;
    Label* lblR2 = nullptr;
    Label* lblR3 = nullptr;
    Shape* Shape5 = nullptr;
    Label* lblBloq = nullptr;           // the "????" cover
    Line* Line4 = nullptr;
    Shape* Shape4 = nullptr;
    Label* lblLeyend = nullptr;
    Line* Line5 = nullptr;              // the panel's left edge, above the pointer
    Line* Line6 = nullptr;              // and below it
    Image* imgDialog = nullptr;

    Timer* Timer1 = nullptr;            // counter and OK enabling, 10 ms
    Timer* Timer2 = nullptr;            // automatic OK, 300 ms
    Timer* tmrOpen = nullptr;           // preview slide, 10 ms

    // The key filter of the phrase box: the key itself when allowed, else 0.
    int Verificar_Tecla(int keyAscii) const;
    // Shows the current theme.
    void BotonTema();
    // Confirms the phrase and starts the game.
    void BotonOk();
    // The "AL AZAR" handling: draws a phrase from the bank.
    void SortearFrase();
    // The "LIBRE" handling: back to the typed phrase.
    void ModoLibre();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmWord1();
    void designPreview();
    void wireModes();
    void Participar();      // the click of "PARTICIPAR"
    void Visible();         // the click of "VISIBLE"
    void Timer1_Timer();
    void tmrOpen_Timer();
    void MostrarControlesAzar(bool azar);

    bool avisoAbierto_ = false; // a refusal message is open
};
