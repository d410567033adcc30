/*
 * Runs callables one at a time on a single worker thread. Callers change the task list, the timer
 * or the stop flag under one mutex and then wake the worker, which checks all three again before
 * it sleeps. Queued tasks go before a due tick, so a steady flow of tasks holds ticks back.
 */
#include "app/SerialTaskQueue.hpp"

#include <pthread.h>

#include <utility>

namespace orvanescope {
namespace {

// A task that throws must not end the thread, or nothing would ever run on it again.
void runAbsorbingFailures(const std::function<void()>& task) {
    try {
        task();
    } catch (...) {
    }
}

}  // namespace

SerialTaskQueue::SerialTaskQueue(const std::string& name) : thread_([this] { run(); }) {
    // Linux refuses a thread name longer than 15 bytes outright, hence the cut.
    pthread_setname_np(thread_.native_handle(), name.substr(0, 15).c_str());
}

SerialTaskQueue::~SerialTaskQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
        timer_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void SerialTaskQueue::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void SerialTaskQueue::startTimer(std::chrono::milliseconds period, std::function<void()> tick) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        timer_ = Timer{period, Clock::now() + period, std::move(tick)};
    }
    wake_.notify_all();
}

void SerialTaskQueue::stopTimer() {
    {
        std::lock_guard lock(mutex_);
        timer_.reset();
    }
    wake_.notify_all();
}

bool SerialTaskQueue::hasTimer() const {
    std::lock_guard lock(mutex_);
    return timer_.has_value();
}

void SerialTaskQueue::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!tasks_.empty()) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            // Released while the task runs, so the task itself may post or change the timer
            // without deadlock.
            lock.unlock();
            runAbsorbingFailures(task);
            lock.lock();
            continue;
        }
        if (timer_ && Clock::now() >= timer_->next) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1000 ms
            // with period 100, run at 1030, next at 1100.
            timer_->next += timer_->period;
            // After a long stall the ticks resume their rhythm rather than catch up.
            if (timer_->next <= Clock::now()) timer_->next = Clock::now() + timer_->period;
            // A copy, because once the lock is released timer_ may be reset or replaced while the
            // tick runs.
            auto tick = timer_->tick;
            lock.unlock();
            runAbsorbingFailures(tick);
            lock.lock();
            continue;
        }
        if (timer_)
            wake_.wait_until(lock, timer_->next);
        else
            wake_.wait(lock);
    }
}

}  // namespace orvanescope
