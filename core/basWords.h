#pragma once
// The built-in word bank: 24 themes of 20 phrases each.

// Sets DobleFrases, DobleTemas and TotalTemas.
void BancoMedidas();

// Fills the 24 theme names, then writes the settings file.
void BancoTemas();

// Fills the 20 phrase slots with the phrases of theme ConfNumeroTema
// (whole numbers 1 to 24 only; anything else leaves them as they are).
void BancoFrases();
