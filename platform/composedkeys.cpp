#include "platform/composedkeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "platform/form.h"

namespace composedkeys {

namespace {

bool editsText(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

class ComposedKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Polish && t != QEvent::InputMethod && t != QEvent::InputMethodQuery)
            || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!takesComposedAsKeys(w))
            return false;
        if (t == QEvent::Polish) {
            // Qt composes only for a control that says it takes input-method
            // text; keys that compose nothing still come as keys.
            w->setAttribute(Qt::WA_InputMethodEnabled);
            return false;
        }
        if (t == QEvent::InputMethodQuery) {
            // The control answers, and says yes (a list, left to itself,
            // says no).
            auto* q = static_cast<QInputMethodQueryEvent*>(e);
            static_cast<QObject*>(w)->event(q);
            if (q->queries() & Qt::ImEnabled)
                q->setValue(Qt::ImEnabled, w->isEnabled());
            return true;
        }
        // The committed characters, one key press each; a sequence still
        // being composed shows nothing.
        const QString text = static_cast<QInputMethodEvent*>(e)->commitString();
        QPointer<QWidget> target(w);
        for (QChar c : text) {
            if (!target)
                break;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(target, &press);
        }
        e->accept();
        return true;
    }
};

} // namespace

bool takesComposedAsKeys(const QWidget* w)
{
    if (!w || !dynamic_cast<const Form*>(w->window()) || editsText(w))
        return false;
    return w->isWindow() || w->focusPolicy() != Qt::NoFocus;
}

void install()
{
    static ComposedKeys* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ComposedKeys(qApp);
    qApp->installEventFilter(filter);
}

} // namespace composedkeys
