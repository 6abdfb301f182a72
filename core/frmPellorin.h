#pragma once
// The game window: board, on-screen keyboard, strikes and gallows figure,
// points, time limit, lights, sounds, status caption and menus. One object for
// the whole run; its controls are rebuilt at every load.
//
// The class is split by concern over several files (frmPellorin_*.cpp); each
// section below lists the controls and methods of one concern.

#include <array>

#include <QByteArray>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/timer.h"

class frmPellorin : public Form, public SingleWindow<frmPellorin> {
    friend struct SingleWindow<frmPellorin>;

public:
    // ---- board (frmPellorin.cpp) --------------------------------------------
    std::array<Label*, 43> lblLetter{};   // cells 1..42
    std::array<Line*, 43> lnLetter{};     // underlines 1..42
    Label* lblRe1 = nullptr;              // "RESPUESTA:"
    Label* lblRe2 = nullptr;              // the answer text
    Label* txtAlfa = nullptr;             // characters played, never shown
    Label* lblTime = nullptr;             // seconds left
    Timer* tmrOver = nullptr;             // countdown, 1 s
    Timer* tmrSound = nullptr;            // pending sound, 50 ms
    Timer* tmrOpen = nullptr;             // keyboard opening, 10 ms
    ListBox* List1 = nullptr;             // receives the settings file's lines

    // ---- theme bar (frmPellorin.cpp: design; frmPellorin_hover.cpp: behaviour)
    Shape* shpTheme = nullptr;
    Label* lblTheme = nullptr;
    TextBox* txtTheme = nullptr;

    // ---- on-screen keyboard (frmPellorin.cpp: design; frmPellorin_keys.cpp: handling)
    Frame* Frame1 = nullptr;              // letter panel
    Frame* frmeNumbers = nullptr;         // number bar
    std::array<Label*, 40> cmd{};         // keys 0..39
    std::array<Shape*, 40> shpKey{};      // the outline drawn above each key

    // ---- menus (frmPellorin.cpp: design; frmPellorin_menus.cpp: commands) ----
    MenuItem* mnuMenu = nullptr;
    MenuItem* mnuMenuNew = nullptr;
    MenuItem* mnuReBoot = nullptr;
    MenuItem* mnuScore = nullptr;
    MenuItem* mnuMenuBack = nullptr;
    MenuItem* mnuMenuExit = nullptr;
    MenuItem* mnuOptions = nullptr;
    MenuItem* mnuSounds = nullptr;
    MenuItem* mnuMenuAuto = nullptr;
    MenuItem* mnuMenuTime = nullptr;
    MenuItem* mnuNames = nullptr;
    MenuItem* mnuMenuColors = nullptr;
    MenuItem* mnuHelp = nullptr;
    MenuItem* mnuHelpAyuda = nullptr;
    MenuItem* mnuHelpAbout = nullptr;
    MenuItem* mnuPop = nullptr;
    std::array<MenuItem*, 11> Pop{};      // Pop1..Pop10 as Pop[1]..Pop[10]

    // ---- guessing, strikes, outcome, figure, points, new game, players ------
    // (frmPellorin_play*.cpp)
    void BotonIntro();
    void BotonReLetra();
    void BotonStrike();
    void LuzAmarilla();
    void LuzVerde();
    void LuzRoja();
    void BotonWin();
    void BotonMuerto();
    void BotonNuevo();
    CommandButton* cmdGame = nullptr;     // "JUGAR" / "NUEVO JUEGO"

    int Errores = 0;
    int LetrasDescubiertas = 0;
    bool LetraEncontrada = false;
    bool LetraRepetida = false;
    bool BonoPendiente = false;

    // Event handlers of the play controls (also run from other concerns).
    void cmdGame_Click();
    void mnuMenuNew_Click();              // the new-game reset
    void mnuScore_Click();                // "Borrar puntos"
    void lblPlayer1_Click();              // the turn rule
    void lblPlayer1_DblClick();
    void tmrStrike_Timer();
    void tmrOver_Timer();
    void tmrSusp_Timer();
    void tmrScore_Timer();

    // Status caption, strike boxes (1..8) and their frames.
    Label* lblGame = nullptr;
    std::array<Label*, 9> lblStrike{};    // strike boxes lblStrike1..8 as lblStrike[1]..[8]
    Shape* Shape1 = nullptr; Shape* Shape2 = nullptr; Shape* Shape3 = nullptr; Shape* Shape4 = nullptr;
    Shape* Shape5 = nullptr; Shape* Shape6 = nullptr; Shape* Shape7 = nullptr; Shape* Shape8 = nullptr;
    Timer* tmrStrike = nullptr;           // lights back to blue, 400 ms
    Timer* tmrSusp = nullptr;             // status caption animation, 500 ms

    // The gallows figure.
    Label* lblMono = nullptr;             // covers the gallows area
    Shape* Shape16 = nullptr;             // frame of the gallows area
    Shape* Shape12 = nullptr;             // the ground
    Shape* Plataforma = nullptr;
    Shape* Palo1 = nullptr;               // the post
    Shape* Palo2 = nullptr;               // the beam
    Line* lnPalo1 = nullptr;              // the brace
    Line* Line7 = nullptr;
    Line* Line9 = nullptr;
    Line* LnSoga1 = nullptr;              // the rope
    Line* LnSoga2 = nullptr;              // the knot
    Shape* prt1 = nullptr;                // head
    Line* prt2 = nullptr;                 // body
    Line* prt3 = nullptr;                 // arms
    Line* prt4 = nullptr;
    Line* prt5 = nullptr;                 // legs
    Line* prt6 = nullptr;
    Label* prt7 = nullptr;                // face
    Shape* prt8 = nullptr;                // stool
    Image* prt9 = nullptr;                // open mouth
    Line* Line4 = nullptr;                // strokes above the head
    Line* Line5 = nullptr;
    Line* Line6 = nullptr;

    // Points box and its count.
    Label* lblScore = nullptr;
    Shape* shpScore = nullptr;
    Timer* tmrScore = nullptr;            // 1 ms

    // Player bar.
    Label* lblPlayer1 = nullptr;
    Label* lblPlayer2 = nullptr;
    Shape* shpPlayer = nullptr;
    void PosturaDePie();                  // the figure's standing pose
    void PosturaCaida();                  // the figure's dropped pose

    // ---- start-up, sounds and window height (frmPellorin_startup.cpp) -------
    int AlturaCarga = 0;
    void Reproducir_Sonido(QByteArray& sonido);
    void RepararVentana();
    Image* imgFondo = nullptr;            // background picture
    Label* lblStatus = nullptr;           // status light of the settings reading
    Shape* Shape9 = nullptr;              // its frame
    Image* cmdVoz = nullptr;              // sound switch
    Shape* Shape13 = nullptr;             // its frame
    Image* imgON = nullptr;               // sounds-on picture (hidden store)
    Image* imgOFF = nullptr;              // sounds-off picture (hidden store)
    // The seven sounds, resources 101..107 as Sonido[1]..Sonido[7].
    std::array<QByteArray, 8> Sonido{};
    void Pop1_Click();

    // ---- keyboard input and whole-phrase answer (frmPellorin_keys.cpp, _answer.cpp)
    void BotonRespuesta();
    void Comparar();
    // The key handlers shared by the game button and the window.
    void TeclaAbajo(int& keyCode, int shift);
    void TeclaPulsada(int& keyAscii);
    void cmd_Click(int index);
    void cmd_MouseDown(int index);
    void cmd_MouseMove(int index);
    // The answer box (frmPellorin_answer.cpp): open exactly while frmeAnswer
    // is shown; cmdOk is never shown, Enter in txtWord runs its Click.
    Frame* frmeAnswer = nullptr;
    TextBox* txtWord = nullptr;
    CommandButton* cmdOk = nullptr;
    // The typed character when the answer box takes it, 0 otherwise.
    int Verificar_Tecla(int keyAscii);
    void txtWord_KeyPress(int& keyAscii);
    void cmdOk_Click();

    // ---- settings file reading (frmPellorin_settings.cpp) -------------------
    enum class LecturaConf { Leida, SinArchivo, Fallida };
    // Reads the settings file through List1 into the in-memory settings
    // (ConfLoad) and tells how the reading ended.
    LecturaConf LeerConfiguracion();
    void ConfLoad();

    // ---- hover colours and theme caption (frmPellorin_hover.cpp) ------------
    // Puts the bars lit by the mouse, the game button and the 40 keys back
    // to their resting colours.
    void ColorFall();
    void Form_MouseMove(int button, int shift, int x, int y) override;
    void cmdGame_MouseMove();
    void lblPlayer_MouseMove();               // lblPlayer1 and lblPlayer2
    void lblTheme_MouseMove();                // lblTheme and txtTheme
    void lblScore_MouseMove();
    void imgFondo_MouseMove();
    void lblWindow_MouseMove();
    void lblTheme_Click();
    void txtTheme_GotFocus();
    void txtTheme_Change();
    void txtTheme_KeyPress(int& keyAscii);
    void txtTheme_LostFocus();
    void txtTheme_DblClick();
    void wireHover();                          // last step of Design()
    // Controls designed by the windows concern that the hover rules colour;
    // declared here until its own section holds them (imgFondo: start-up).
    Label* lblWindow = nullptr;

    // ---- menus, commands and exits (frmPellorin_menus.cpp) ------------------
    // lblWindow, the invisible strip along the bottom edge, is designed here
    // (declared with the hover rules). The sound button and its pictures are
    // designed (and declared) with the start-up; the menus give the button its
    // mouse handling.

    void mnuSounds_Click();               // sound toggle
    void mnuMenuAuto_Click();             // automatic-phrase toggle
    void mnuMenuTime_Click();             // animated-status toggle
    void mnuHelpAyuda_Click();            // online help
    void mnuHelpAbout_Click();            // about box
    void mnuNames_Click();                // players window
    void mnuMenuColors_Click();           // design window
    void mnuMenuBack_Click();             // back to the menu window
    void mnuReBoot_Click();               // restart with the splash window
    void mnuMenuExit_Click();             // ends the program

    // The bare window behind the background picture takes its presses and
    // clicks as the picture does.
    void Form_MouseDown(int button, int shift, int x, int y) override;
    void Form_Click() override;

protected:
    void Design() override;
    void Form_Load() override;                                  // frmPellorin_startup.cpp
    void Form_KeyDown(int& keyCode, int shift) override;        // frmPellorin_keys.cpp
    void Form_KeyPress(int& keyAscii) override;                 // frmPellorin_keys.cpp
    void Form_QueryUnload(int& cancel, int mode) override;      // frmPellorin_menus.cpp
    void Form_Unload(int& cancel) override;                     // frmPellorin_menus.cpp

private:
    frmPellorin();
    void designBoard();
    void designKeyboard();
    void designMenus();

    // Design steps of the other concerns, run by Design() in this order.
    void designPlay();      // strike boxes, figure, points, game button, player bar...
    void designStartup();   // background, status light, sound button, hidden stores
    void designAnswer();    // answer box
    void wireKeyboard();    // keyboard handlers
    void wireMenus();       // menu commands
};

// Disables the game window and opens the phrase window of the game mode
// (frmPellorin_phrase.cpp).
void MostrarVentanaFrase();
