/*
 * Checks the environment for a display and holds back Qt's log messages while a PlatformStartGuard
 * exists. The guard's constructor installs holdingHandler, which queues ordinary messages under a
 * mutex and turns a fatal one into a short explanation and exit code 1. The destructor restores
 * the earlier handler and replays the queue in order. The queue and the earlier handler are shared
 * by the whole process, so one guard at a time is assumed.
 */
#include "views/shell/StartupGuard.hpp"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace orvanescope {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set.
    return value != nullptr && *value != '\0';
}

struct HeldMessage {
    QtMsgType type;
    // The context's texts point at static strings of the logging call site.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void holdingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "orvanescope: cannot open a window on the display (DISPLAY=%s, WAYLAND_DISPLAY=%s); "
                     "to run without one: xvfb-run -a orvanescope\n",
                     display ? display : "", wayland ? wayland : "");
        std::fflush(stderr);
        // Returning from a fatal message would let Qt abort the process; this ends it with a plain
        // status and runs no exit handlers or static destructors.
        std::_Exit(1);
    }
    std::lock_guard lock(heldMutex);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<std::string> missingDisplayMessage() {
    // QT_QPA_PLATFORM=offscreen passes without a display. The values are not tried out, so a wrong
    // DISPLAY passes too.
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return std::nullopt;
    return "orvanescope: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "to run without one: xvfb-run -a orvanescope";
}

PlatformStartGuard::PlatformStartGuard() { previousHandler = qInstallMessageHandler(holdingHandler); }

PlatformStartGuard::~PlatformStartGuard() {
    // Restored before the queue is emptied, so the replay below reaches the earlier handler
    // instead of being queued again.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(heldMutex);
        // Taken out in one step, so the lock is not held while the handler runs.
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace orvanescope
