#include "play_fixture.h"

#include <QTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

namespace playfixture {

void setPlayers(int count)
{
    for (int i = 1; i <= 9; ++i)
        Var.NombreJugador[i] = QStringLiteral("JUGADOR %1").arg(i);
    Var.VariosJugadores = count > 1;
    Var.JugadoresElegidos = count;
    Var.JugadoresEnJuego = count;
    Var.JugadoresSinEscritor = count - 1;
    Var.JugadorTurno = 1;
}

frmPellorin& openWindow()
{
    // With no settings file the load switches the sounds on and writes the
    // file; the tests keep the sounds as they set them, and no file.
    const bool sonidos = Var.ConfSonidos;
    Var.ConfSonidos = true;
    frmPellorin& f = frmPellorin::instance();
    Var.ConfSonidos = sonidos;
    f.BotonNuevo();
    JugadorActual();
    f.Show();
    return f;
}

void startGame(const QString& frase, const QString& tema)
{
    frmPellorin& f = frmPellorin::instance();
    Var.FraseSecreta = frase.toUpper();
    Var.FraseLetras = int(frase.size() - frase.count(QLatin1Char(' ')));
    Var.TemaTexto = tema;
    f.cmdGame->SetCaption(QStringLiteral("NUEVO JUEGO"));
    f.lblGame->SetCaption(QStringLiteral("JUGANDO..."));
    f.lblTheme->SetCaption(Var.TemaTexto);
    f.mnuMenuNew->SetEnabled(true);
    FraseTablero();
    f.SetEnabled(true);
    if (CanTakeFocus(&f))
        f.setFocus();
}

int keyOf(const QString& ch)
{
    // Found by its caption, as a person finds it.
    frmPellorin& f = frmPellorin::object();
    for (int i = 1; i <= 37; ++i)
        if (f.cmd[i] && f.cmd[i]->Caption() == ch)
            return i;
    return 0;
}

void play(const QString& ch)
{
    frmPellorin& f = frmPellorin::instance();
    const int k = keyOf(ch);
    if (k && f.cmd[k]->Visible() && f.cmd[k]->onClick) {
        f.cmd[k]->onClick();
        return;
    }
    if (!Var.JuegoTerminado && Var.FraseLetras != 0) {
        Var.LetraActual = ch;
        f.BotonIntro();
    }
}

void playAll(const QString& chars)
{
    for (QChar c : chars)
        play(QString(c));
}

} // namespace playfixture
