#include "app/MainThreadNotifications.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "core/base/NotificationCenter.hpp"

namespace orvanescope {
namespace {

// Lives on the main thread and runs the deliveries queued from other threads. Tasks travel through its
// own lock rather than inside Qt's queued call, so the thread checker sees the hand-over.
class NotificationRelay final : public QObject {
    Q_OBJECT

public:
    void enqueue(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        QMetaObject::invokeMethod(this, "deliverQueued", Qt::QueuedConnection);
    }

private:
    Q_INVOKABLE void deliverQueued() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (const auto& task : tasks) task();
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace

void installMainThreadNotificationDelivery() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::thread::id mainThread = std::this_thread::get_id();
        auto* relay = new NotificationRelay;  // lives as long as the process
        NotificationCenter::defaultCenter().setMainThreadExecutor({
            [mainThread] { return std::this_thread::get_id() == mainThread; },
            [relay](std::function<void()> task) { relay->enqueue(std::move(task)); },
        });
    });
}

}  // namespace orvanescope

#include "MainThreadNotifications.moc"
