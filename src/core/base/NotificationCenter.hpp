#pragma once
// Named notifications with an optional object, delivered to every observer of the name.
//
// Observers run on the main thread. A post made on the main thread (or before any main-thread executor is
// installed) is delivered at once, in registration order; a post from any other thread is handed to the
// installed executor, which the Qt layer backs with a queued call to the application's thread.

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orvanescope {

struct Notification {
    std::string name;
    std::any object;  // empty when posted without one
};

class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    // Identifies one registration; a default-constructed token identifies none.
    class Token {
    public:
        Token() = default;
        bool isValid() const { return id_ != 0; }
        friend bool operator==(Token, Token) = default;

    private:
        friend class NotificationCenter;
        explicit Token(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    // Where posts from other threads go. `isMainThread` and `enqueue` are called from any thread.
    struct MainThreadExecutor {
        std::function<bool()> isMainThread;
        std::function<void(std::function<void()>)> enqueue;
    };

    // The process-wide centre.
    static NotificationCenter& defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    Token addObserver(std::string name, Observer observer);
    // After this returns on the main thread, the observer is not called again. Unknown tokens are ignored.
    void removeObserver(Token token);

    void post(std::string name, std::any object = {});

    void setMainThreadExecutor(MainThreadExecutor executor);

private:
    struct Registration {
        std::uint64_t id;
        std::string name;
        Observer observer;
        std::atomic<bool> active{true};
    };

    void deliver(const Notification& notification);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Registration>> registrations_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<const MainThreadExecutor> executor_;
};

}  // namespace orvanescope
