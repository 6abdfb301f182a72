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

// The bytes that ConfSave writes for the given 16 line texts.
QByteArray ConfContenido(const QStringList& dieciseisLineas);
