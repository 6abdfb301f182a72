// The playing order: the turn rule, the player bar and its tool tips, the
// phrase writer moved to the end of the order.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

using namespace playfixture;

class TestPlayPlayers : public QObject {
    Q_OBJECT

    static QStringList names()
    {
        QStringList r;
        for (int i = 1; i <= 9; ++i)
            r << Var.NombreJugador[i];
        return r;
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    void designOfThePlayerBar()
    {
        frmPellorin& f = frmPellorin::instance();
        QCOMPARE(QList<int>({f.lblPlayer1->Left(), f.lblPlayer1->Top(), f.lblPlayer1->Width()}),
                 QList<int>({5880, 120, 5295}));
        QCOMPARE(QList<int>({f.lblPlayer2->Left(), f.lblPlayer2->Width()}), QList<int>({11160, 255}));
        QCOMPARE(QList<int>({f.shpPlayer->Left(), f.shpPlayer->Width(), f.shpPlayer->Height()}),
                 QList<int>({5880, 5535, 495}));
        QCOMPARE(f.lblPlayer2->ToolTipText(), QStringLiteral(" Puntos "));
        QCOMPARE(f.lblPlayer1->Alignment(), int(vbRightJustify));
        QVERIFY(f.lblPlayer1->Caption().isEmpty());
        const QObjectList order = f.Client()->children();
        QVERIFY2(order.indexOf(f.shpPlayer) > order.indexOf(f.lblPlayer1) &&
                     order.indexOf(f.shpPlayer) > order.indexOf(f.lblPlayer2),
                 "the frame is drawn above both labels");
    }

    void soloGameKeepsPlaceOne()
    {
        setPlayers(1);
        frmPellorin& f = openWindow();
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("JUGADOR 1"));
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 1"));
        Var.ConfNombreUsuario = QStringLiteral("Lucía");
        Var.NombreJugador[1] = QStringLiteral("OTRO");
        QTest::mouseClick(f.lblPlayer1, Qt::LeftButton);
        QTest::mouseClick(f.lblPlayer2, Qt::LeftButton);
        QCOMPARE(Var.JugadorTurno, 1);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("Lucía"));
        QCOMPARE(f.lblPlayer1->ToolTipText(), QStringLiteral(" Jugando solo "));
        QCOMPARE(f.lblPlayer2->ToolTipText(), QStringLiteral(" Jugando solo "));
    }

    // Three players: each new character passes the turn, a repeated one and
    // the time limit do not; after a win the bar names the next player.
    void threePlayersTakeTurns()
    {
        setPlayers(3);
        frmPellorin& f = openWindow();
        QCOMPARE(f.lblPlayer1->ToolTipText(), QStringLiteral(" 3 Jugadores están jugando "));
        QCOMPARE(f.lblPlayer2->ToolTipText(), QStringLiteral(" 3 Jugadores están jugando "));
        startGame(QStringLiteral("PERRO"));
        QStringList bar;
        for (const QString& c : {QStringLiteral("P"), QStringLiteral("X"), QStringLiteral("E"), QStringLiteral("E"),
                                 QStringLiteral("R"), QStringLiteral("Y")})
            play(c), bar << QString::number(Var.JugadorTurno);
        QCOMPARE(bar.join(QLatin1Char(' ')), QStringLiteral("2 3 1 1 2 3"));
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 3"));
        play(QStringLiteral("O"));   // completes the phrase
        QCOMPARE(f.lblGame->Caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(Var.JugadorTurno, 1);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 1"));

        // The turn carries on into the next game; clicks pass it also between games.
        f.mnuMenuNew->Click();
        QCOMPARE(Var.JugadorTurno, 1);
        QTest::mouseClick(f.lblPlayer1, Qt::LeftButton);
        QCOMPARE(Var.JugadorTurno, 2);
        QTest::mouseClick(f.lblPlayer2, Qt::LeftButton);
        QCOMPARE(Var.JugadorTurno, 3);
        QCOMPARE(f.lblPlayer1->Caption(), QStringLiteral("JUGADOR 3"));
        QTest::mouseClick(f.lblPlayer1, Qt::LeftButton);
        QCOMPARE(Var.JugadorTurno, 1);
    }

    // A double click passes the turn once, then opens the players window.
    void doubleClickPassesTheTurnThenEditsThePlayers()
    {
        setPlayers(3);
        frmPellorin& f = openWindow();
        int opened = 0;
        int turnWhenOpened = 0;
        f.mnuNames->onClick = [&] {
            ++opened;
            turnWhenOpened = Var.JugadorTurno;
        };
        // The whole sequence a real double click gives: press, release, double click, release.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint at = f.lblPlayer1->mapTo(&f, f.lblPlayer1->rect().center());
        QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(opened, 1);
        QCOMPARE(turnWhenOpened, 2);
        QCOMPARE(Var.JugadorTurno, 2);
    }

    // The writer in place W of N who sits out goes to place N; the others close up.
    void writerMovesToTheEnd_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shown");      // the bar once the reduced game starts
        QTest::addColumn<QString>("tip");
        QTest::newRow("2 of 4") << 2 << 4 << "A C D B E F G H I" << "C" << " 3 Jugadores están jugando ";
        QTest::newRow("1 of 2") << 1 << 2 << "B A C D E F G H I" << "B" << " Jugando solo ";
        QTest::newRow("4 of 9") << 4 << 9 << "A B C E F G H I D" << "E" << " 8 Jugadores están jugando ";
        QTest::newRow("5 of 5") << 5 << 5 << "A B C D E F G H I" << "E" << " 4 Jugadores están jugando ";
    }
    void writerMovesToTheEnd()
    {
        QFETCH(int, writer);
        QFETCH(int, players);
        QFETCH(QString, order);
        QFETCH(QString, shown);
        QFETCH(QString, tip);
        setPlayers(players);
        for (int i = 1; i <= 9; ++i)
            Var.NombreJugador[i] = QString(QChar(u'A' + i - 1));
        frmPellorin& f = openWindow();
        Var.JugadorTurno = writer;

        // As the phrase window's OK does when the writer does not take part.
        JugadorAlFinal();
        Var.JugadoresEnJuego = Var.JugadoresSinEscritor;
        JugadorActual();

        QCOMPARE(names().join(QLatin1Char(' ')), order);
        QCOMPARE(Var.JugadorTurno, writer);
        QCOMPARE(f.lblPlayer1->Caption(), shown);
        QCOMPARE(f.lblPlayer1->ToolTipText(), tip);
        QCOMPARE(f.lblPlayer2->ToolTipText(), tip);

        // The next turn pass stays within the reduced count.
        startGame(QStringLiteral("SOL"));
        play(QStringLiteral("S"));
        const int expected = writer + 1 > players - 1 ? 1 : writer + 1;
        QCOMPARE(Var.JugadorTurno, expected);
        // The next game brings the writer back at the end of the order.
        f.mnuMenuNew->Click();
        QCOMPARE(Var.JugadoresEnJuego, players);
        QCOMPARE(names().join(QLatin1Char(' ')), order);
    }
};

QTEST_MAIN(TestPlayPlayers)
#include "test_play_players.moc"
