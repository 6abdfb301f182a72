// The whole-phrase answer: the answer box, its key filter, its check and
// confirmation, and the comparison with the answer text.

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"
#include "platform/msgbox.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");

bool gameRuns()
{
    return !Var.JuegoTerminado && Var.FraseLetras != 0;
}

// The characters an answer may hold at the OK, by character code.
bool answerChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u'Ñ' || u == u' ';
}
} // namespace

void frmPellorin::designAnswer()
{
    frmeAnswer = new Frame(Client());
    frmeAnswer->setObjectName(QStringLiteral("frmeAnswer"));
    frmeAnswer->Move(3000, 840, 8295, 415);
    frmeAnswer->SetBorderStyle(0);
    frmeAnswer->SetBackColor(RGB(255, 255, 255));
    frmeAnswer->SetVisible(false);

    txtWord = new TextBox(frmeAnswer);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->Move(0, 0, 8295, 420);
    txtWord->SetBackColor(RGB(255, 255, 255));
    txtWord->SetForeColor(RGB(0, 0, 64));
    txtWord->SetFont(GameFont(kRounded, 12.75, true));
    txtWord->SetAlignment(vbLeftJustify);
    txtWord->SetMaxLength(42);
    txtWord->SetToolTipText(QStringLiteral(" Introduzca Frase a Adivinar "));
    txtWord->onKeyPress = [this](int& k) { txtWord_KeyPress(k); };
    txtWord->onDblClick = [this] { txtWord->SetText(QString()); };

    cmdOk = new CommandButton(frmeAnswer);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(7680, 60, 495, 300);
    cmdOk->SetCaption(QStringLiteral("OK"));
    cmdOk->SetBackColor(RGB(128, 255, 128));
    cmdOk->SetFont(GameFont(kRounded, 12));
    cmdOk->SetToolTipText(QStringLiteral(" Aceptar "));
    cmdOk->SetVisible(false);
    cmdOk->onClick = [this] { cmdOk_Click(); };
}

void frmPellorin::BotonRespuesta()
{
    if (!frmeAnswer->Visible()) {
        cmd[39]->SetCaption(QStringLiteral("Cancelar"));
        frmeAnswer->SetVisible(true);
        txtWord->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmd[39]->SetCaption(QStringLiteral("Escribir"));
    frmeAnswer->SetVisible(false);
    // While the points count holds the game button disabled, the focus that
    // the hidden box passes on stays with the window itself.
    if (cmdGame && cmdGame->isEnabled())
        cmdGame->setFocus(Qt::OtherFocusReason);
    txtWord->SetText(QString());
}

int frmPellorin::Verificar_Tecla(int keyAscii)
{
    static const QString permitidas =
        QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    if (keyAscii == keys::vkBack)
        return keyAscii;
    if (keyAscii <= 0 || keyAscii > 255)
        return 0;
    const QChar c = keys::fromCp1252(keyAscii);
    if (permitidas.contains(c))
        return keyAscii;
    // A space only after some text: an answer never starts with one typed.
    if (c == QLatin1Char(' ') && !txtWord->Text().isEmpty())
        return keyAscii;
    return 0;
}

void frmPellorin::txtWord_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::vkReturn) {
        keyAscii = 0;
        cmdOk_Click();
        return;
    }
    if (keyAscii == '!') {
        BotonRespuesta();
        keyAscii = 0;
        return;
    }
    keyAscii = Verificar_Tecla(keyAscii);
}

void frmPellorin::cmdOk_Click()
{
    if (!gameRuns())
        return;

    // Upper case character by character, so that no character turns into two.
    QString respuesta = txtWord->Text();
    for (QChar& c : respuesta)
        c = c.toUpper();
    txtWord->SetText(respuesta);

    for (QChar c : respuesta) {
        if (!answerChar(c)) {
            MsgBox(QStringLiteral("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos."),
                   vbOKOnly | vbExclamation);
            return;
        }
    }

    if (MsgBox(QStringLiteral("¿Está seguro?, morirá si se equivoca."), vbYesNo | vbQuestion) != vbYes) {
        txtWord->SetSelStart(txtWord->Text().size());
        return;
    }
    Comparar();
}

void frmPellorin::Comparar()
{
    // The game may have ended while the question was open (the time limit).
    if (gameRuns()) {
        if (txtWord->Text() == lblRe2->Caption()) {
            // Fewer than half the cells revealed: 3 of 7 earns the bonus, 4 of 7 does not.
            if (LetrasDescubiertas < Var.FraseLetras / 2.0) {
                BonoPendiente = true;
                for (int n = 1; n <= 8; ++n)
                    if (lblStrike[n]) lblStrike[n]->SetCaption(QString());
            }
            LetrasDescubiertas = Var.FraseLetras;
            for (int i = 1; i <= 42; ++i)
                if (lnLetter[i]->Visible())
                    lblLetter[i]->SetVisible(true);
            BotonWin();
        } else {
            // Every strike box counts as filled.
            for (int n = 1; n <= 8; ++n)
                if (lblStrike[n] && lblStrike[n]->Caption().isEmpty())
                    lblStrike[n]->SetCaption(QStringLiteral(" "));
            Var.SonidoPendiente = 3;
            if (Var.ConfSonidos)
                tmrSound->SetEnabled(true);
            Errores = 8;
            BotonMuerto(); // the turn does not pass
        }
    }
    frmeAnswer->SetVisible(false);
    txtWord->SetText(QString());
    cmd[39]->SetCaption(QStringLiteral("Escribir"));
}
