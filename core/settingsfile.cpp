/*
 * Turns the settings in memory into the bytes of the settings file and gives readers the tools for
 * the way back. ConfSave fills the line texts from Var, ConfContenido encodes them and
 * ConfEscribir puts them on disk. When reading, ConfDividirLineas splits the bytes and ConfLoad
 * uses ConfValorNumerico for the theme number. Values are known only by their line position, so
 * writer and reader must keep the same order.
 */
#include "core/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "platform/keys.h"
#include "platform/msgbox.h"

namespace {

// ConfLoad takes exactly "1" as on. A "0" does not switch a setting off there; it leaves the value
// in memory as it is.
QString Interruptor(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QStringList ConfDividirLineas(const QByteArray& bytes)
{
    const QString texto = keys::fromCp1252(bytes);
    QStringList lineas;
    QString actual;
    bool abierta = false; // characters seen since the last line end
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty
            // line.
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lineas.append(actual);
            actual.clear();
            abierta = false;
        } else {
            actual.append(c);
            abierta = true;
        }
    }
    // Text after the last line end still makes a line, but a final line end does not add an empty
    // one: "a CR LF b" gives two lines, "a CR LF" gives one.
    if (abierta)
        lineas.append(actual);
    return lineas;
}

QByteArray ConfContenido(const QStringList& lineas)
{
    QByteArray out;
    for (const QString& l : lineas) {
        out += keys::toCp1252(l);
        out += "\r\n";
    }
    return out;
}

bool ConfEscribir(const QByteArray& contenido)
{
    // Creates the folder on the first save; one that already exists counts as success.
    if (!QDir().mkpath(QFileInfo(ConfRuta()).absolutePath()))
        return false;
    // Unbuffered, so that a short write (a full disk, a size limit) shows
    // here instead of being lost inside the buffer's flush at commit.
    QSaveFile f(ConfRuta());
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 hecho = 0;
    while (ok && hecho < contenido.size()) {
        const qint64 n = f.write(contenido.constData() + hecho, contenido.size() - hecho);
        // A write may take only part of the bytes, so the loop goes on from hecho. A result of 0
        // counts as failure, or the loop could run forever.
        if (n <= 0)
            ok = false;
        else
            hecho += n;
    }
    // Without the commit QSaveFile drops its temporary file and the old settings stay in place.
    return ok && f.commit();
}

double ConfValorNumerico(const QString& texto)
{
    QString s;
    // Blanks go wherever they stand, so "1 2" reads as 12.
    for (QChar c : texto)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s.append(c);
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digit = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype mantissaStart = i;
    while (digit(i))
        ++i;
    if (i < n && s[i] == u'.') {
        ++i;
        while (digit(i))
            ++i;
    }
    // A sign alone or a lone point has no digits and gives 0, while ".5" and "5." are accepted.
    // For the theme number this means that unreadable text selects theme 0.
    if (i == mantissaStart || (i == mantissaStart + 1 && s[mantissaStart] == u'.'))
        return 0;
    qsizetype end = i;
    if (i < n && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        qsizetype k = i + 1;
        if (k < n && (s[k] == u'+' || s[k] == u'-'))
            ++k;
        // The exponent counts only if it has digits: "3E+" reads as 3, "3E2" as 300.
        if (digit(k)) {
            while (digit(k))
                ++k;
            end = k;
        }
    }
    QString numero = s.left(end);
    numero.replace(u'D', u'E').replace(u'd', u'e');
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // A number too large for a double is infinite, with its sign, so that it
    // lies beyond every bound; one too small is 0.
    if (!ok && std::isinf(v))
        return v;
    return ok ? v : 0;
}

void ConfSave()
{
    // 1-3. Rebuild the line texts from the in-memory settings.
    Var.ConfLinea[3] = Var.ConfEstiloDiseno.toText();
    Var.ConfLinea[11] = Var.ConfNumeroTema.toText();
    Var.ConfLinea[4] = Interruptor(Var.ConfLetraOpaca);
    Var.ConfLinea[5] = Interruptor(Var.ConfLetraBlanca);
    Var.ConfLinea[6] = Interruptor(Var.ConfLineaBlanca);
    Var.ConfLinea[7] = Interruptor(Var.ConfTamanoReal);
    Var.ConfLinea[8] = Interruptor(Var.ConfSonidos);
    Var.ConfLinea[9] = Interruptor(Var.ConfFraseAutomatica);
    Var.ConfLinea[10] = Interruptor(Var.ConfAnimacion);
    Var.ConfLinea[12] = Interruptor(Var.ConfSistemaPuntos);
    Var.ConfLinea[13] = Interruptor(Var.ConfSupervivencia);
    Var.ConfLinea[14] = Var.ConfContratiempo == 1   ? QStringLiteral("1")
                        : Var.ConfContratiempo == 2 ? QStringLiteral("2")
                                                    : QStringLiteral("0");
    Var.ConfLinea16 = Interruptor(Var.ConfOcultarMenus);

    // 4. Write the 16 lines.
    QStringList lineas{Var.ConfFondoJuego, Var.ConfCarpetaFondo};
    // Two texts, these twelve and two more make the 16 lines. Line n lands at list index n - 1,
    // where LeerConfiguracion looks for it.
    for (int n = 3; n <= 14; ++n)
        lineas.append(Var.ConfLinea[n]);
    lineas.append(Var.ConfNombreUsuario);
    lineas.append(Var.ConfLinea16);
    const QByteArray contenido = ConfContenido(lineas);

    if (!ConfEscribir(contenido))
        MsgBox(QStringLiteral("No se pudo guardar, intente más tarde."), vbOKOnly | vbInformation);
}
