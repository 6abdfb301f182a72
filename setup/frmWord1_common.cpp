/*
 * Changes the phrase and theme state in Var and passes it on to labels and menus of the game
 * window. The theme is held both as a number and as the flag TemaOculto, with 0 for hidden.
 * PasoTema may land on 0 without setting the flag, and BotonTema then brings the two into line.
 */
#include "setup/frmWord1_common.h"

#include <QFontMetrics>

#include "core/basVariables.h"
#include "core/basWords.h"
#include "core/frmPellorin.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace frase {

void BotonTema(Label* lblTheme)
{
    BancoTemas();
    // The flag wins over the number: a theme drawn by SortearTema while the flag is set goes back
    // to 0 here.
    if (Var.TemaOculto)
        Var.ConfNumeroTema = 0;
    if (Var.ConfNumeroTema.equals(0)) {
        lblTheme->SetCaption(QStringLiteral("????"));
        Var.TemaOculto = true;
        return;
    }
    for (int n = 1; n <= 24; ++n)
        if (Var.ConfNumeroTema.equals(n))
            lblTheme->SetCaption(Var.NombreTema[n]);
}

void PasoTema(int delta)
{
    if (Var.TemaOculto) {
        Var.ConfNumeroTema = delta > 0 ? 1 : Var.TotalTemas;
        Var.TemaOculto = false;
        return;
    }
    // With TotalTemas at 24, a step on from 24 gives 25 and becomes 0, and a step back from 0
    // gives -1 and becomes 24.
    double n = Var.ConfNumeroTema.toNumber() + delta;
    if (delta > 0 && n == Var.TotalTemas + 1)
        n = 0;
    if (delta < 0 && n == -1)
        n = Var.TotalTemas;
    Var.ConfNumeroTema = n;
}

void SortearTema(int enCero)
{
    rnd::Randomize();
    // The cast drops the fraction: with DobleTemas at 48, a draw of 0.5 gives 12 and one of 0.03
    // gives 0.
    int tema = static_cast<int>(rnd::Rnd() * Var.DobleTemas / 2);
    if (tema == 0)
        tema = enCero;
    Var.ConfNumeroTema = tema;
}

void SortearIndice()
{
    // Needs at least two possible indices, so DobleFrases above 2; with one, the loop might never
    // end.
    do {
        rnd::Randomize();
        Var.FraseIndice = static_cast<int>(rnd::Rnd() * Var.DobleFrases / 2);
    } while (Var.FraseIndice == Var.FraseIndiceAnterior);
}

void MarcarJuegoEnCurso()
{
    frmPellorin& g = frmPellorin::instance();
    g.cmdGame->SetCaption(QStringLiteral("NUEVO JUEGO"));
    g.lblGame->SetCaption(QStringLiteral("JUGANDO..."));
    g.mnuMenuNew->SetEnabled(true);
}

void MostrarTemaEnJuego()
{
    frmPellorin& g = frmPellorin::instance();
    g.lblTheme->SetCaption(Var.TemaTexto);
}

void ReglaMismoTema()
{
    Var.TemaBanco = Var.TemaTexto;
    // For themes A, B, B the third call finds a match. Nothing here turns the automatic phrase off
    // again.
    if (Var.TemaBancoAnterior == Var.TemaBanco) {
        Var.ConfFraseAutomatica = true;
        frmPellorin& g = frmPellorin::instance();
        if (g.mnuMenuAuto)
            g.mnuMenuAuto->SetChecked(true);
    } else {
        Var.TemaBancoAnterior = Var.TemaBanco;
    }
}

void DevolverJuego()
{
    frmPellorin& g = frmPellorin::instance();
    g.SetEnabled(true);
    g.Activate();
}

void AjustarAlTexto(Label* l)
{
    const QFontMetrics fm(l->font());
    l->Move(l->Left(), l->Top(), twips::fromPx(fm.horizontalAdvance(l->Caption()) + 2), twips::fromPx(fm.height()));
}

QString Mayusculas(const QString& s)
{
    QString r = s;
    // Converting in place keeps the length, whereas QString::toUpper would turn "ß" into "SS".
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

} // namespace frase
