// The five letter styles of the board and the window back colour that keeps
// white letters or underlines readable.

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"

namespace {

const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
const QColor kAzulTinta(0, 0, 192);
const QColor kAzulClaro(110, 160, 255);

// "Colorido": red, orange, yellow, green, blue along the cell numbers.
const QColor kColorido[5] = {
    QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0),
    QColor(0, 255, 0), QColor(0, 0, 255),
};

} // namespace

void EstiloLetras()
{
    frmPellorin& f = frmPellorin::instance();
    const Variante& estilo = Var.ConfEstiloDiseno;
    for (int i = 1; i <= 42; ++i) {
        Label* cell = f.lblLetter[i];
        Line* line = f.lnLetter[i];

        if (estilo.equals(0)) { // "Libre"
            cell->SetBackColor(kBlanco);
            cell->SetOpaque(Var.ConfLetraOpaca);
            cell->SetForeColor(Var.ConfLetraBlanca ? kBlanco : kNegro);
        }

        line->SetBorderColor(Var.ConfLineaBlanca ? kBlanco : kNegro);

        if (estilo.equals(1)) { // "Tinta Negra"
            cell->SetBackColor(kBlanco);
            cell->SetForeColor(kNegro);
            cell->SetOpaque(false);
        } else if (estilo.equals(4)) { // "Tinta Azul"
            cell->SetBackColor(kBlanco);
            cell->SetForeColor(kAzulTinta);
            cell->SetOpaque(false);
            line->SetBorderColor(kAzulTinta);
        } else if (estilo.equals(2)) { // "Colorido"
            cell->SetBackColor(kColorido[(i - 1) % 5]);
            cell->SetForeColor(kNegro);
            cell->SetOpaque(true);
        } else if (estilo.equals(3)) { // "Sombra Negra"
            cell->SetBackColor(kNegro);
            cell->SetForeColor(kBlanco);
            cell->SetOpaque(true);
        }
    }
}

bool FondoAzulClaro()
{
    return Var.ConfLineaBlanca || (Var.ConfLetraBlanca && !Var.ConfEstiloDiseno.equals(3));
}

QColor ColorFondoVentana()
{
    return FondoAzulClaro() ? kAzulClaro : kBlanco;
}
