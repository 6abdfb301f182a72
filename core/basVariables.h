#pragma once
// The program-wide game state. Every window and shared routine reads and
// writes these values directly through `Var`. Each starts at its type's zero,
// which is what "unset" means throughout the game: 0, empty text, false.

#include "core/variante.h"

#include <QString>
#include <array>

struct basVariables {
    // Points
    long Puntos = 0;
    long PuntosMostrados = 0;
    bool PuntosOtorgados = false;

    // Playing order (index 0 unused: players are 1..9)
    std::array<QString, 10> NombreJugador{};
    int JugadorTurno = 0;
    int JugadoresEnJuego = 0;
    int JugadoresElegidos = 0;
    int JugadoresSinEscritor = 0;
    bool VariosJugadores = false;

    // Current phrase
    QString FraseSecreta;
    int FraseLetras = 0;
    QString TemaTexto;
    int FraseIndice = 0;
    int FraseIndiceAnterior = 0;
    bool TemaOculto = false;
    bool ModoAlAzar = false;
    QString TemaBanco;
    QString TemaBancoAnterior;
    bool ParticiparMarcado = false;

    // State of a game on the game window
    QString LetraActual;
    bool JuegoTerminado = false;
    int SonidoPendiente = 0;
    long AlturaInicio = 0;

    // In-memory settings, one per line of the settings file
    QString ConfFondoJuego;        // 1
    QString ConfCarpetaFondo;      // 2
    Variante ConfEstiloDiseno;     // 3 (0..4; the settings window stores its box's text)
    bool ConfLetraOpaca = false;   // 4
    bool ConfLetraBlanca = false;  // 5
    bool ConfLineaBlanca = false;  // 6
    bool ConfTamanoReal = false;   // 7
    bool ConfSonidos = false;      // 8
    bool ConfFraseAutomatica = false; // 9
    bool ConfAnimacion = false;    // 10
    Variante ConfNumeroTema;       // 11 (0..24; a number or the text of one)
    bool ConfSistemaPuntos = false; // 12
    bool ConfSupervivencia = false; // 13
    int ConfContratiempo = 0;      // 14 (0 off, 1 normal, 2 hard)
    QString ConfNombreUsuario;     // 15
    bool ConfOcultarMenus = false; // 16

    // Line texts of lines 3..14 (indices 0..2 unused) and of line 16
    std::array<QString, 15> ConfLinea{};
    QString ConfLinea16;

    // Window flags
    int SeccionOpciones = 0;
    bool SalidaPorMenu = false;

    // Word bank (theme names 1..24, index 0 unused; phrase slots 0..19)
    std::array<QString, 25> NombreTema{};
    std::array<QString, 20> FraseTema{};
    int DobleFrases = 0;
    int DobleTemas = 0;
    int TotalTemas = 0;
};

inline basVariables Var;
