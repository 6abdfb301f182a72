#pragma once
// The design window: the background picture of the game window (a small
// browser of folders and pictures, real size, removal), the five letter
// styles of the board and the three colour switches. It is opened modeless
// from the game window, changes the shared settings at once, repaints the
// game window every 100 ms and writes the settings file only through
// "Guardar y cerrar".
//
// The class is split by concern: frmDiseno.cpp (the window, its load, close
// and mouse-over highlights), frmDiseno_styles.cpp (styles, switches and the
// timer), frmDiseno_picture.cpp (address bar, lists, picture, real size, save).

#include <array>

#include <QPixmap>

#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/form.h"
#include "platform/timer.h"

// frmDiseño::instance() gives the window loaded; frmDiseño::object() without loading it.
class frmDiseño : public Form, public SingleWindow<frmDiseño> {
    friend struct SingleWindow<frmDiseño>;

public:

    // ---- letter styles and colour switches (frmDiseno_styles.cpp) -----------
    Shape* shpBar = nullptr;
    ComboBox* Estilo = nullptr;           // rows 0..4: styles 0, 1, 4, 2, 3
    Shape* shpMarco2 = nullptr;
    std::array<::Label*, 7> Label{};        // sample cells Label1..Label6 as Label[1]..[6]
    std::array<::Line*, 7> Line{};          // their underlines Line1..Line6 as Line[1]..[6]
    Shape* shpMarco3 = nullptr;
    CheckBox* cmdOpaco = nullptr;         // "SOMBRAS OPACAS"
    CheckBox* cmdLetter = nullptr;        // "LETRAS BLANCAS"
    CheckBox* cmdWhite = nullptr;         // "LINEAS BLANCAS"
    Timer* tmrStyle = nullptr;            // 100 ms

    // ---- background picture, loading and saving (frmDiseno_picture.cpp) -----
    Shape* shpWeb = nullptr;
    TextBox* txtDireccion = nullptr;      // the address bar
    Shape* Shape6 = nullptr;
    Image* cmdGo = nullptr;               // go / refresh
    Image* imgGo = nullptr;               // the go picture, hidden
    Image* imgAct = nullptr;              // the refresh picture, hidden
    DirList* Dir1 = nullptr;
    FileList* File1 = nullptr;            // "*.jpg;*.gif;*.bmp"
    CheckBox* cmdSize = nullptr;          // "Tamaño Real"
    ::Label* cmdNormal = nullptr;         // "Quitar imágen"
    CommandButton* cmdOk = nullptr;       // "Guardar y cerrar"
    Image* Image1 = nullptr;              // preview of the background picture

    // The window's own background: a picture at its own size from the
    // top-left corner, behind every control.
    const StdPicture& Picture() const;
    void SetPicture(const StdPicture& p);

    // Whether the address button is in its go state (else refresh).
    bool DireccionIr() const { return ir_; }

    // Event handlers (also run by code, as the toolkit would).
    void Estilo_Click();
    void cmdOpaco_Click();
    void cmdLetter_Click();
    void cmdWhite_Click();
    void tmrStyle_Timer();
    void txtDireccion_Change();
    void txtDireccion_DblClick();
    void txtDireccion_KeyPress(int& keyAscii);
    void cmdGo_MouseDown();
    void cmdGo_Click();
    void Dir1_Change();
    void File1_Click();
    void cmdNormal_MouseDown();
    void cmdNormal_MouseUp();
    void cmdNormal_Click();
    void cmdSize_Click();
    void cmdOk_Click();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmDiseño();
    void designStyles();
    void designPicture();
    void wireHover();

    // The style methods, in the order of the list's rows.
    void Option0();
    void Option1();
    void Option4();
    void Option2();
    void Option3();
    void Tinta(int estilo, const QColor& tinta); // Option1 and Option4

    // Mouse-over highlights of "Guardar y cerrar" and "Quitar imágen".
    void okAzul();
    void quitarTransparente();

    void estadoIr();        // go picture and tool tip
    void estadoActualizar();// refresh picture and tool tip

    ::Image* fondo_ = nullptr;  // the window's own background picture
    bool ir_ = false;           // the address button's state
    bool cargada_ = false;      // the load has filled the address bar
};

// Closes the design window, when it is open, on the game window's way out:
// sets SalidaPorMenu first, so that its close leaves the focus alone.
void CerrarDiseno();
