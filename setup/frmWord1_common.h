#pragma once
// What the two phrase windows share: the theme ring, the draw from the word
// bank, the hand-over to the game window and the same-theme rule.

#include <QString>

class Label;

namespace frase {

// Shows the current theme on a theme label: fills the theme names (which
// also writes the settings file); the hidden theme shows "????"; a theme
// number outside 0..24 leaves the caption as it is.
void BotonTema(Label* lblTheme);

// One step round the ring "????", 1, ..., 24 (delta +1 for ">", -1 for "<").
void PasoTema(int delta);

// Under the hidden theme: a random theme number 0..23 from a clock-reseeded
// draw, with 0 turned into `enCero`.
void SortearTema(int enCero);

// A phrase index 0..19 other than the previous game's, each try reseeded.
void SortearIndice();

// The game window's button, status caption and "Nuevo juego" for a started game.
void MarcarJuegoEnCurso();

// The game window's theme caption.
void MostrarTemaEnJuego();

// Two bank phrases in a row with the same theme text turn automatic phrase on.
void ReglaMismoTema();

// On closing a phrase window: the game window comes back enabled and focused.
void DevolverJuego();

// Sizes a label to its caption, its left and top kept.
void AjustarAlTexto(Label* l);

// Upper case character by character (a character whose capital is not one
// character, such as "ß", stays as it is).
QString Mayusculas(const QString& s);

} // namespace frase
