#include "picking/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace huesnap::picking {

FramePacer::FramePacer(std::function<void()> work, QObject* parent)
    : QObject(parent), work_(std::move(work)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::run);
}

void FramePacer::setRate(double perSecond) {
    if (perSecond <= 0) return;
    rate_ = perSecond;
    // A frame already waiting keeps to the new display's refresh, counted from the last run.
    if (timer_.isActive()) {
        timer_.stop();
        request();
    }
}

void FramePacer::request() {
    if (timer_.isActive()) return;
    const double periodMs = 1000.0 / rate_;
    const double sinceMs =
        sinceRun_.isValid() ? static_cast<double>(sinceRun_.nsecsElapsed()) / 1e6 : periodMs;
    // Whole milliseconds, rounded up: never two runs within one refresh.
    timer_.start(static_cast<int>(std::ceil(std::max(0.0, periodMs - sinceMs))));
}

void FramePacer::runNow() {
    if (!timer_.isActive()) return;
    timer_.stop();
    run();
}

void FramePacer::run() {
    sinceRun_.start();
    work_();
}

}  // namespace huesnap::picking
