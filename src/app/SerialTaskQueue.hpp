#pragma once
// One worker thread that runs posted tasks one at a time, in order, and an optional repeating timer whose
// ticks run on the same thread. Plain standard-library threads and locks, so the thread checker sees every
// hand-over (it cannot see inside an uninstrumented Qt).

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace orvanescope {

class SerialTaskQueue {
public:
    using Clock = std::chrono::steady_clock;

    // `name` names the thread for debuggers (at most 15 characters are kept).
    explicit SerialTaskQueue(const std::string& name);
    // Drops the tasks still queued, waits for one under way.
    ~SerialTaskQueue();
    SerialTaskQueue(const SerialTaskQueue&) = delete;
    SerialTaskQueue& operator=(const SerialTaskQueue&) = delete;

    void post(std::function<void()> task);

    // First tick one period from now, then every period. Replaces the running timer, if any, in one step.
    void startTimer(std::chrono::milliseconds period, std::function<void()> tick);
    void stopTimer();
    bool hasTimer() const;

private:
    struct Timer {
        std::chrono::milliseconds period;
        Clock::time_point next;
        std::function<void()> tick;
    };

    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::optional<Timer> timer_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is built
};

}  // namespace orvanescope
