#pragma once
// Routines shared by several windows. They work on the shared state (`Var`)
// and on the single game window.

#include <QColor>
#include <QString>

// Lays the phrase onto the board, builds the answer text, queues the start
// sound and starts the keyboard opening and, in a timed solo game, the countdown.
void FraseTablero();

// Shows the 37 character keys and hides those already played.
void TecladoReset();

// Paints the 42 letter cells and underlines in the current letter style.
void EstiloLetras();

// The game window's back colour rule: light blue (110,160,255) when the white
// underlines are on, or the white letters in any style but "Sombra Negra";
// white otherwise. FondoAzulClaro tells whether the rule gives light blue.
bool FondoAzulClaro();
QColor ColorFondoVentana();

// Writes the whole settings file from the in-memory settings.
void ConfSave();

// Full path of the settings file, and an override for tests (empty: the
// user's configuration folder).
QString ConfRuta();
void ConfSetCarpeta(const QString& folder);

// Shows the current player in the player bar.
void JugadorActual();

// Moves the phrase writer to the last active place of the playing order.
void JugadorAlFinal();

// Copies three check marks of the menu bar to the pop-up menu.
void MenuChecks();
