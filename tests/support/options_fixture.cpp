/*
 * Opens the settings window, drives its lists and boxes with simulated mouse and key events, and
 * reads its switches back as text. abrir() writes the file before asking for the window, so the
 * lines are in place when it loads.
 */
#include "options_fixture.h"

#include <QApplication>
#include <QTest>

#include "settings/frmOptions.h"
#include "support/settings_fixture.h"

namespace optest {

QStringList lineasBase()
{
    return {QStringLiteral("/home/ana/fondo.jpg"), QStringLiteral("/home/ana"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ANA"),
            QStringLiteral("0")};
}

frmOptions& abrir(const QStringList& lines)
{
    conftest::writeFile(conftest::crlf(lines));
    frmOptions& w = frmOptions::instance();
    w.Show();
    return w;
}

// Leaves the disk alone: a file from an earlier step stays, so a test that wants none must start
// without one.
frmOptions& abrirSinArchivo()
{
    frmOptions& w = frmOptions::instance();
    w.Show();
    return w;
}

QString marcas(const frmOptions& w)
{
    // A character's position is its switch number: only switch 2 ticked gives "00100000000".
    QString s;
    for (int i = 0; i <= 10; ++i)
        s += w.Marcado(i) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void clicFila(ListBox* list, int row)
{
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void escribir(TextBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Each character is sent as one Latin-1 byte, so the text must stay within that set.
    for (QChar c : text)
        QTest::keyClick(box, c.toLatin1());
}

} // namespace optest
