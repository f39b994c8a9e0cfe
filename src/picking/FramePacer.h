#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace huesnap::picking {

// Runs a piece of work at most once per display refresh. Requests between two runs merge
// into one: the first request after a quiet spell runs at the next turn of the event loop,
// after the events already queued; later ones wait for the refresh after the last run.
class FramePacer : public QObject {
public:
    explicit FramePacer(std::function<void()> work, QObject* parent = nullptr);

    // Refreshes per second of the display the work shows on; a request waiting is timed anew.
    void setRate(double perSecond);
    double rate() const { return rate_; }

    // The work runs once at the next frame, however many requests come before it.
    void request();
    // A request waiting runs now (its frame counts as run).
    void runNow();
    // A request waiting is dropped.
    void cancel() { timer_.stop(); }
    bool pending() const { return timer_.isActive(); }

private:
    void run();

    std::function<void()> work_;
    QTimer timer_;
    QElapsedTimer sinceRun_;  // invalid until the first run
    double rate_ = 60.0;
};

}  // namespace huesnap::picking
