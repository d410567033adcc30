#include "app/MainThreadNotifications.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "core/base/NotificationCenter.hpp"

namespace orvanescope {
namespace {

// Deliveries queued from other threads. They travel through this lock rather than inside Qt's queued
// call (which carries no state of ours), so the thread checker sees the hand-over.
struct QueuedDeliveries {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

QueuedDeliveries& queuedDeliveries() {
    static QueuedDeliveries queued;
    return queued;
}

void runQueuedDeliveries() {
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(queuedDeliveries().mutex);
        tasks.swap(queuedDeliveries().tasks);
    }
    for (const auto& task : tasks) task();
}

void enqueueOnMainThread(std::function<void()> task) {
    auto& queued = queuedDeliveries();
    std::lock_guard lock(queued.mutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;  // gone at shutdown: no event loop is left to deliver to
    queued.tasks.push_back(std::move(task));
    QMetaObject::invokeMethod(app, [] { runQueuedDeliveries(); }, Qt::QueuedConnection);
}

}  // namespace

void installMainThreadNotificationDelivery() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::thread::id mainThread = std::this_thread::get_id();
        NotificationCenter::defaultCenter().setMainThreadExecutor({
            [mainThread] { return std::this_thread::get_id() == mainThread; },
            enqueueOnMainThread,
        });
    });
}

}  // namespace orvanescope
