// Reading the settings file when the game window loads: the file's lines go
// through the hidden list List1 into the line texts, and ConfLoad turns them
// into the in-memory settings.

#include "core/frmPellorin.h"

#include <QFile>
#include <QFileInfo>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/settingsfile.h"

namespace {

// The highest theme number taken from the file: every theme of the bank, so a
// theme chosen in one run comes back in the next.
constexpr double kTemaMaximo = 24;

} // namespace

frmPellorin::LecturaConf frmPellorin::LeerConfiguracion()
{
    // 1. Open the file; one that cannot be opened means there is none.
    QFile f(ConfRuta());
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly))
        return LecturaConf::SinArchivo;

    // 2-3. Every line, in file order, into the list.
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return LecturaConf::Fallida;
    f.close();
    for (const QString& linea : ConfDividirLineas(bytes))
        List1->AddItem(linea);

    // 4. Take the values by position; lines beyond the end read as empty.
    Var.ConfFondoJuego = List1->List(0);
    Var.ConfCarpetaFondo = List1->List(1);
    for (int n = 3; n <= 14; ++n)
        Var.ConfLinea[n] = List1->List(n - 1);
    Var.ConfNombreUsuario = List1->List(14);
    Var.ConfLinea16 = List1->List(15);

    // 5.
    ConfLoad();
    return LecturaConf::Leida;
}

void frmPellorin::ConfLoad()
{
    const QString uno = QStringLiteral("1");

    // Letter style: always replaced.
    const QString& estilo = Var.ConfLinea[3];
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        if (estilo == QString::number(s))
            n = s;
    Var.ConfEstiloDiseno = n;

    // Switches: a read only ever switches a setting on.
    if (Var.ConfLinea[4] == uno) Var.ConfLetraOpaca = true;
    if (Var.ConfLinea[5] == uno) Var.ConfLetraBlanca = true;
    if (Var.ConfLinea[6] == uno) Var.ConfLineaBlanca = true;
    if (Var.ConfLinea[7] == uno) Var.ConfTamanoReal = true;
    if (Var.ConfLinea[8] == uno) Var.ConfSonidos = true;
    if (Var.ConfLinea[9] == uno) Var.ConfFraseAutomatica = true;
    if (Var.ConfLinea[10] == uno) Var.ConfAnimacion = true;
    if (Var.ConfLinea[12] == uno) Var.ConfSistemaPuntos = true;
    if (Var.ConfLinea[13] == uno) Var.ConfSupervivencia = true;

    // Time mode: only 1 or 2 are taken.
    if (Var.ConfLinea[14] == uno)
        Var.ConfContratiempo = 1;
    else if (Var.ConfLinea[14] == QStringLiteral("2"))
        Var.ConfContratiempo = 2;

    // Player bar (an empty solo name becomes "JUGADOR 1").
    JugadorActual();

    // Menu bar.
    if (Var.ConfLinea16 == uno)
        Var.ConfOcultarMenus = true;

    // Theme number, within the bank's themes; anything else keeps the old one.
    const double tema = ConfValorNumerico(Var.ConfLinea[11]);
    if (tema >= 0 && tema <= kTemaMaximo)
        Var.ConfNumeroTema = tema;
}
