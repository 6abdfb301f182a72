/*
 * Follows a widget to its first expose with one event filter, put on the widget to catch the show
 * that gives it a native window, then on that window; a timer runs beside it, and whichever fires
 * first ends the watch.
 */
#include "platform/onscreen.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/timer.h"

namespace onscreen {

namespace {

class ExposeWatch : public QObject {
public:
    ExposeWatch(QWidget* window, QObject* owner, int fallbackMs, std::function<void()> run)
        : QObject(owner), window_(window), run_(std::move(run))
    {
        fallback_ = new Timer(this, fallbackMs, true);
        fallback_->onTimer = [this] { fire(); };
        window->installEventFilter(this);
        attach();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == window_ && e->type() == QEvent::Show)
            attach();
        else if (o == handle_ && e->type() == QEvent::Expose && handle_->isExposed())
            fire();
        return false;
    }

private:
    // The native window exists from the first show on.
    void attach()
    {
        if (!window_ || handle_ || !window_->windowHandle())
            return;
        handle_ = window_->windowHandle();
        handle_->installEventFilter(this);
        // A window already exposed may send no further event, so run_ can be called from within
        // the constructor.
        if (handle_->isExposed())
            fire();
    }

    void fire()
    {
        if (done_)
            return;
        // Set before run_ is called, so that an event or timer tick it causes cannot run it again.
        done_ = true;
        fallback_->SetEnabled(false);
        if (window_) window_->removeEventFilter(this);
        if (handle_) handle_->removeEventFilter(this);
        // Deferred, because the caller is still a method or timer callback of this object.
        deleteLater();
        if (run_)
            run_();
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    std::function<void()> run_;
    Timer* fallback_ = nullptr;
    bool done_ = false;
};

} // namespace

void whenExposed(QWidget* window, QObject* owner, int fallbackMs, std::function<void()> run)
{
    new ExposeWatch(window, owner, fallbackMs, std::move(run));
}

} // namespace onscreen
