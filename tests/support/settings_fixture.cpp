#include "settings_fixture.h"

#include <QFile>
#include <QStandardPaths>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "platform/keys.h"

void ResetConfValores()
{
    Var.ConfFondoJuego.clear();
    Var.ConfCarpetaFondo.clear();
    Var.ConfEstiloDiseno = Variante();
    Var.ConfLetraOpaca = false;
    Var.ConfLetraBlanca = false;
    Var.ConfLineaBlanca = false;
    Var.ConfTamanoReal = false;
    Var.ConfSonidos = false;
    Var.ConfFraseAutomatica = false;
    Var.ConfAnimacion = false;
    Var.ConfNumeroTema = Variante();
    Var.ConfSistemaPuntos = false;
    Var.ConfSupervivencia = false;
    Var.ConfContratiempo = 0;
    Var.ConfNombreUsuario.clear();
    Var.ConfOcultarMenus = false;
    Var.ConfLinea.fill(QString());
    Var.ConfLinea16.clear();
}

SettingsFixture::SettingsFixture()
{
    // Even a save that runs after the fixture is gone must not reach the
    // real user's file: Qt's test mode moves the configuration folder aside.
    QStandardPaths::setTestModeEnabled(true);
    ConfSetCarpeta(dir_.path());
    ResetConfValores();
    SetMsgBoxResponder([this](const MsgBoxRequest& r) {
        boxes.append(r);
        return (r.style & 0x0F) == vbYesNo ? int(vbYes) : int(vbOK);
    });
}

SettingsFixture::~SettingsFixture()
{
    SetMsgBoxResponder(nullptr);
    ConfSetCarpeta(QString());
}

QString SettingsFixture::path() const
{
    return dir_.path() + QStringLiteral("/Pellorin4.txt");
}

QByteArray SettingsFixture::bytes() const
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool SettingsFixture::exists() const
{
    return QFile::exists(path());
}

void SettingsFixture::write(const QByteArray& bytes) const
{
    QFile f(path());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void SettingsFixture::writeLines(const QStringList& lines) const
{
    QByteArray out;
    for (const QString& l : lines)
        out += keys::toCp1252(l) + "\r\n";
    write(out);
}
