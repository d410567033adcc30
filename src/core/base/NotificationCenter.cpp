/*
 * Passes named notifications to the observers registered under that name. A post from the main
 * thread, or with no executor set, calls them before it returns; from another thread it is queued
 * through the executor. One mutex guards the registrations and the executor pointer, and is
 * released before any observer runs.
 */
#include "core/base/NotificationCenter.hpp"

#include <algorithm>
#include <utility>

namespace orvanescope {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(std::string name, Observer observer) {
    auto registration = std::make_shared<Registration>();
    registration->name = std::move(name);
    registration->observer = std::move(observer);
    std::lock_guard lock(mutex_);
    // Taken under the same lock as the append, so ids are unique and the list keeps registration
    // order.
    registration->id = nextId_++;
    registrations_.push_back(registration);
    return Token(registration->id);
}

// An invalid token, or one already removed, is ignored.
void NotificationCenter::removeObserver(Token token) {
    if (!token.isValid()) return;
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                    [&](const auto& registration) { return registration->id == token.id_; });
    if (found == registrations_.end()) return;
    // A delivery already under way holds its own reference and checks the flag before each call.
    (*found)->active.store(false);
    registrations_.erase(found);
}

void NotificationCenter::post(std::string name, std::any object) {
    std::shared_ptr<const MainThreadExecutor> executor;
    {
        std::lock_guard lock(mutex_);
        // Sharing ownership lets setMainThreadExecutor swap the executor while this post still
        // uses the old one.
        executor = executor_;
    }
    Notification notification{std::move(name), std::move(object)};
    if (executor && !executor->isMainThread()) {
        // The queued call captures this, so the center must outlive it.
        executor->enqueue([this, notification = std::move(notification)] { deliver(notification); });
        return;
    }
    deliver(notification);
}

void NotificationCenter::setMainThreadExecutor(MainThreadExecutor executor) {
    auto shared = std::make_shared<const MainThreadExecutor>(std::move(executor));
    std::lock_guard lock(mutex_);
    executor_ = std::move(shared);
}

// Works on a snapshot: an observer added during delivery first hears the next notification, while
// one removed before its turn is skipped.
void NotificationCenter::deliver(const Notification& notification) {
    std::vector<std::shared_ptr<Registration>> matching;
    {
        std::lock_guard lock(mutex_);
        for (const auto& registration : registrations_)
            if (registration->name == notification.name) matching.push_back(registration);
    }
    // Called outside the lock, so an observer may add or remove observers (itself included).
    for (const auto& registration : matching)
        if (registration->active.load()) registration->observer(notification);
}

}  // namespace orvanescope
