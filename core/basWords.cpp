#include "core/basWords.h"

#include "core/bankdata.h"
#include "core/basExecute.h"
#include "core/basVariables.h"

void BancoMedidas()
{
    Var.DobleFrases = 2 * bank::kFrasesPorTema;
    Var.DobleTemas = 2 * bank::kTemas;
    Var.TotalTemas = Var.DobleTemas / 2;
}

void BancoTemas()
{
    for (int n = 1; n <= bank::kTemas; ++n)
        Var.NombreTema[n] = QString::fromUtf8(bank::kNombreTema[n - 1]);
    ConfSave();
}

void BancoFrases()
{
    // The theme number may be a number or the text of one (the settings
    // window stores its box's text); only the whole numbers 1..24 select.
    for (int n = 1; n <= bank::kTemas; ++n) {
        if (Var.ConfNumeroTema.equals(n)) {
            for (int i = 0; i < bank::kFrasesPorTema; ++i)
                Var.FraseTema[i] = QString::fromUtf8(bank::kFrase[n - 1][i]);
            return;
        }
    }
}
