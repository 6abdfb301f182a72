/*
 * Runs each Timer on its own QTimer or, in manual mode, from a due time that Clock::Advance
 * compares with g_now. Both ways end in Tick. Changes of interval, state or clock go through
 * restart, which begins a full interval anew.
 */
#include "platform/timer.h"

#include <algorithm>
#include <vector>

namespace {
bool g_manual = false;
long long g_now = 0;
long long g_order = 0;
std::vector<Timer*> g_timers;
} // namespace

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs)
{
    g_timers.push_back(this);
    qt_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qt_, &QTimer::timeout, this, [this] {
        if (enabled_)
            Tick();
    });
    if (enabled)
        SetEnabled(true);
}

Timer::~Timer()
{
    g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), this), g_timers.end());
}

void Timer::restart()
{
    qt_.stop();
    if (!enabled_ || interval_ <= 0)
        return;
    due_ = g_now + interval_;
    order_ = ++g_order;
    if (!g_manual)
        qt_.start(interval_);
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

void Timer::Tick()
{
    if (onTimer)
        onTimer();
}

void Clock::UseManual(bool manual)
{
    g_manual = manual;
    // Stops or starts each QTimer to suit the new mode; the part of an interval already run is
    // lost.
    for (Timer* t : g_timers)
        t->restart();
}

bool Clock::IsManual()
{
    return g_manual;
}

long long Clock::Now()
{
    return g_now;
}

void Clock::Advance(int ms)
{
    const long long target = g_now + ms;
    // Searches afresh after each tick, as a callback may change the list. From 0, intervals 30 and
    // 50 under Advance(100) tick at 30, 50, 60, 90 and 100.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : g_timers) {
            if (!t->enabled_ || t->interval_ <= 0 || t->due_ > target)
                continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_))
                next = t;
        }
        if (!next)
            break;
        g_now = next->due_;
        // Moved on before Tick, so that a nested Advance can't fire this tick again and a callback
        // may delete its timer.
        next->due_ += next->interval_;
        next->Tick();
    }
    // A tick may advance the clock itself (a test answering a message box):
    // time never runs back.
    if (g_now < target)
        g_now = target;
}
