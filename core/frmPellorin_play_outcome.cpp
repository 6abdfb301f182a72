// The end of a game: the win, the gallows figure and the loss, the points.

#include <cmath>
#include <exception>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/msgbox.h"

namespace {
// To the nearest whole number, a half going to the even neighbour.
long roundHalfEven(double x)
{
    // Flooring first keeps the fraction between 0 and 1 for negative values too. The fmod test
    // then moves an exact half up only from an odd floor: 2.5 stays at 2, while 3.5 becomes 4.
    double r = std::floor(x);
    const double frac = x - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return long(r);
}

// Points count only in a solo game. Form_Load uses the same condition to decide whether the points
// box is shown, so the two must stay in step.
bool pointsGame()
{
    return Var.ConfSistemaPuntos && !Var.VariosJugadores;
}

// The theme bar and the points box take one colour at the end of a game.
void paintThemeBar(frmPellorin& f, const QColor& c)
{
    f.txtTheme->SetBackColor(c);
    f.shpTheme->SetFillColor(c);
    f.lblTheme->SetBackColor(c);
    f.lblScore->SetBackColor(c);
}

// When the end of a game could not be completed, the player gets a gift of
// points instead of the points of the game.
void pointsGift(frmPellorin& f, long gift)
{
    if (!pointsGame())
        return;
    MsgBox(QStringLiteral("Hubo un problema en el cálculo de puntos, como disculpa recibe %1 puntos de regalo. "
                          "Disculpa las molestias.")
               .arg(gift),
           vbOKOnly | vbInformation);
    // The shown value starts from the old total, so tmrScore_Timer counts the whole gift up on
    // screen: with 1000 points and a gift of 3000 it runs from 1000 to 4000.
    Var.PuntosMostrados = Var.Puntos;
    f.SetCaption(QStringLiteral("PELLORIN (+%1 de regalo)").arg(gift));
    Var.Puntos += gift;
    f.tmrScore->SetEnabled(true);
}
} // namespace

// Passes the turn, then ends the game as won if the whole phrase is uncovered. The turn moves on
// before the check, so a call that finds letters still hidden changes the player and nothing else.
void frmPellorin::BotonWin()
{
    try {
        lblPlayer1_Click();
        if (LetrasDescubiertas != Var.FraseLetras)
            return;
        lblGame->SetCaption(QStringLiteral("¡SALVADO!"));
        Var.JuegoTerminado = true;
        // The number waits here until the tick of tmrSound plays Sonido[5] and sets it back to 0.
        Var.SonidoPendiente = 5;
        if (Var.ConfSonidos)
            tmrSound->SetEnabled(true);
        tmrOver->SetEnabled(false);
        lblTime->SetVisible(false);
        lblGame->SetForeColor(RGB(0, 192, 0));
        prt7->SetCaption(QStringLiteral("- -"));
        prt9->SetVisible(false);
        Line4->SetVisible(false);
        Line5->SetVisible(false);
        Line6->SetVisible(false);
        tmrStrike->SetEnabled(false);
        LuzVerde();
        paintThemeBar(*this, RGB(0, 192, 0));
        // Focus comes before the points. If it throws, Puntos and BonoPendiente are still
        // untouched, so the gift replaces the win's points and is not added to them.
        cmdGame->SetFocus();

        if (pointsGame()) {
            Var.PuntosMostrados = Var.Puntos;
            // Each error enlarges the divisor: 12 letters with no error give 1200 points, with 3
            // errors 1200 / 4 = 300. The 100.0 keeps the division from dropping the fraction
            // before rounding.
            long p = roundHalfEven(100.0 * LetrasDescubiertas / (Errores + 1));
            if (BonoPendiente) {
                // The bonus adds half and is used up by this win: 300 becomes 450, and 35 becomes
                // 52.5, which rounds to the even 52.
                p = roundHalfEven(p + p / 2.0);
                BonoPendiente = false;
            }
            SetCaption(QStringLiteral("PELLORIN (+%1)").arg(p));
            Var.Puntos += p;
            tmrScore->SetEnabled(true);
        }
    } catch (const std::exception&) {
        // A step that fails (in practice the focus step, which throws
        // FocusError while the game window is hidden or disabled) skips the rest.
        pointsGift(*this, 3000);
    }
}

// Redraws the figure from Errores and, from the eighth error on, ends the game as lost. The tests
// are cumulative, so one call shows every part due so far, even if Errores rose by more than one.
void frmPellorin::BotonMuerto()
{
    try {
        if (Errores >= 1) {
            prt1->SetVisible(true);
            prt7->SetVisible(true);
            LnSoga2->SetVisible(true);
        }
        if (Errores >= 2) prt2->SetVisible(true);
        if (Errores >= 3) prt3->SetVisible(true);
        if (Errores >= 4) prt4->SetVisible(true);
        if (Errores >= 5) prt5->SetVisible(true);
        if (Errores >= 6) prt6->SetVisible(true);
        if (Errores >= 7) {
            prt7->SetCaption(QStringLiteral("o o"));
            prt9->SetVisible(true);
            Line4->SetVisible(true);
            Line5->SetVisible(true);
            Line6->SetVisible(true);
        }
        // Up to seven errors only the figure changes; everything below belongs to the loss.
        if (Errores < 8)
            return;

        prt8->SetVisible(false);
        tmrOver->SetEnabled(false);
        lblTime->SetVisible(false);
        lblGame->SetCaption(QStringLiteral("¡MUERTO!"));
        Var.JuegoTerminado = true;
        PosturaCaida();
        // Must follow the block for seven errors, which has just set the open eyes and shown prt9
        // and the three lines in this same call.
        prt7->SetCaption(QStringLiteral("x x"));
        prt9->SetVisible(false);
        Line4->SetVisible(false);
        Line5->SetVisible(false);
        Line6->SetVisible(false);
        tmrStrike->SetEnabled(false);
        LuzRoja();
        paintThemeBar(*this, RGB(255, 0, 0));
        lblGame->SetForeColor(RGB(255, 0, 0));
        lblRe1->SetVisible(true);
        lblRe2->SetVisible(true);
        cmdGame->SetFocus();

        if (pointsGame()) {
            Var.PuntosMostrados = Var.Puntos;
            // The loss is the share of the phrase still hidden, out of 1000: with 5 of 20 letters
            // uncovered it is 1000 - 250 = 750.
            const long p = roundHalfEven(1000.0 - 1000.0 * LetrasDescubiertas / Var.FraseLetras);
            SetCaption(QStringLiteral("PELLORIN (-%1)").arg(p));
            Var.Puntos -= p;
            // The total stops at 0, but the caption keeps the full loss: 300 points less 750 shows
            // -750 and leaves 0.
            if (Var.Puntos <= 0)
                Var.Puntos = 0;
            tmrScore->SetEnabled(true);
        }
    } catch (const std::exception&) {
        pointsGift(*this, 1500);
    }
}

void frmPellorin::PosturaDePie()
{
    LnSoga2->SetPoints(1740, 2040, 1860, 2040);
    prt1->SetTop(1440);
    prt2->SetPoints(1800, 2040, 1800, 2880);
    prt3->SetPoints(1800, 2040, 1560, 3000);
    prt4->SetPoints(1800, 2040, 2040, 3000);
    prt5->SetPoints(1800, 2760, 1680, 3960);
    prt6->SetPoints(1800, 2760, 1920, 3960);
    prt7->SetTop(1560);
}

// The hanging pose: the figure sits 120 lower than in PosturaDePie, the eyes 180 lower, and the
// arm ends move 120 inwards. A change to one pose needs the matching change in the other.
void frmPellorin::PosturaCaida()
{
    LnSoga2->SetPoints(1740, 2160, 1860, 2160);
    prt1->SetTop(1560);
    prt2->SetPoints(1800, 2160, 1800, 3000);
    prt3->SetPoints(1800, 2160, 1680, 3120);
    prt4->SetPoints(1800, 2160, 1920, 3120);
    prt5->SetPoints(1800, 2880, 1680, 4080);
    prt6->SetPoints(1800, 2880, 1920, 4080);
    prt7->SetTop(1740);
}

// Moves the shown points one step per tick towards Var.Puntos, up or down. A win of 300 takes 300
// ticks, and one more tick finds both equal, gives back the new game controls and stops the timer.
void frmPellorin::tmrScore_Timer()
{
    if (Var.PuntosMostrados == Var.Puntos) {
        mnuMenuNew->SetEnabled(true);
        cmdGame->SetEnabled(true);
        // Skipped while another window keeps the game window disabled.
        if (CanTakeFocus(cmdGame))
            cmdGame->SetFocus();
        tmrScore->SetEnabled(false);
    } else {
        // A new game stays blocked while the count runs, so its points cannot change halfway
        // through.
        mnuMenuNew->SetEnabled(false);
        cmdGame->SetEnabled(false);
        Var.PuntosMostrados += Var.PuntosMostrados > Var.Puntos ? -1 : 1;
        lblScore->SetCaption(QString::number(Var.PuntosMostrados));
    }
    // In survival mode the score turns red as soon as the shown value, not the final one, is down
    // to 500.
    lblScore->SetForeColor(Var.ConfSupervivencia && Var.PuntosMostrados <= 500 ? RGB(192, 0, 0)
                                                                                 : RGB(255, 255, 255));
}

// Both values go to 0 together; otherwise a running tmrScore would count the old points down one
// by one.
void frmPellorin::mnuScore_Click()
{
    lblScore->SetCaption(QStringLiteral("0"));
    Var.Puntos = 0;
    Var.PuntosMostrados = 0;
}
