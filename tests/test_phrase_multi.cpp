// The phrase window for several players: typing a phrase, the counter and
// OK, the character check, the writer sitting out, "PARTICIPAR" and
// "VISIBLE", the two modes, the draw, the theme box and the preview panel.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/random.h"
#include "setup/frmWord1.h"
#include "support/testsupport.h"

namespace {
const QString kRefusalCharacters =
    QStringLiteral("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.");
const QString kRefusalParticipate =
    QStringLiteral("No puede participar en el juego una vez que ya vio la palabra seleccionada.");
} // namespace

class TestPhraseMulti : public QObject {
    Q_OBJECT

    // Four players, the writer in place `writer`.
    static frmWord1& open(int writer = 2)
    {
        Var.VariosJugadores = true;
        Var.JugadoresElegidos = 4;
        Var.JugadoresEnJuego = 4;
        Var.JugadoresSinEscritor = 3;
        Var.JugadorTurno = writer;
        MostrarVentanaFrase();
        frmWord1& w = frmWord1::object();
        return w;
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Focus moves as the toolkit reports them (window activation is not
    // reliable on the offscreen platform).
    static void focus(QWidget* w, bool in)
    {
        QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }

    static void typeNtilde(QWidget* w)
    {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Ntilde, QString::fromUtf8("ñ"), Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        rnd::SetClockReseeding(false);
    }
    void init()
    {
        testsupport::resetProgram();
        rnd::SetSeed(77);
        frmWord1::object().FraseVista = false;
        frmWord1::object().OtraFrase = false;
        for (int i = 1; i <= 9; ++i)
            Var.NombreJugador[i] = QStringLiteral("JUGADOR %1").arg(i);
    }
    void cleanup()
    {
        // Back to the shared scripted answers.
        testsupport::initApplication();
    }

    // Delete edits the phrase as in any text box, sent as the X server
    // sends it, with the text DEL; the counter follows.
    void deleteEditsThePhrase()
    {
        frmWord1& w = open();
        QTest::keyClicks(w.txtWord, QStringLiteral("abcd"));
        QTest::keyClick(w.txtWord, Qt::Key_Left);
        QTest::keyClick(w.txtWord, Qt::Key_Left);
        QTest::sendKeyEvent(QTest::Click, w.txtWord, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
        QCOMPARE(w.txtWord->Text(), QStringLiteral("abd"));
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 3/42"));
    }

    void opensInFreeModeReadyForTyping()
    {
        frmWord1& w = open();
        QVERIFY(w.isVisible());
        QVERIFY(!frmPellorin::object().Enabled());
        QVERIFY(!Var.ModoAlAzar);
        QVERIFY(w.Option1->Value());
        QCOMPARE(w.Caption(), QStringLiteral("Tema: (Ninguno)"));
        QCOMPARE(w.txtTheme->Text(), QStringLiteral("(Ninguno)"));
        QVERIFY(w.txtWord->isEnabled());
        QVERIFY(w.txtTheme->Visible());
        QVERIFY(w.lblLettersLimit->Visible());
        for (QWidget* hidden : {static_cast<QWidget*>(w.Check1), static_cast<QWidget*>(w.Check2),
                                static_cast<QWidget*>(w.cmdIzq), static_cast<QWidget*>(w.cmdDer),
                                static_cast<QWidget*>(w.cmdOther), static_cast<QWidget*>(w.lblTheme)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QCOMPARE(w.Check1->Value(), 1);
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Normal);
        QCOMPARE(w.Check2->Value(), 0);
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 0/42"));
        QVERIFY(!w.cmdOk->Enabled());
        QCOMPARE(w.Width(), 11985);
        QVERIFY(w.frmeDialog->Visible());
    }

    // The key filter, the counter and the enabling of OK.
    void keyFilterCounterAndOk()
    {
        frmWord1& w = open();
        QTest::keyClick(w.txtWord, Qt::Key_Space);
        QCOMPARE(w.txtWord->Text(), QString());   // no space into an empty box
        QTest::keyClicks(w.txtWord, QStringLiteral("ni"));
        typeNtilde(w.txtWord);
        QTest::keyClicks(w.txtWord, QStringLiteral("o 7"));
        QTest::keyClicks(w.txtWord, QStringLiteral("!,.-"));
        QTest::sendKeyEvent(QTest::Click, w.txtWord, Qt::Key_Aacute, QString::fromUtf8("á"), Qt::NoModifier);
        // An accented letter composed with a dead key comes as input-method text.
        QInputMethodEvent ime;
        ime.setCommitString(QString::fromUtf8("é"));
        QApplication::sendEvent(w.txtWord, &ime);
        QCOMPARE(w.txtWord->Text(), QString::fromUtf8("niño 7"));
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 6/42"));
        QVERIFY(w.cmdOk->Enabled());

        // A space put before the first character keeps OK disabled; Enter is dropped.
        QTest::keyClick(w.txtWord, Qt::Key_Home);
        QTest::keyClick(w.txtWord, Qt::Key_Space);
        QCOMPARE(w.txtWord->Text(), QString::fromUtf8(" niño 7"));
        Clock::Advance(10);
        QVERIFY(!w.cmdOk->Enabled());
        QTest::keyClick(w.txtWord, Qt::Key_Return);
        QVERIFY(w.IsLoaded());
        QTest::keyClick(w.txtWord, Qt::Key_Backspace);
        QCOMPARE(w.txtWord->Text(), QString::fromUtf8("niño 7"));
        Clock::Advance(10);
        QVERIFY(w.cmdOk->Enabled());

        // Double click empties the box; within 10 ms the counter follows.
        QTest::mouseDClick(w.txtWord, Qt::LeftButton);
        QCOMPARE(w.txtWord->Text(), QString());
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 0/42"));
        QVERIFY(!w.cmdOk->Enabled());

        QTest::keyClicks(w.txtWord, QString(45, QLatin1Char('A')));
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 42/42"));
    }

    // OK with a typed phrase: upper case, letter cells, theme as typed and
    // the writer moved to the end of the order.
    void okWithTypedPhraseAndTheme()
    {
        frmWord1& w = open(2);
        QTest::keyClicks(w.txtWord, QStringLiteral("el "));
        typeNtilde(w.txtWord);
        QTest::keyClicks(w.txtWord, QStringLiteral("u"));
        focus(w.txtTheme, true);
        QCOMPARE(w.txtTheme->Text(), QString());   // the placeholder goes on entering
        QTest::keyClicks(w.txtTheme, QStringLiteral("Mi Tema"));
        QCOMPARE(w.Caption(), QStringLiteral("Tema: Mi Tema"));
        Clock::Advance(10);
        QTest::keyClick(w.txtTheme, Qt::Key_Return);   // Enter in the theme box is OK

        frmPellorin& g = frmPellorin::object();
        QVERIFY(!w.IsLoaded());
        QVERIFY(g.Enabled());
        QCOMPARE(Var.FraseSecreta, QString::fromUtf8("EL ÑU"));
        QCOMPARE(Var.FraseLetras, 4);
        QCOMPARE(Var.TemaTexto, QStringLiteral("Mi Tema"));
        QCOMPARE(g.lblTheme->Caption(), QStringLiteral("Mi Tema"));
        QVERIFY(g.mnuMenuNew->Enabled());
        QCOMPARE(g.lblRe2->Caption(), QString::fromUtf8("EL ÑU"));
        // A, B, C, D with B writing becomes A, C, D, B; three play.
        QCOMPARE(Var.NombreJugador[1], QStringLiteral("JUGADOR 1"));
        QCOMPARE(Var.NombreJugador[2], QStringLiteral("JUGADOR 3"));
        QCOMPARE(Var.NombreJugador[3], QStringLiteral("JUGADOR 4"));
        QCOMPARE(Var.NombreJugador[4], QStringLiteral("JUGADOR 2"));
        QCOMPARE(Var.JugadoresEnJuego, 3);
        QVERIFY(!Var.ConfFraseAutomatica);
        QVERIFY(Var.TemaBancoAnterior.isEmpty());
    }

    void runsOfSpacesAreKept()
    {
        frmWord1& w = open();
        QTest::keyClicks(w.txtWord, QStringLiteral("chiles en     nogada"));
        Clock::Advance(10);
        QCOMPARE(w.lblLettersLimit->Caption(), QStringLiteral("CARACTERES: 20/42"));
        click(w.cmdOk);
        QCOMPARE(Var.FraseSecreta, QStringLiteral("CHILES EN     NOGADA"));
        QCOMPARE(Var.FraseLetras, 14);
    }

    void themeFallsBackToTheWritersName_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::newRow("placeholder") << QStringLiteral("(Ninguno)");
        QTest::newRow("emptied") << QString();
    }
    void themeFallsBackToTheWritersName()
    {
        QFETCH(QString, tema);
        Var.NombreJugador[3] = QStringLiteral("Ana");
        frmWord1& w = open(3);
        QTest::keyClicks(w.txtWord, QStringLiteral("SOL"));
        w.txtTheme->SetText(tema);
        Clock::Advance(10);
        QTest::keyClick(w.txtWord, Qt::Key_Return);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(Var.TemaTexto, QStringLiteral("Frase de Ana"));
        QCOMPARE(frmPellorin::object().lblTheme->Caption(), QStringLiteral("Frase de Ana"));
    }

    // A phrase that reaches the box other than by the keys is checked at OK;
    // the automatic OK never opens a second refusal over an open one.
    void characterCheckRefusesOnce()
    {
        Var.ConfFraseAutomatica = true;
        Var.ConfNumeroTema = 6;
        frmWord1& w = open();
        QVERIFY(Var.ModoAlAzar);       // automatic phrase opens on a drawn phrase
        click(w.Option1);
        w.txtWord->SetText(QString::fromUtf8("árbol ñ"));
        int boxes = 0;
        SetMsgBoxResponder([&](const MsgBoxRequest& r) {
            ++boxes;
            testsupport::msgBoxes().shown.append(r);
            Clock::Advance(900);       // three ticks of the automatic OK while it is open
            return int(vbOK);
        });
        Clock::Advance(300);
        QCOMPARE(boxes, 1);
        QCOMPARE(testsupport::msgBoxes().shown.first().prompt, kRefusalCharacters);
        QCOMPARE(testsupport::msgBoxes().shown.first().style, int(vbExclamation | vbOKOnly));
        QVERIFY(w.IsLoaded());
        QCOMPARE(w.txtWord->Text(), QString::fromUtf8("ÁRBOL Ñ"));
        QVERIFY(Var.FraseSecreta.isEmpty());

        // Mended, the next tick starts the game.
        w.txtWord->SetText(QStringLiteral("ARBOL"));
        Clock::Advance(300);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(Var.FraseSecreta, QStringLiteral("ARBOL"));
        QCOMPARE(boxes, 1);
    }

    void automaticPhraseConfirmsADrawAtTheFirstTick()
    {
        Var.ConfFraseAutomatica = true;
        Var.ConfNumeroTema = 10;
        frmWord1& w = open(1);
        QVERIFY(w.Option2->Value());
        QVERIFY(!w.txtWord->isEnabled());
        const QString frase = w.txtWord->Text();
        Clock::Advance(299);
        QVERIFY(w.IsLoaded());
        Clock::Advance(1);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(Var.FraseSecreta, frase);
        QCOMPARE(Var.TemaTexto, Var.NombreTema[10]);
        QCOMPARE(Var.TemaBancoAnterior, Var.NombreTema[10]);

        // An empty phrase (a theme number that selects none) waits for ever.
        testsupport::resetProgram();
        Var.ConfFraseAutomatica = true;
        Var.ConfNumeroTema = 99;
        frmWord1& v = open(1);
        QVERIFY(v.txtWord->Text().isEmpty());
        QCOMPARE(v.lblTheme->Caption(), QStringLiteral("COMIDA MEXICANA"));
        Clock::Advance(2000);
        QVERIFY(v.IsLoaded());
        QVERIFY(!v.cmdOk->Enabled());
    }

    // Opening on a drawn phrase draws twice: the second draw stays.
    void openingOnADrawDrawsTwice()
    {
        // The stream the window will use, read ahead from the same seed.
        rnd::SetSeed(4242);
        QList<double> r;
        for (int i = 0; i < 40; ++i)
            r << rnd::Rnd();
        int k = 0;
        int tema = 0, indice = 0;
        for (int draw = 0; draw < 2; ++draw) {
            tema = int(r[k++] * 24);
            if (tema == 0)
                tema = 24;
            do
                indice = int(r[k++] * 20);
            while (indice == 0);
        }
        rnd::SetSeed(4242);
        Var.ModoAlAzar = true;
        Var.TemaOculto = true;
        frmWord1& w = open();
        QCOMPARE(Var.ConfNumeroTema.toInt(), tema);
        QCOMPARE(Var.FraseIndice, indice);
        QCOMPARE(w.txtWord->Text(), Var.FraseTema[indice]);
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
        QCOMPARE(w.Caption(), QStringLiteral("Tema: ????"));
        QCOMPARE(w.Check1->Value(), 0);
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Password);
    }

    // Under "????" in this window every theme 1..24 is equally likely.
    void hiddenThemeDrawsEveryThemeAlike()
    {
        Var.ModoAlAzar = true;
        Var.TemaOculto = true;
        frmWord1& w = open();
        QVector<int> cuenta(25, 0);
        for (int i = 0; i < 9600; ++i) {
            w.cmdOther->click();
            ++cuenta[Var.ConfNumeroTema.toInt()];
        }
        QCOMPARE(cuenta[0], 0);
        for (int t = 1; t <= 24; ++t)
            QVERIFY2(cuenta[t] > 300 && cuenta[t] < 500, qPrintable(QStringLiteral("theme %1: %2").arg(t).arg(cuenta[t])));
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
    }

    void themeRingOfThisWindow()
    {
        Var.ModoAlAzar = true;
        Var.ConfNumeroTema = 23;
        frmWord1& w = open();
        QStringList vistos;
        for (int i = 0; i < 3; ++i) {
            click(w.cmdDer);
            vistos << w.lblTheme->Caption();
            QCOMPARE(w.Caption(), QStringLiteral("Tema: ") + w.lblTheme->Caption());
        }
        QCOMPARE(vistos, (QStringList{Var.NombreTema[24], QStringLiteral("????"), Var.NombreTema[1]}));
        click(w.cmdIzq);
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
        click(w.cmdIzq);
        QCOMPARE(w.lblTheme->Caption(), Var.NombreTema[24]);
        QCOMPARE(Var.ConfNumeroTema.toInt(), 24);
    }

    // "PARTICIPAR" is refused once the drawn phrase has been seen.
    void participationAfterThePhraseWasSeen()
    {
        Var.ModoAlAzar = true;
        Var.ConfNumeroTema = 12;
        frmWord1& w = open();
        QVERIFY(w.Check2->isEnabled());
        click(w.Check1);                      // look at the phrase
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Normal);
        QVERIFY(!w.Check2->isEnabled());
        click(w.Check1);                      // and hide it again
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Password);
        QVERIFY(w.FraseVista);
        click(w.Check2);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QCOMPARE(testsupport::msgBoxes().shown.first().prompt, kRefusalParticipate);
        QCOMPARE(testsupport::msgBoxes().shown.first().style, int(vbExclamation | vbOKOnly));
        QCOMPARE(w.Check2->Value(), 0);

        // Another phrase drawn while "VISIBLE" is ticked stays seen.
        click(w.Check1);
        click(w.cmdOther);
        QVERIFY(w.FraseVista);
        QCOMPARE(w.Check1->Value(), 1);
        click(w.Check1);
        click(w.Check2);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 2);
        QCOMPARE(w.Check2->Value(), 0);

        // Another phrase drawn unseen allows it again.
        click(w.cmdOther);
        QVERIFY(!w.FraseVista);
        click(w.Check2);
        QCOMPARE(testsupport::msgBoxes().shown.size(), 2);
        QCOMPARE(w.Check2->Value(), 1);
        QVERIFY(!w.Check1->isEnabled());
        QCOMPARE(w.Check1->Value(), 0);
    }

    // A writer who takes part keeps the order; the choice is remembered.
    void participatingWriterKeepsTheOrder()
    {
        Var.ModoAlAzar = true;
        Var.ConfNumeroTema = 1;
        frmWord1& w = open(2);
        click(w.Check2);
        Clock::Advance(10);
        QVERIFY(Var.ParticiparMarcado);
        click(w.cmdOk);
        QVERIFY(!w.IsLoaded());
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Var.NombreJugador[i], QStringLiteral("JUGADOR %1").arg(i));
        QCOMPARE(Var.JugadoresEnJuego, 4);

        frmWord1& v = open(2);
        QCOMPARE(v.Check2->Value(), 1);
        QVERIFY(!v.Check1->isEnabled());
        // In "LIBRE" mode it is unticked, and the memory follows.
        click(v.Option1);
        QCOMPARE(v.Check2->Value(), 0);
        Clock::Advance(10);
        QVERIFY(!Var.ParticiparMarcado);
    }

    void switchingModesKeepsTheTypedPhrase()
    {
        frmWord1& w = open();
        QTest::keyClicks(w.txtWord, QStringLiteral("mi frase"));
        click(w.Option2);
        QVERIFY(Var.ModoAlAzar);
        QVERIFY(!w.txtWord->isEnabled());
        QCOMPARE(w.txtWord->Text(), Var.FraseTema[Var.FraseIndice]);
        QCOMPARE(w.Check1->Value(), 0);
        QVERIFY(w.txtTheme->isHidden());
        QVERIFY(w.lblLettersLimit->isHidden());
        QVERIFY(!w.lblTheme->isHidden());
        QCOMPARE(w.Caption(), QStringLiteral("Tema: ") + w.lblTheme->Caption());

        click(w.Option1);
        QVERIFY(!Var.ModoAlAzar);
        QCOMPARE(w.txtWord->Text(), QStringLiteral("mi frase"));
        QCOMPARE(w.Check1->Value(), 1);
        QCOMPARE(w.Check2->Value(), 0);
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Normal);
        QVERIFY(Var.TemaTexto.isEmpty());   // the theme box still says "(Ninguno)"
        QCOMPARE(w.Caption(), QStringLiteral("Tema: (Ninguno)"));
    }

    // The theme box: placeholder, caption and the last game's theme preset.
    void themeBoxPlaceholderAndPreset()
    {
        Var.TemaTexto = QStringLiteral("Frase de Luis");
        frmWord1& w = open();
        QCOMPARE(w.txtTheme->Text(), QStringLiteral("Frase de Luis"));
        QCOMPARE(w.Caption(), QStringLiteral("Tema: Frase de Luis"));
        QTest::mouseDClick(w.txtTheme, Qt::LeftButton);
        QCOMPARE(w.txtTheme->Text(), QString());
        QCOMPARE(w.Caption(), QStringLiteral("Tema: (Ninguno)"));
        focus(w.txtTheme, true);
        focus(w.txtTheme, false);
        QCOMPARE(w.txtTheme->Text(), QStringLiteral("(Ninguno)"));
        focus(w.txtTheme, true);
        QCOMPARE(w.txtTheme->Text(), QString());
        QCOMPARE(w.Caption(), QStringLiteral("Tema: (Ninguno)"));
        // A typed theme stays when the box is left.
        QTest::keyClicks(w.txtTheme, QStringLiteral("Rios"));
        focus(w.txtTheme, false);
        QCOMPARE(w.txtTheme->Text(), QStringLiteral("Rios"));
    }

    // The preview: three rows of 14 in upper case, the cover, the slide.
    void previewRowsCoverAndSlide()
    {
        frmWord1& w = open();
        QTest::keyClicks(w.txtWord, QStringLiteral("garfield y sus amigos"));
        Clock::Advance(10);
        QCOMPARE(w.lblR1->Caption(), QStringLiteral("GARFIELD Y SUS"));
        QCOMPARE(w.lblR2->Caption(), QStringLiteral(" AMIGOS"));
        QCOMPARE(w.lblR3->Caption(), QString());
        QVERIFY(!w.lblBloq->Opaque());
        QCOMPARE(w.lblBloq->Caption(), QString());
        // The pointer beside the panel lies beneath it: the start of the
        // second row, which the pointer's picture reaches, shows the panel.
        const QPoint rowStart(twips::toPx(9120 + 120 + 60), twips::toPx(480 + 180));
        QVERIFY(w.imgDialog->geometry().contains(rowStart));
        QVERIFY(w.frmeDialog->isAncestorOf(w.Client()->childAt(rowStart)));

        click(w.Option2);
        Clock::Advance(10);
        QVERIFY(w.lblBloq->Opaque());
        QCOMPARE(w.lblBloq->Caption(), QStringLiteral("????"));
        QCOMPARE(w.lblR1->Caption(), w.txtWord->Text().left(14));

        click(w.lblVista);
        QCOMPARE(w.lblVista->ToolTipText(), QStringLiteral(" Ver vista previa "));
        Clock::Advance(450);
        QCOMPARE(w.Width(), 11985 - 45 * 60);
        QVERIFY(w.frmeDialog->Visible());
        Clock::Advance(10);
        QCOMPARE(w.Width(), 9225);
        QVERIFY(!w.frmeDialog->Visible());
        QVERIFY(!w.imgDialog->Visible());

        click(w.lblVista);
        QCOMPARE(w.lblVista->ToolTipText(), QStringLiteral(" Cerrar vista previa "));
        Clock::Advance(10);
        QVERIFY(w.frmeDialog->Visible());
        Clock::Advance(1000);
        QCOMPARE(w.Width(), 11985);

        QTest::mousePress(w.lblVista, Qt::LeftButton);
        QCOMPARE(w.lblVista->BorderStyle(), 1);
        QTest::mouseRelease(w.lblVista, Qt::LeftButton);
        QCOMPARE(w.lblVista->BorderStyle(), 0);
    }

    void okButtonColours()
    {
        frmWord1& w = open();
        QCOMPARE(w.cmdOk->palette().color(QPalette::Button), QColor(230, 40, 40));
        // The face shows the colour itself, not a shade of it.
        const QImage face = w.cmdOk->grab().toImage();
        QCOMPARE(face.pixelColor(4 * face.devicePixelRatio(), face.height() / 2), QColor(230, 40, 40));
        QTest::keyClicks(w.txtWord, QStringLiteral("A"));
        Clock::Advance(10);
        QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QVERIFY(w.cmdOk->isEnabled());
        QApplication::sendEvent(w.cmdOk, &over);
        QCOMPARE(w.cmdOk->palette().color(QPalette::Button), QColor(20, 180, 30));
        QMouseEvent away(QEvent::MouseMove, QPointF(5, 900 / 15), QPointF(5, 60), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.Client(), &away);
        QCOMPARE(w.cmdOk->palette().color(QPalette::Button), QColor(230, 40, 40));
    }

    void closeBoxStartsNoGame()
    {
        frmWord1& w = open(2);
        QTest::keyClicks(w.txtWord, QStringLiteral("HOLA"));
        w.close();
        QVERIFY(!w.IsLoaded());
        QVERIFY(frmPellorin::object().Enabled());
        QVERIFY(Var.FraseSecreta.isEmpty());
        QCOMPARE(Var.NombreJugador[2], QStringLiteral("JUGADOR 2"));
        QCOMPARE(Var.JugadoresEnJuego, 4);
    }
};

QTEST_MAIN(TestPhraseMulti)
#include "test_phrase_multi.moc"
