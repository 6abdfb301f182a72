#pragma once
// Helpers for the tests of the settings window: opening it on a given
// settings file, and clicks and typing on its switches, boxes and lists.

#include <QString>
#include <QStringList>

class frmOptions;
class ListBox;
class TextBox;

namespace optest {

// Sixteen settings lines that switch nothing on, to edit for a case:
// lines 1 and 2 a picture and its folder, style "0", theme "5", name "ANA".
QStringList lineasBase();

// Writes the file from these lines (CR LF, Windows-1252), or none at all
// when `lines` is null, then opens the settings window shown.
frmOptions& abrir(const QStringList& lines);
frmOptions& abrirSinArchivo();

// The ticks of switches 0 to 10 as a string of "0" and "1".
QString marcas(const frmOptions& w);

// Clicks a row of a list as the mouse does.
void clicFila(ListBox* list, int row);

// Empties a box as a user would (selects all, deletes) and types the text.
void escribir(TextBox* box, const QString& text);

} // namespace optest
