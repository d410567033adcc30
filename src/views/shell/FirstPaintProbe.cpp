/*
 * Saves a picture of one window after its first paint and ends the program with the outcome. The
 * path from the environment decides whether a probe exists at all; watch then hooks it to a window
 * as an event filter. The first paint event queues capture, which measures, saves, prints and asks
 * the event loop to exit.
 */
#include "views/shell/FirstPaintProbe.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/base/NumberText.hpp"

namespace orvanescope {

double millisecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat: the start time in clock ticks after boot. The command name (field 2)
    // may hold spaces, so the fields are counted after its closing parenthesis.
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The last parenthesis counts, since the name may hold one itself: in "7 (a) b) S 1" the text
    // two places on starts at S, field 3.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22) continue;
        const double ticks = std::strtod(field.c_str(), nullptr);
        timespec now{};
        // This clock runs on during suspend, as the start time's does. With 100 ticks a second,
        // 5000 ticks are 50000 ms, so at 50320 ms after boot the result is 320.
        clock_gettime(CLOCK_BOOTTIME, &now);
        const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
        return nowMs - ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return -1;
}

FirstPaintProbe* FirstPaintProbe::fromEnvironment(QObject* parent) {
    const QString path = qEnvironmentVariable("ORVANESCOPE_SCREENSHOT");
    if (path.isEmpty()) return nullptr;
    return new FirstPaintProbe(path, parent);
}

FirstPaintProbe::FirstPaintProbe(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

void FirstPaintProbe::watch(QWidget* window) {
    window_ = window;
    if (window != nullptr) window->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
        // Set before capture runs: grab() paints the window again, and that must not queue a
        // second capture.
        painted_ = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &FirstPaintProbe::capture);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintProbe::capture() {
    // Taken ahead of grab() and the PNG encoding, so their time is not counted.
    const double elapsed = millisecondsSinceProcessStart();
    if (!window_) return;
    const bool saved = window_->grab().save(path_, "PNG");
    const std::string line = (saved ? "orvanescope: saved " : "orvanescope: could not save ") + path_.toStdString() +
                             "; first paint " + formatFixed(elapsed, 0) + " ms after start\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(saved ? 0 : 1);
}

}  // namespace orvanescope
