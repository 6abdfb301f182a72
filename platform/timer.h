#pragma once
// Timers as the game's windows use them: an interval in milliseconds, the
// first tick one interval after the timer is enabled, ticks whether or not
// the window is enabled. The clock behind them is Qt's event loop, or a
// manual clock that tests advance by hand.

#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);   // restarts a running timer
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);   // enabling a running timer keeps its phase

    std::function<void()> onTimer;

    // Runs one tick now, as the clock would.
    void Tick();

private:
    friend class Clock;
    void restart();

    int interval_ = 0;
    bool enabled_ = false;
    QTimer qt_;
    long long due_ = 0;   // manual clock: time of the next tick
    long long order_ = 0; // manual clock: tie-break, enabling order
};

// The time base of every Timer.
class Clock {
public:
    // Switches every timer to a manual clock that only Advance moves.
    static void UseManual(bool manual);
    static bool IsManual();
    // Manual clock: moves time forward, firing every due tick in time order.
    static void Advance(int ms);
    static long long Now();

private:
    friend class Timer;
};
