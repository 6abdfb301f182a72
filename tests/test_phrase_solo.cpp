// The phrase window of a solo game: the draw under a theme and under the
// hidden theme, the theme ring, OK and the automatic OK, the same-theme rule.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/random.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"
#include "support/testsupport.h"

// Plays the solo phrase window frmWord2 from its opening to OK or the close box and checks what
// each step leaves in the global Var and in the game window frmPellorin. The window draws its
// phrase while it opens, so each test writes the theme and its flags into Var first and calls
// open() after. OK hands the phrase to the game and records its index and theme text, which later
// draws and the same-theme rule read. Program state and seed are set anew before every test, so no
// test depends on the one before.
class TestPhraseSolo : public QObject {
    Q_OBJECT

    static frmWord2& open()
    {
        // This flag decides which window MostrarVentanaFrase shows: false brings frmWord2, true
        // brings frmWord1, as the test across both windows uses it.
        Var.VariosJugadores = false;
        MostrarVentanaFrase();
        return frmWord2::object();
    }

    static void click(CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        // With clock reseeding on, a Randomize() call would move the stream by the time of day,
        // and the counts over thousands of draws below would differ from run to run.
        rnd::SetClockReseeding(false);
    }
    void init()
    {
        testsupport::resetProgram();
        // Seeding comes after the reset, so the stream starts at the same place for a test even if
        // the reset itself draws numbers.
        rnd::SetSeed(20240611);
        frmWord1::object().FraseVista = false;
        frmWord1::object().OtraFrase = false;
    }

    void opensDisablingTheGameWindowAndDrawsUnderTheTheme()
    {
        Var.ConfNumeroTema = 3;
        frmWord2& w = open();
        QVERIFY(w.IsLoaded());
        QVERIFY(w.isVisible());
        QVERIFY(!frmPellorin::object().Enabled());
        QVERIFY(Var.ModoAlAzar);
        QCOMPARE(Var.TotalTemas, 24);
        QCOMPARE(w.lblTheme->Caption(), Var.NombreTema[3]);
        QCOMPARE(Var.TemaTexto, Var.NombreTema[3]);
        QCOMPARE(w.Caption(), QStringLiteral("Tema: ") + Var.NombreTema[3]);
        // A theme fills 20 slots, so a valid index runs from 0 to 19.
        QVERIFY(Var.FraseIndice >= 0 && Var.FraseIndice <= 19);
        QCOMPARE(w.txtWord->Text(), Var.FraseTema[Var.FraseIndice]);
        QVERIFY(!w.txtWord->Text().isEmpty());
        // The phrase is never shown in clear, and the box takes no input.
        QCOMPARE(w.txtWord->echoMode(), QLineEdit::Password);
        QVERIFY(!w.txtWord->isEnabled());
        // Spaces are masked too: the count of question marks equals the whole length of the
        // phrase, not its number of letters.
        QVERIFY(w.txtWord->displayText().count(QLatin1Char('?')) == w.txtWord->Text().size());
        QCOMPARE(w.cmdOk->palette().color(QPalette::Button), QColor(230, 40, 40));
    }

    // Under "????" the theme behind the phrase is 1..23, 15 twice as often.
    void hiddenThemeNeverDrawsTheLastAndDoublesFifteen()
    {
        Var.TemaOculto = true;
        frmWord2& w = open();
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
        // 25 counters let the theme number serve as the index directly; slot 0 stays unused and
        // slot 24 exists so that a wrong draw of the last theme is counted.
        QVector<int> cuenta(25, 0);
        // Themes 1 to 23 with 15 counted twice make 24 equal shares, and 9600 / 24 = 400 draws a
        // share.
        const int draws = 9600;
        for (int i = 0; i < draws; ++i) {
            w.cmdOther->click();
            const int t = Var.ConfNumeroTema.toInt();
            // 24 is let through here, since it is still a valid index; the check on cuenta[24]
            // after the loop is the one that rules it out.
            QVERIFY2(t >= 1 && t <= 24, qPrintable(QString::number(t)));
            ++cuenta[t];
            QCOMPARE(w.txtWord->Text(), Var.FraseTema[Var.FraseIndice]);
        }
        QCOMPARE(cuenta[24], 0);
        // Expected 400 each and 800 for theme 15; the seed is fixed.
        for (int t = 1; t <= 23; ++t) {
            if (t == 15)
                continue;
            // For a share of 1/24 the standard deviation is about 20 draws, so a margin of 100 is
            // some five deviations; for theme 15 it is about 27, against a margin of 120.
            QVERIFY2(cuenta[t] > 300 && cuenta[t] < 500, qPrintable(QStringLiteral("theme %1: %2").arg(t).arg(cuenta[t])));
        }
        QVERIFY2(cuenta[15] > 680 && cuenta[15] < 920, qPrintable(QString::number(cuenta[15])));
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
        QCOMPARE(w.Caption(), QStringLiteral("Tema: ????"));
        // Each draw puts a real theme number in ConfNumeroTema, so only this flag still tells that
        // the theme is hidden.
        QVERIFY(Var.TemaOculto);

        click(w.cmdOk);
        QCOMPARE(frmPellorin::object().lblTheme->Caption(), QStringLiteral("????"));
    }

    // No index 0 before a first game; afterwards never the previous game's
    // index, even under other themes; the index on screen may come again.
    void drawsSkipOnlyThePreviousGamesIndex()
    {
        Var.ConfNumeroTema = 5;
        frmWord2& w = open();
        int repetidas = 0;
        int antes = Var.FraseIndice;
        for (int i = 0; i < 400; ++i) {
            // FraseIndiceAnterior is 0 until a game has been played, so the rule that skips the
            // previous index skips 0 here.
            QVERIFY(Var.FraseIndice != 0);
            w.cmdOther->click();
            // The comparison adds 1 when two draws in a row give the same index. With 19 indices
            // to choose from, an even draw repeats about 400 / 19 = 21 times.
            repetidas += Var.FraseIndice == antes;
            antes = Var.FraseIndice;
        }
        QVERIFY2(repetidas > 0, "another phrase may bring the same phrase again");

        click(w.cmdOk);
        QVERIFY(!w.IsLoaded());
        const int jugada = Var.FraseIndice;
        // Only OK moves the index into FraseIndiceAnterior; the 400 draws before it left the
        // exclusion at 0.
        QCOMPARE(Var.FraseIndiceAnterior, jugada);

        open();
        QVector<int> vistos(20, 0);
        for (int i = 0; i < 400; ++i) {
            QVERIFY(Var.FraseIndice != jugada);
            ++vistos[Var.FraseIndice];
            // True at i = 49, 99 and so on up to 399, eight times in all, so the theme goes from 5
            // to 13 and never reaches the hidden one.
            if (i % 50 == 49)
                click(w.cmdDer);   // another theme, same exclusion
            else
                w.cmdOther->click();
        }
        QCOMPARE(vistos[jugada], 0);
        if (jugada != 0)
            QVERIFY2(vistos[0] > 0, "index 0 is allowed once a game has been played");
    }

    void themeRing_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<bool>("oculto");
        QTest::addColumn<bool>("siguiente");
        QTest::addColumn<int>("temaFinal");
        QTest::addColumn<bool>("ocultoFinal");
        // The ring has 25 places, themes 1 to 24 and the hidden one at 0: 24 + 1 = 25 wraps to 0.
        QTest::newRow("24 >") << 24 << false << true << 0 << true;
        // Opening under the hidden theme has already left a drawn number from 1 to 23 in
        // ConfNumeroTema, yet the step must count from 0: forward gives 1 and, in the next row,
        // back gives 24.
        QTest::newRow("???? >") << 0 << true << true << 1 << false;
        QTest::newRow("???? <") << 0 << true << false << 24 << false;
        QTest::newRow("1 <") << 1 << false << false << 0 << true;
        QTest::newRow("23 >") << 23 << false << true << 24 << false;
        QTest::newRow("12 <") << 12 << false << false << 11 << false;
    }
    void themeRing()
    {
        QFETCH(int, tema);
        QFETCH(bool, oculto);
        QFETCH(bool, siguiente);
        QFETCH(int, temaFinal);
        QFETCH(bool, ocultoFinal);
        Var.ConfNumeroTema = tema;
        Var.TemaOculto = oculto;
        frmWord2& w = open();
        click(siguiente ? w.cmdDer : w.cmdIzq);
        QCOMPARE(Var.TemaOculto, ocultoFinal);
        const QString nombre = ocultoFinal ? QStringLiteral("????") : Var.NombreTema[temaFinal];
        QCOMPARE(w.lblTheme->Caption(), nombre);
        QCOMPARE(w.Caption(), QStringLiteral("Tema: ") + nombre);
        if (!ocultoFinal) {
            QCOMPARE(Var.ConfNumeroTema.toInt(), temaFinal);
            QCOMPARE(w.txtWord->Text(), Var.FraseTema[Var.FraseIndice]);
        } else {
            // The draw under "????" has already picked a theme behind it.
            QVERIFY(Var.ConfNumeroTema.toInt() >= 1 && Var.ConfNumeroTema.toInt() <= 23);
        }
    }

    // A theme number outside 0..24 selects nothing: the caption keeps its
    // design text and the slots keep what they held; an empty phrase is never
    // confirmed.
    void themeOutsideTheRangeLeavesCaptionAndSlots()
    {
        const QString frase = QStringLiteral("CHILES EN     NOGADA");
        // Every slot gets the same phrase, so the expected text does not depend on the index
        // drawn.
        for (QString& s : Var.FraseTema)
            s = frase;
        Var.ConfNumeroTema = 30;
        frmWord2& w = open();
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("COMIDA MEXICANA"));
        QCOMPARE(w.txtWord->Text(), frase);
        QCOMPARE(w.Caption(), QStringLiteral("Tema: COMIDA MEXICANA"));
        click(w.cmdDer);
        QCOMPARE(Var.ConfNumeroTema.toInt(), 31);   // no wrap but at exactly 25
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("COMIDA MEXICANA"));

        click(w.cmdOk);
        QVERIFY(!w.IsLoaded());
        // The secret phrase keeps its run of five spaces, the count takes letters only (6 + 2 + 6
        // = 14), and the label in the game window shows the run as one space.
        QCOMPARE(Var.FraseSecreta, frase);
        QCOMPARE(Var.FraseLetras, 14);
        QCOMPARE(frmPellorin::object().lblRe2->Caption(), QStringLiteral("CHILES EN NOGADA"));

        // The slots filled above have to go, or the next opening would find a phrase in them
        // instead of an empty one.
        testsupport::resetProgram();
        Var.ConfNumeroTema = QStringLiteral("abc");
        Var.ConfFraseAutomatica = true;
        frmWord2& v = open();
        QVERIFY(v.txtWord->Text().isEmpty());
        click(v.cmdOk);
        // The automatic OK comes at 300 ms, so this passes its time well over; both the click and
        // the tick must refuse the empty phrase.
        Clock::Advance(1000);
        QVERIFY2(v.IsLoaded(), "an empty phrase is never confirmed");
        QVERIFY(Var.FraseSecreta.isEmpty());
        QVERIFY(!frmPellorin::object().Enabled());

        // A theme that is no number at all steps as 0 would.
        Var.ConfFraseAutomatica = false;
        click(v.cmdDer);
        QCOMPARE(Var.ConfNumeroTema.toInt(), 1);
        QCOMPARE(v.lblTheme->Caption(), Var.NombreTema[1]);
        QVERIFY(!v.txtWord->Text().isEmpty());
    }

    // The theme names are filled (and the settings written) before "????"
    // puts the number back to 0: the file keeps the last random theme.
    void reopeningUnderTheHiddenThemeWritesTheDrawnTheme()
    {
        Var.TemaOculto = true;
        frmWord2& w = open();
        const int sorteado = Var.ConfNumeroTema.toInt();
        QVERIFY(sorteado >= 1 && sorteado <= 23);
        // Closing without OK leaves the drawn theme number in ConfNumeroTema, where the next
        // opening finds it when it writes the settings.
        w.close();
        open();
        QFile f(ConfRuta());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lineas = f.readAll().split('\n');
        QVERIFY(lineas.size() >= 16);
        // Had the number been put back to 0 before the write, this line would read 0, which is
        // outside the range checked for sorteado. Trimming drops a carriage return left by the
        // split.
        QCOMPARE(lineas[10].trimmed(), QByteArray::number(sorteado));
        QCOMPARE(w.lblTheme->Caption(), QStringLiteral("????"));
    }

    void okStartsTheGameAndGivesTheGameWindowBack()
    {
        Var.ConfNumeroTema = 7;
        frmWord2& w = open();
        const QString frase = w.txtWord->Text();
        click(w.cmdOk);
        frmPellorin& g = frmPellorin::object();
        QVERIFY(!w.IsLoaded());
        QVERIFY(g.Enabled());
        QCOMPARE(Var.FraseSecreta, frase);
        QCOMPARE(Var.FraseLetras, frase.size() - frase.count(QLatin1Char(' ')));
        QCOMPARE(g.lblTheme->Caption(), Var.NombreTema[7]);
        QVERIFY(g.mnuMenuNew->Enabled());
        QCOMPARE(Var.FraseIndiceAnterior, Var.FraseIndice);
        QCOMPARE(Var.SonidoPendiente, 2);
        // cmdGame and lblGame may be null, so their captions are checked only where the control
        // exists.
        if (g.cmdGame)
            QCOMPARE(g.cmdGame->Caption(), QStringLiteral("NUEVO JUEGO"));
        if (g.lblGame)
            QCOMPARE(g.lblGame->Caption(), QStringLiteral("JUGANDO..."));
    }

    void closeBoxStartsNoGame()
    {
        Var.ConfNumeroTema = 2;
        frmWord2& w = open();
        const int indice = Var.FraseIndice;
        w.close();
        QVERIFY(!w.IsLoaded());
        QVERIFY(frmPellorin::object().Enabled());
        QVERIFY(Var.FraseSecreta.isEmpty());
        QVERIFY(!frmPellorin::object().mnuMenuNew->Enabled());
        QCOMPARE(Var.FraseIndice, indice);
        // The phrase was drawn but not played, so it must not become the index that the next draw
        // skips.
        QCOMPARE(Var.FraseIndiceAnterior, 0);
    }

    void automaticPhraseConfirmsAtTheFirstTick()
    {
        Var.ConfFraseAutomatica = true;
        Var.ConfNumeroTema = 4;
        frmWord2& w = open();
        // The clock moves only by these calls, which pins the tick to exactly 300 ms: still open
        // at 299, closed one later.
        Clock::Advance(299);
        QVERIFY(w.IsLoaded());
        Clock::Advance(1);
        QVERIFY(!w.IsLoaded());
        QVERIFY(!Var.FraseSecreta.isEmpty());
        QVERIFY(frmPellorin::object().Enabled());

        // OK before the tick starts the game at once; no tick follows.
        testsupport::resetProgram();
        Var.ConfFraseAutomatica = true;
        Var.ConfNumeroTema = 4;
        frmWord2& v = open();
        Clock::Advance(100);
        click(v.cmdOk);
        QVERIFY(!v.IsLoaded());
        const QString frase = Var.FraseSecreta;
        // Emptied by hand so that a late tick would show: a second confirmation would fill it
        // again. The last check makes sure that OK had set a phrase at all.
        Var.FraseSecreta.clear();
        Clock::Advance(1000);
        QVERIFY(Var.FraseSecreta.isEmpty());
        QVERIFY(!frase.isEmpty());
    }

    // Two bank phrases in a row with the same theme text switch automatic
    // phrase on, across both windows and over a typed game in between.
    void sameThemeRuleAcrossBothWindows()
    {
        frmPellorin& g = frmPellorin::instance();
        Var.ConfNumeroTema = 3;
        click(open().cmdOk);
        QVERIFY(!Var.ConfFraseAutomatica);
        QCOMPARE(Var.TemaBancoAnterior, Var.NombreTema[3]);

        // A typed game for several players leaves the pair alone.
        Var.VariosJugadores = true;
        Var.JugadorTurno = 1;
        Var.JugadoresEnJuego = 2;
        Var.JugadoresSinEscritor = 1;
        MostrarVentanaFrase();
        frmWord1& m = frmWord1::object();
        QTest::mouseClick(m.Option1, Qt::LeftButton);
        QVERIFY(!Var.ModoAlAzar);
        QTest::keyClicks(m.txtWord, QStringLiteral("HOLA"));
        Clock::Advance(10);
        QTest::mouseClick(m.cmdOk, Qt::LeftButton);
        QVERIFY(!m.IsLoaded());
        QVERIFY(!Var.ConfFraseAutomatica);
        // Because the typed game left this text alone, the next bank phrase is compared with the
        // first game's theme.
        QCOMPARE(Var.TemaBancoAnterior, Var.NombreTema[3]);

        // Theme 3 again, drawn in the window for several players.
        MostrarVentanaFrase();
        QTest::mouseClick(m.Option2, Qt::LeftButton);
        QCOMPARE(Var.TemaTexto, Var.NombreTema[3]);
        Clock::Advance(10);
        QTest::mouseClick(m.cmdOk, Qt::LeftButton);
        QVERIFY(Var.ConfFraseAutomatica);
        QVERIFY(g.mnuMenuAuto->Checked());
        QCOMPARE(Var.TemaBancoAnterior, Var.NombreTema[3]);
    }

    void sameThemeRule_data()
    {
        QTest::addColumn<int>("primero");
        QTest::addColumn<int>("segundo");
        QTest::addColumn<bool>("automatica");
        QTest::newRow("hidden twice") << 0 << 0 << true;
        QTest::newRow("different themes") << 8 << 9 << false;
        QTest::newRow("same theme") << 9 << 9 << true;
    }
    void sameThemeRule()
    {
        QFETCH(int, primero);
        QFETCH(int, segundo);
        QFETCH(bool, automatica);
        for (int tema : {primero, segundo}) {
            Var.ConfNumeroTema = tema;
            Var.TemaOculto = tema == 0;
            // The rule acts at OK, so automatic phrase is still off at both openings and can only
            // come on with the second click.
            click(open().cmdOk);
        }
        QCOMPARE(Var.ConfFraseAutomatica, automatica);
        QCOMPARE(frmPellorin::object().mnuMenuAuto->Checked(), automatica);
        QCOMPARE(Var.TemaBancoAnterior, segundo == 0 ? QStringLiteral("????") : Var.NombreTema[segundo]);
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output has to be included after it, or its
// meta-object would be undefined at link time.
QTEST_MAIN(TestPhraseSolo)
#include "test_phrase_solo.moc"
