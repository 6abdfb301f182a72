#pragma once
// Helpers for the game window tests: the window open as the menu window
// leaves it, games started as the phrase windows' OK starts them, and
// characters played as the keyboard plays them.

#include <QString>

class frmPellorin;

namespace playfixture {

// Sets the game mode as the menu window does (after the splash window's
// default names): 1 is a solo game, 2 to 9 players take turns.
void setPlayers(int count);

// Loads and shows the game window, its game values reset as its load leaves them.
frmPellorin& openWindow();

// Starts a game as the OK of a phrase window does: stores the phrase values,
// sets the game button, the status caption, the theme caption and "Nuevo
// juego", lays the phrase out and gives the game window back its input.
void startGame(const QString& frase, const QString& tema = QStringLiteral("PRUEBA"));

// Plays one character: a click on its on-screen key while that key is shown
// and wired, otherwise the character typed during a game (as the keyboard's
// handler does: LetraActual, then BotonIntro, only while a game runs).
void play(const QString& ch);
void playAll(const QString& chars);

// Index of the on-screen key that bears the character (0 for none).
int keyOf(const QString& ch);

} // namespace playfixture
