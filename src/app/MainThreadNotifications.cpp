#include "app/MainThreadNotifications.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <functional>
#include <mutex>
#include <utility>

#include "core/base/NotificationCenter.hpp"

namespace orvanescope {

void installMainThreadNotificationDelivery() {
    static std::once_flag once;
    std::call_once(once, [] {
        NotificationCenter::defaultCenter().setMainThreadExecutor({
            [] {
                const QCoreApplication* app = QCoreApplication::instance();
                return app == nullptr || QThread::currentThread() == app->thread();
            },
            [](std::function<void()> task) {
                if (QCoreApplication* app = QCoreApplication::instance())
                    QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
            },
        });
    });
}

}  // namespace orvanescope
