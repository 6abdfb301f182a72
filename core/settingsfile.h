#pragma once
// The settings file "Pellorin4.txt": 16 lines, each ended by CR LF, in
// Windows-1252. ConfSave (basExecute.h) writes it whole; these helpers give
// every reader the same view of its lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file's text split into lines: CR LF, a lone CR or a lone LF ends a
// line; a last line without an ending still counts; an empty file has none.
QStringList ConfDividirLineas(const QByteArray& bytes);

// The bytes of the file for the given line texts: each in Windows-1252 and
// ended by CR LF (ConfSave gives 16; the settings window's free editor any number).
QByteArray ConfContenido(const QStringList& lineas);

// Replaces the settings file with exactly these bytes. The old file is
// replaced only once the whole new content is written, so a failed write
// keeps it; false on any failure (nothing is shown).
bool ConfEscribir(const QByteArray& contenido);

// The numeric value of a text read as a decimal number, as far as it goes:
// blanks are skipped, then an optional sign, digits, a fraction and an
// exponent; a text that does not begin with a number counts as 0. A number
// too large for a double gives an infinity of its sign.
double ConfValorNumerico(const QString& texto);
