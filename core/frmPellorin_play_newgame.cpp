// From one game to the next: the game button, the new-game reset, the time
// limit and the animated status caption.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/msgbox.h"

// Resets colours, the answer box and the counters, but not the letter cells or strike captions,
// which mnuMenuNew_Click clears before calling it.
void frmPellorin::BotonNuevo()
{
    SetCaption(QStringLiteral("PELLORIN"));
    Frame1->SetBackColor(RGB(30, 30, 30));
    frmeNumbers->SetBackColor(RGB(30, 30, 30));
    for (int n = 1; n <= 8; ++n)
        lblStrike[n]->SetBackColor(RGB(0, 80, 230));
    lblPlayer1->SetBackColor(RGB(0, 80, 230));
    lblPlayer2->SetBackColor(RGB(0, 80, 230));
    lblScore->SetBackColor(RGB(0, 80, 230));
    shpTheme->SetFillColor(RGB(0, 80, 230));
    txtTheme->SetBackColor(RGB(0, 80, 230));
    lblTheme->SetBackColor(RGB(0, 80, 230));
    lblGame->SetForeColor(RGB(0, 0, 192));
    lblTime->SetForeColor(RGB(0, 0, 192));
    frmeNumbers->SetVisible(false);
    Var.JugadoresEnJuego = Var.JugadoresElegidos;
    Var.FraseSecreta.clear();

    // The whole-phrase answer box closes.
    cmd[39]->SetCaption(QStringLiteral("Escribir"));
    frmeAnswer->SetVisible(false);
    txtWord->SetText(QString());

    Var.JuegoTerminado = false;
    LetraEncontrada = false;
    BonoPendiente = false;
    Errores = 0;
    LetrasDescubiertas = 0;
    // With no letters counted, juegoEnCurso stays false although the game is not over, so typed
    // and clicked letters are ignored until a phrase is set.
    Var.FraseLetras = 0;
    TecladoReset();
}

void frmPellorin::cmdGame_Click()
{
    if (cmdGame->Caption() == QLatin1String("JUGAR")) {
        // Only a single player in survival mode is stopped at zero points; with several players
        // the phrase window opens regardless.
        if (!Var.VariosJugadores && Var.ConfSupervivencia && Var.Puntos == 0) {
            MsgBox(QStringLiteral("Reinicia el juego para volver a jugar en este modo."), vbOKOnly | vbExclamation,
                   QStringLiteral("No puedes jugar sin puntos"));
            return;
        }
        MostrarVentanaFrase();
    } else if (cmdGame->Caption() == QLatin1String("NUEVO JUEGO")) {
        mnuMenuNew_Click();
    }
}

void frmPellorin::mnuMenuNew_Click()
{
    lblTime->SetVisible(false);
    // Stopped early so that the old countdown cannot reach zero and end the new game.
    tmrOver->SetEnabled(false);
    mnuMenuNew->SetEnabled(false);
    cmdGame->SetCaption(QStringLiteral("JUGAR"));
    for (int i = 1; i <= 42; ++i) {
        lblLetter[i]->SetVisible(false);
        // The lines must go as well, because BotonIntro treats a cell with a visible line as part
        // of the phrase.
        lnLetter[i]->SetVisible(false);
    }
    // Emptying the list of tried characters lets them be guessed again.
    txtAlfa->SetCaption(QString());
    // BotonStrike looks for the first empty caption, so clearing them makes box 1 the next to
    // fill.
    for (int n = 1; n <= 8; ++n)
        lblStrike[n]->SetCaption(QString());
    lblGame->SetCaption(QStringLiteral("NUEVO JUEGO >>>"));
    lblRe1->SetVisible(false);
    lblRe2->SetVisible(false);
    PosturaDePie();
    prt7->SetCaption(QStringLiteral("- -"));
    LnSoga2->SetVisible(false);
    Line4->SetVisible(false);
    Line5->SetVisible(false);
    Line6->SetVisible(false);
    prt1->SetVisible(false);
    prt2->SetVisible(false);
    prt3->SetVisible(false);
    prt4->SetVisible(false);
    prt5->SetVisible(false);
    prt6->SetVisible(false);
    prt7->SetVisible(false);
    prt9->SetVisible(false);
    prt8->SetVisible(true);
    BotonNuevo();
}

void frmPellorin::tmrOver_Timer()
{
    // The caption itself is the counter; there is no separate variable for the seconds left.
    lblTime->SetCaption(QString::number(lblTime->Caption().toInt() - 1));
    if (lblTime->Caption().toInt() > 10) {
        lblTime->SetForeColor(RGB(0, 0, 192));
    } else {
        lblTime->SetForeColor(RGB(255, 0, 0));
        // Sounds once: going from 11 to 10 turns the text red and plays the warning, while 9 only
        // keeps it red.
        if (lblTime->Caption() == QLatin1String("10")) {
            Var.SonidoPendiente = 1;
            if (Var.ConfSonidos)
                tmrSound->SetEnabled(true);
        }
    }
    if (lblTime->Caption() == QLatin1String("0")) {
        // A space makes a box count as filled, so a lost countdown leaves no free strike box, just
        // as eight wrong guesses would.
        for (int n = 1; n <= 8; ++n)
            if (lblStrike[n]->Caption().isEmpty())
                lblStrike[n]->SetCaption(QStringLiteral(" "));
        Var.SonidoPendiente = 3;
        if (Var.ConfSonidos)
            tmrSound->SetEnabled(true);
        tmrOver->SetEnabled(false);
        lblTime->SetVisible(false);
        // BotonMuerto takes no argument, so the error count is set to its maximum before the call.
        Errores = 8;
        BotonMuerto();
    }
}

void frmPellorin::tmrSusp_Timer()
{
    static const QString nuevo[4] = {QStringLiteral("NUEVO JUEGO"), QStringLiteral("NUEVO JUEGO >"),
                                     QStringLiteral("NUEVO JUEGO >>"), QStringLiteral("NUEVO JUEGO >>>")};
    static const QString jugando[4] = {QStringLiteral("JUGANDO"), QStringLiteral("JUGANDO."),
                                       QStringLiteral("JUGANDO.."), QStringLiteral("JUGANDO...")};
    const QString now = lblGame->Caption();
    for (const QString* forms : {nuevo, jugando}) {
        for (int k = 0; k < 4; ++k) {
            if (now == forms[k]) {
                // With animation on, the step wraps around: "JUGANDO..." is form 3, and (3 + 1) %
                // 4 = 0 gives "JUGANDO". With it off, the caption settles on the full form. A
                // caption found in neither list is left alone.
                lblGame->SetCaption(Var.ConfAnimacion ? forms[(k + 1) % 4] : forms[3]);
                return;
            }
        }
    }
}
