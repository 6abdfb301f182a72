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

class frmPellorin : public Form {
public:
    // The window; touching it loads it when it is not loaded.
    static frmPellorin& instance();
    // The window object without loading it.
    static frmPellorin& object();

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

    // ---- settings file reading (frmPellorin_settings.cpp) -------------------
    enum class LecturaConf { Leida, SinArchivo, Fallida };
    // Reads the settings file through List1 into the in-memory settings
    // (ConfLoad) and tells how the reading ended.
    LecturaConf LeerConfiguracion();
    void ConfLoad();

    // ---- hover colours and theme caption (frmPellorin_hover.cpp) ------------
    void ColorFall();

    // ---- menus, commands and exits (frmPellorin_menus.cpp) ------------------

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
