// What selects a row of a list, for every kind of list: a list box, a file
// list, a folder list and a drop-down list. The left button, the keys on the
// focused list and code select a row and raise the click; taking the focus,
// the scroll bar, the wheel and the other buttons select nothing.

#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <map>

#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/form.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

namespace {

enum Kind { kListBox, kFileList, kDirList, kComboBox };

// Thirty rows "r00" to "r29" in each kind: items, files "rNN.jpg" or
// subfolders "rNN" of one folder.
QString& folder()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.path();
        for (int i = 0; i < 30; ++i) {
            const QString n = QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'));
            QDir(path).mkdir(n);
            QFile f(path + QLatin1Char('/') + n + QStringLiteral(".jpg"));
            f.open(QIODevice::WriteOnly);
        }
    }
    return path;
}

// A small window: a text box first in the tab order, then one list of the
// kind under test, whose clicks it counts.
class frmLists : public Form {
public:
    frmLists() : Form(QStringLiteral("frmLists")) {}

    Kind kind = kListBox;
    TextBox* txt = nullptr;
    ListRows* rows = nullptr;     // a list box, file list or folder list
    ComboBox* cbo = nullptr;
    int clicks = 0;

    QWidget* list() const { return rows ? static_cast<QWidget*>(rows) : cbo; }
    int count() const { return rows ? rows->ListCount() : cbo->ListCount(); }
    int index() const { return rows ? rows->ListIndex() : cbo->ListIndex(); }
    void setIndex(int i) { rows ? rows->SetListIndex(i) : cbo->SetListIndex(i); }
    // The row of a name ("r05"), whatever the kind.
    int rowOf(const QString& name) const
    {
        for (int i = 0; i < count(); ++i) {
            const QString t = rows ? rows->List(i) : cbo->List(i);
            if (t == name || t == name + QStringLiteral(".jpg"))
                return i;
        }
        return -1;
    }
    // The view that shows the rows: the list, or the drop-down's open list.
    QAbstractItemView* view() const { return rows ? static_cast<QAbstractItemView*>(rows) : cbo->view(); }

protected:
    void Design() override
    {
        SetClientSize(6000, 3000);
        txt = new TextBox(Client());
        txt->Move(120, 120, 2000, 400);
        rows = nullptr;
        cbo = nullptr;
        switch (kind) {
        case kListBox: {
            auto* l = new ListBox(Client());
            for (int i = 0; i < 30; ++i)
                l->AddItem(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')));
            rows = l;
            break;
        }
        case kFileList: {
            auto* l = new FileList(Client());
            l->SetPattern(QStringLiteral("*.jpg"));
            l->SetPath(folder());
            rows = l;
            break;
        }
        case kDirList: {
            auto* l = new DirList(Client());
            l->SetPath(folder());
            rows = l;
            break;
        }
        case kComboBox:
            cbo = new ComboBox(Client());
            for (int i = 0; i < 30; ++i)
                cbo->AddItem(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')));
            cbo->SetListIndex(-1);
            cbo->Move(120, 720, 2500, 375);
            cbo->onClick = [this] { ++clicks; };
            return;
        }
        rows->Move(120, 720, 2500, 1500);
        rows->onClick = [this] { ++clicks; };
    }
};

frmLists& window(Kind kind)
{
    static frmLists* f = new frmLists();
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f->kind = kind;
    f->Load();
    return *f;
}

QPoint rowCentre(QAbstractItemView* v, int row)
{
    const QModelIndex i = v->model()->index(row, 0);
    v->scrollTo(i);
    return v->visualRect(i).center();
}

// One notch of the wheel over the control, as the platform sends it: to its
// window, spontaneous (Qt gives the focus to a control that takes it by the
// wheel only for such an event).
void wheel(QWidget* w)
{
    QWidget* top = w->window();
    const QPointF at = w->rect().center();
    QWheelEvent e(w->mapTo(top, at), w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(top->windowHandle(), &e);
}

// Opens the drop-down's list, runs what the mouse does there, and closes it
// again unless a row was chosen.
template <class F>
void inOpenList(ComboBox* c, F mouse)
{
    c->showPopup();
    QTRY_VERIFY(c->view()->isVisible());
    // A release at once after opening is taken as the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    mouse(c->view());
    if (c->view()->isVisible())
        c->hidePopup();
}

} // namespace

class TestToolkitLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }

    void whatSelectsARow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("start");    // the row selected first; empty for none
        QTest::addColumn<QString>("expected"); // the row then selected; empty: unchanged, no click
        const struct { Kind kind; const char* name; } kinds[] = {
            {kListBox, "list box"}, {kFileList, "file list"}, {kDirList, "folder list"}, {kComboBox, "drop-down"}};
        const struct { const char* action; const char* start; const char* expected; } cases[] = {
            // Nothing chosen: nothing selected, no click.
            {"tab", "", ""},
            {"focus from code", "", ""},
            {"right click", "", ""},
            {"right click", "r05", ""},
            {"right double click", "", ""},
            {"middle click", "", ""},
            {"scroll bar", "", ""},
            {"wheel", "r05", ""},
            // A real selection: one click each.
            {"left click", "", "r07"},
            {"left click", "r05", "r07"},
            {"Down", "r05", "r06"},
            {"Up", "r05", "r04"},
            {"Home", "r05", "first"},
            {"End", "r05", "last"},
            {"PageDown", "r05", "below"},
            {"PageUp", "r05", "above"},
            {"code", "", "r09"},
        };
        for (const auto& k : kinds)
            for (const auto& c : cases) {
                // The drop-down's open list scrolls by arrows at its ends, not by a bar.
                if (k.kind == kComboBox && !qstrcmp(c.action, "scroll bar"))
                    continue;
                QTest::addRow("%s, %s%s%s", k.name, c.action, *c.start ? " from " : "", c.start)
                    << int(k.kind) << QString::fromLatin1(c.action) << QString::fromLatin1(c.start)
                    << QString::fromLatin1(c.expected);
            }
    }
    void whatSelectsARow()
    {
        QFETCH(int, kind);
        QFETCH(QString, action);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        frmLists& f = window(Kind(kind));
        QVERIFY(testsupport::showActive(f));
        f.txt->SetFocus();
        QTRY_VERIFY(f.txt->hasFocus());
        if (!start.isEmpty())
            f.setIndex(f.rowOf(start));
        const int before = f.index();
        QVERIFY(start.isEmpty() ? (kind == kDirList ? before >= 0 : before == -1) : before == f.rowOf(start));
        f.clicks = 0;
        QAbstractItemView* v = f.view();

        const std::map<QString, Qt::Key> keys = {{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home},
                                                 {"End", Qt::Key_End}, {"PageDown", Qt::Key_PageDown},
                                                 {"PageUp", Qt::Key_PageUp}};
        auto onRow = [&](Qt::MouseButton b, bool twice) {
            auto act = [&](QAbstractItemView* view) {
                const QPoint at = rowCentre(view, f.rowOf(QStringLiteral("r07")));
                if (twice)
                    QTest::mouseDClick(view->viewport(), b, {}, at);
                else
                    QTest::mouseClick(view->viewport(), b, {}, at);
            };
            if (f.cbo) inOpenList(f.cbo, act);
            else act(v);
        };

        if (action == QLatin1String("tab")) {
            QTest::keyClick(f.txt, Qt::Key_Tab);
            QVERIFY(f.list()->hasFocus());
        } else if (action == QLatin1String("focus from code")) {
            f.list()->setFocus(Qt::OtherFocusReason);
            QVERIFY(f.list()->hasFocus());
        } else if (action == QLatin1String("right click")) {
            onRow(Qt::RightButton, false);
        } else if (action == QLatin1String("right double click")) {
            onRow(Qt::RightButton, true);
        } else if (action == QLatin1String("middle click")) {
            onRow(Qt::MiddleButton, false);
        } else if (action == QLatin1String("left click")) {
            onRow(Qt::LeftButton, false);
        } else if (action == QLatin1String("scroll bar")) {
            auto act = [&](QAbstractItemView* view) {
                QScrollBar* sb = view->verticalScrollBar();
                QVERIFY(sb->isVisible());
                const int was = sb->value();
                QTest::mouseClick(sb, Qt::LeftButton, {}, QPoint(sb->width() / 2, sb->height() - 4));
                QVERIFY(sb->value() > was);
            };
            act(v);
        } else if (action == QLatin1String("wheel")) {
            // Over a list that does not hold the focus.
            wheel(f.rows ? f.rows->viewport() : static_cast<QWidget*>(f.cbo));
        } else if (keys.count(action)) {
            f.list()->setFocus(Qt::OtherFocusReason);
            QVERIFY(f.list()->hasFocus());
            QCOMPARE(f.clicks, 0);
            QTest::keyClick(f.list(), keys.at(action));
        } else if (action == QLatin1String("code")) {
            f.setIndex(f.rowOf(QStringLiteral("r09")));
        } else {
            QFAIL("unknown action");
        }

        if (expected.isEmpty()) {
            QCOMPARE(f.index(), before);
            QCOMPARE(f.clicks, 0);
            return;
        }
        QCOMPARE(f.clicks, 1);
        if (expected == QLatin1String("first"))
            QCOMPARE(f.index(), 0);
        else if (expected == QLatin1String("last"))
            QCOMPARE(f.index(), f.count() - 1);
        else if (expected == QLatin1String("below"))
            QVERIFY(f.index() > before);
        else if (expected == QLatin1String("above"))
            QVERIFY(f.index() >= 0 && f.index() < before);
        else
            QCOMPARE(f.index(), f.rowOf(expected));
    }
};

QTEST_MAIN(TestToolkitLists)
#include "test_toolkit_lists.moc"
