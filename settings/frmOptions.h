#pragma once
// The settings window: four sections in a list on the left. "PERSONAL",
// "VISUAL" and "FUNCIONAL" show the settings as switches and boxes; "LIBRE"
// is a free editor of the settings file's lines. Its load reads the settings
// file itself; its save label writes it (through ConfSave, or verbatim from
// the free editor) and closes the window. Its unload enables the menu window.

#include <QPixmap>
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

class frmOptions : public Form, public SingleWindow<frmOptions> {
    friend struct SingleWindow<frmOptions>;

public:
    // ---- window, sections and save label (frmOptions.cpp) ------------------
    ListBox* lstOptions = nullptr;            // "PERSONAL", "VISUAL", "FUNCIONAL", "LIBRE"
    Frame* Frame1 = nullptr;                  // one frame per section
    Frame* Frame2 = nullptr;
    Frame* Frame3 = nullptr;
    Frame* Frame4 = nullptr;
    Label* lblSave = nullptr;                 // "Guardar y cerrar   "
    Label* lblG1 = nullptr;                   // row markers of Frame1..Frame3
    Label* lblG2 = nullptr;
    Label* lblG3 = nullptr;

    // ---- rows of the sections (frmOptions_rows.cpp) ------------------------
    std::array<Label*, 14> lblOpts{};         // row labels
    std::array<Image*, 11> imgChk{};          // the switches
    std::array<TextBox*, 3> txtChk{};         // style, theme and name boxes
    Image* imgCheck0 = nullptr;               // off picture (hidden holder)
    Image* imgCheck1 = nullptr;               // on picture (hidden holder)
    ListBox* List2 = nullptr;                 // free editor: line names
    ListBox* List1 = nullptr;                 // free editor: line values
    TextBox* txtChange = nullptr;             // free editor: value of the current row

    // The row of List1 that txtChange edits, from 0.
    int FilaActual = 0;

    // The normal save (switches and boxes through ConfSave) and the free
    // editor's save (List1's rows verbatim); each unloads the window.
    void AltSave1();
    void AltSave2();

    // Events a user raises, also reachable from code.
    void lstOptions_Click();
    void lblSave_Click();
    void imgChk_Click(int index);

    // Whether a switch shows the on picture.
    bool Marcado(int index) const;

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

private:
    frmOptions();

    // frmOptions.cpp
    QColor colorReposo() const;   // the save label's rest colour
    void reposoGuardar();         // gives the save label its rest colour

    // frmOptions_rows.cpp
    void designRows();
    void wireRows();
    void marcar(int index, bool on);
    // Puts text into the style or theme box; the box checks run even when
    // the text stays the same.
    void ponerTexto(int box, const QString& text);
    void revisarCajas();          // the Change of txtChk(0) and txtChk(1)
    void moverMarca(Label* marker, int top);
    void filaPulsada(ListBox* clicked, ListBox* twin);
    void txtChange_Change();

    bool intercambio_ = false;    // a click in a free-editor list is being answered
};
