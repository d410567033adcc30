/*
 * Finds an executable file and starts it through two forks, so that the new program belongs to
 * neither the caller nor a shell. A close-on-exec pipe links the grandchild to the parent: an
 * errno arrives on it if a step fails, and end of file means that execve closed it. The parent
 * first reaps the short-lived middle process, then blocks on the pipe, so startDetached returns
 * only when the outcome is known.
 */
#include "platform/linux/DetachedProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace orvanescope {
namespace {

// stat follows symbolic links, so a link to an executable regular file counts; the S_ISREG test
// keeps out folders, which can also pass X_OK.
bool isExecutableFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Only async-signal-safe calls from here on: the parent may have other threads.
[[noreturn]] void reportAndExit(int pipeFd, int error) {
    ssize_t written;
    do {
        written = ::write(pipeFd, &error, sizeof error);
    } while (written < 0 && errno == EINTR);
    ::_exit(127);
}

[[noreturn]] void runGrandchild(int pipeFd, const char* executable, char* const* argv, const char* workingDirectory) {
    // Signals ignored or blocked by us would otherwise stay so in the new program.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    // SIGKILL and SIGSTOP cannot be changed, so those calls fail and their result is ignored.
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &defaults, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    // The folder is entered before execve, so a relative executable path would be resolved against
    // it.
    if (workingDirectory != nullptr && ::chdir(workingDirectory) != 0) reportAndExit(pipeFd, errno);
    ::execve(executable, argv, environ);
    reportAndExit(pipeFd, errno);
}

}  // namespace

std::optional<std::filesystem::path> findExecutable(std::string_view program, std::string_view searchPath) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string_view::npos) {
        const std::filesystem::path path(program);
        if (!path.is_absolute() || !isExecutableFile(path)) return std::nullopt;
        return path;
    }
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        auto end = searchPath.find(':', start);
        if (end == std::string_view::npos) end = searchPath.size();
        // An empty entry, as between two colons, makes an empty path, which is not absolute and is
        // skipped.
        const std::filesystem::path folder(searchPath.substr(start, end - start));
        start = end + 1;
        if (!folder.is_absolute()) continue;
        auto candidate = folder / program;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

int startDetached(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                  const std::optional<std::filesystem::path>& workingDirectory) {
    if (arguments.empty()) return EINVAL;
    // Everything the children use is built before fork: they may not allocate.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // These strings must outlive the forks, since the children use pointers into them.
    const std::string executableText = executable.string();
    const std::string directoryText = workingDirectory ? workingDirectory->string() : std::string();
    const char* directory = workingDirectory ? directoryText.c_str() : nullptr;

    int fds[2];
    // Setting the flag at creation keeps a program started by another thread from inheriting the
    // write end and holding up the read below.
    if (::pipe2(fds, O_CLOEXEC) != 0) return errno;

    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return error;
    }
    if (child == 0) {
        ::close(fds[0]);
        if (::setsid() < 0) reportAndExit(fds[1], errno);
        const pid_t grandchild = ::fork();
        if (grandchild < 0) reportAndExit(fds[1], errno);
        if (grandchild == 0) runGrandchild(fds[1], executableText.c_str(), argv.data(), directory);
        ::_exit(0);
    }

    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes on a successful exec (close-on-exec) or carries the errno.
    int error = 0;
    // The parent's own write end has to be closed by now, or the read would never see end of file.
    ssize_t got;
    do {
        got = ::read(fds[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    if (got == static_cast<ssize_t>(sizeof error)) return error != 0 ? error : EIO;
    if (got != 0) return EIO;
    // Nothing written: the middle process must still have reached its own clean exit.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ECHILD;
    return 0;
}

}  // namespace orvanescope
