/*
 * Talks to the kernel's nl80211 family through libnl and serves the results as a WiFiInterface. A
 * pass starts with defaultInterface(), which picks a station interface and stores its link state,
 * and goes on with scanForNetworks(), which triggers a scan, waits for its end, dumps the kernel's
 * cache and passes the entries through the SightingLog. Both run under the mutex in State, which
 * owns the request socket, the log and the interface object. interrupt() and radioSwitchedOff()
 * take no lock, so they work while a scan is being waited for.
 */
#include "platform/linux/Nl80211WiFiClient.hpp"

#include <linux/nl80211.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <netlink/msg.h>
#include <netlink/netlink.h>
#include <netlink/socket.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "core/base/NumberText.hpp"
#include "platform/linux/Nl80211Conversions.hpp"
#include "platform/linux/Nl80211Selection.hpp"

namespace orvanescope {
namespace {

using Clock = std::chrono::steady_clock;
using MessageBytes = std::vector<std::uint8_t>;

struct SocketDeleter {
    void operator()(nl_sock* socket) const { nl_socket_free(socket); }
};
struct MessageDeleter {
    void operator()(nl_msg* message) const { nlmsg_free(message); }
};
// nl_cb_put drops one reference; the one from nl_cb_alloc is the last here, so the set is freed.
struct CallbackDeleter {
    void operator()(nl_cb* callbacks) const { nl_cb_put(callbacks); }
};
using SocketPtr = std::unique_ptr<nl_sock, SocketDeleter>;
using MessagePtr = std::unique_ptr<nl_msg, MessageDeleter>;
using CallbackPtr = std::unique_ptr<nl_cb, CallbackDeleter>;

genlmsghdr* genericHeader(nl_msg* message) { return static_cast<genlmsghdr*>(nlmsg_data(nlmsg_hdr(message))); }

// Copies the attributes out, because libnl frees the message once the callback has returned. A
// message without attributes gives an empty vector.
MessageBytes attributesOf(nl_msg* message) {
    genlmsghdr* header = genericHeader(message);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(genlmsg_attrdata(header, 0));
    const int length = genlmsg_attrlen(header, 0);
    if (length <= 0) return {};
    return MessageBytes(begin, begin + length);
}

// Splits the time into whole seconds and the rest in microseconds: 1500 ms becomes 1 s and 500000
// us. It bounds each single receive, not a whole exchange.
void setReceiveTimeout(nl_sock* socket, std::chrono::milliseconds timeout) {
    timeval value{};
    value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(nl_socket_get_fd(socket), SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
}

// One request and its replies. `error` is 0 or a negative errno: the
// kernel's own, -ETIMEDOUT when a receive timed out, -EIO for anything else.
struct Exchange {
    int error = 0;
    bool done = false;
    bool interrupted = false;
    std::vector<MessageBytes> messages;
};

// Called once per reply message, so a dump of twenty entries leaves twenty elements, in the order
// received.
int onValid(nl_msg* message, void* context) {
    static_cast<Exchange*>(context)->messages.push_back(attributesOf(message));
    return NL_OK;
}
// Serves both as the end of a dump and as the acknowledgement of a plain command, whichever the
// request brings.
int onFinish(nl_msg*, void* context) {
    static_cast<Exchange*>(context)->done = true;
    return NL_STOP;
}
// Collecting goes on to the end of the dump; run() then throws the inconsistent result away and
// asks again.
int onDumpInterrupted(nl_msg*, void* context) {
    static_cast<Exchange*>(context)->interrupted = true;
    return NL_OK;
}
int onError(sockaddr_nl*, nlmsgerr* error, void* context) {
    auto* exchange = static_cast<Exchange*>(context);
    // Keeps the kernel's errno, so that callers can tell a refusal such as -EPERM from a broken
    // connection.
    exchange->error = error->error < 0 ? error->error : -EIO;
    exchange->done = true;
    return NL_STOP;
}

// A connected generic netlink socket together with the family number that requests need. Each
// exchange runs to its end before the next one starts, so callers must not share it between
// threads without a lock; State's mutex provides that.
class Nl80211Socket {
public:
    static std::unique_ptr<Nl80211Socket> open(std::chrono::milliseconds receiveTimeout) {
        SocketPtr socket(nl_socket_alloc());
        if (!socket || genl_connect(socket.get()) < 0) return nullptr;
        // The kernel assigns family numbers at run time, so the number is looked up by name for
        // each new connection.
        const int family = genl_ctrl_resolve(socket.get(), "nl80211");
        if (family < 0) return nullptr;
        setReceiveTimeout(socket.get(), receiveTimeout);
        return std::unique_ptr<Nl80211Socket>(new Nl80211Socket(std::move(socket), family));
    }

    nl_sock* raw() const { return socket_.get(); }

    // Sends one command and collects its replies; a dump interrupted by a
    // change in the kernel's tables is retried once.
    template <typename Fill>
    Exchange run(std::uint8_t command, bool dump, Fill fill) {
        // `fill` may run twice, each time on a new message, so it must not use up what it
        // captures. If the second dump is interrupted too, its result is returned as it stands.
        Exchange exchange = runOnce(command, dump, fill);
        if (exchange.error == 0 && exchange.interrupted) exchange = runOnce(command, dump, fill);
        return exchange;
    }

private:
    Nl80211Socket(SocketPtr socket, int family) : socket_(std::move(socket)), family_(family) {}

    template <typename Fill>
    Exchange runOnce(std::uint8_t command, bool dump, Fill fill) {
        Exchange exchange;
        MessagePtr message(nlmsg_alloc());
        CallbackPtr callbacks(nl_cb_alloc(NL_CB_CUSTOM));
        // The order counts: the header goes in before `fill` appends attributes. A failure here is
        // local, and -ENOMEM leaves the connection open, unlike -EIO or -ETIMEDOUT.
        if (!message || !callbacks ||
            !genlmsg_put(message.get(), NL_AUTO_PORT, NL_AUTO_SEQ, family_, 0, dump ? NLM_F_DUMP : 0, command, 0) ||
            !fill(message.get())) {
            exchange.error = -ENOMEM;
            return exchange;
        }
        // The handlers get a pointer to the local `exchange`. They sit in a callback set of this
        // call, not in the socket's own, so the pointer is gone with the function.
        nl_cb_set(callbacks.get(), NL_CB_VALID, NL_CB_CUSTOM, onValid, &exchange);
        nl_cb_set(callbacks.get(), NL_CB_FINISH, NL_CB_CUSTOM, onFinish, &exchange);
        nl_cb_set(callbacks.get(), NL_CB_ACK, NL_CB_CUSTOM, onFinish, &exchange);
        nl_cb_set(callbacks.get(), NL_CB_DUMP_INTR, NL_CB_CUSTOM, onDumpInterrupted, &exchange);
        nl_cb_err(callbacks.get(), NL_CB_CUSTOM, onError, &exchange);

        // nl_send_auto fills in the port and sequence number and asks for an acknowledgement,
        // which is what ends a command that is not a dump.
        if (nl_send_auto(socket_.get(), message.get()) < 0) {
            exchange.error = -EIO;
            return exchange;
        }
        // A dump can take several receives, so the loop runs until a handler marks the exchange as
        // done.
        while (!exchange.done) {
            const int received = nl_recvmsgs_report(socket_.get(), callbacks.get());
            // Tested before the return value: libnl may return a negative code after onError has
            // stored the kernel's errno, and that errno must not be replaced by -EIO.
            if (exchange.done) break;
            if (received == 0) {  // the receive timed out
                exchange.error = -ETIMEDOUT;
                break;
            }
            if (received < 0) {
                exchange.error = -EIO;
                break;
            }
        }
        return exchange;
    }

    SocketPtr socket_;
    int family_;
};

// False when the message has no room left, which runOnce reports as -ENOMEM.
bool putIndex(nl_msg* message, std::uint32_t index) {
    return nla_put_u32(message, NL80211_ATTR_IFINDEX, index) == 0;
}

// Waits for the end of a scan on one radio, on a socket subscribed to
// nl80211's "scan" multicast group before the scan was triggered.
class ScanEventWaiter {
public:
    // `interrupted` also stands for a failure to allocate, poll or receive. The caller treats it
    // as the end of waiting, not as a failed scan.
    enum class Outcome { ended, timedOut, interrupted };

    // Uses a socket of its own, so that multicast events do not mix with the replies on the
    // request socket. Without a value the scan can still be triggered, but its end is not waited
    // for.
    static std::optional<ScanEventWaiter> subscribe(std::uint32_t interfaceIndex, std::optional<std::uint32_t> wiphy) {
        SocketPtr socket(nl_socket_alloc());
        if (!socket || genl_connect(socket.get()) < 0) return std::nullopt;
        const int group = genl_ctrl_resolve_grp(socket.get(), "nl80211", "scan");
        if (group < 0 || nl_socket_add_membership(socket.get(), group) < 0) return std::nullopt;
        return ScanEventWaiter(std::move(socket), interfaceIndex, wiphy);
    }

    // Ended when new results arrived (or the scan was aborted, which leaves
    // the cache as good as it gets) before the deadline; interrupted at once
    // when `interruption` becomes readable.
    Outcome wait(std::chrono::milliseconds timeout, int interruption) {
        // One fixed deadline on the steady clock: events of other radios wake the loop without
        // lengthening the wait, and changes of the wall clock do not matter.
        const auto deadline = Clock::now() + timeout;
        CallbackPtr callbacks(nl_cb_alloc(NL_CB_CUSTOM));
        if (!callbacks) return Outcome::interrupted;
        // `this` is handed over here and not in the constructor, because subscribe() moves the
        // waiter into the optional it returns. The waiter must stay in place while wait() runs.
        nl_cb_set(callbacks.get(), NL_CB_VALID, NL_CB_CUSTOM, onEvent, this);
        // Events carry the kernel's sequence numbers, not ours.
        nl_cb_set(callbacks.get(), NL_CB_SEQ_CHECK, NL_CB_CUSTOM, acceptAnySequence, nullptr);
        while (!finished_) {
            // Rounded down to whole milliseconds, so less than 1 ms left counts as timed out.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return Outcome::timedOut;
            pollfd descriptors[] = {{nl_socket_get_fd(socket_.get()), POLLIN, 0}, {interruption, POLLIN, 0}};
            // A negative descriptor means there is nothing to interrupt with; the second entry is
            // then not polled and its revents stays 0.
            const int ready = poll(descriptors, interruption >= 0 ? 2 : 1, static_cast<int>(left.count()));
            // A signal is no reason to stop; the time left is worked out anew.
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return Outcome::timedOut;
            // Looked at before the socket is read, so an interruption wins when both are ready.
            if (ready < 0 || descriptors[1].revents != 0) return Outcome::interrupted;
            if (nl_recvmsgs_report(socket_.get(), callbacks.get()) < 0) return Outcome::interrupted;
        }
        return Outcome::ended;
    }

private:
    ScanEventWaiter(SocketPtr socket, std::uint32_t interfaceIndex, std::optional<std::uint32_t> wiphy)
        : socket_(std::move(socket)), interfaceIndex_(interfaceIndex), wiphy_(wiphy) {}

    static int acceptAnySequence(nl_msg*, void*) { return NL_OK; }

    // Sets the flag and leaves it set, so further messages in the same receive cannot undo it. A
    // waiter therefore serves one scan.
    static int onEvent(nl_msg* message, void* context) {
        auto* self = static_cast<ScanEventWaiter*>(context);
        if (nl80211::endsScanOf(genericHeader(message)->cmd, attributesOf(message), self->interfaceIndex_, self->wiphy_))
            self->finished_ = true;
        return NL_OK;
    }

    SocketPtr socket_;
    std::uint32_t interfaceIndex_;
    std::optional<std::uint32_t> wiphy_;
    bool finished_ = false;
};

// Nanoseconds of CLOCK_BOOTTIME, the clock of the kernel's last-seen stamps.
std::int64_t boottimeNow() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Widened before the multiplication; 12 s and 5 ns give 12000000005.
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Whether the network interface is administratively up. Asked by index: the
// name the kernel lists may be any bytes.
bool interfaceIsUp(std::uint32_t index) {
    ifreq request{};
    // An index that no longer has a name belongs to an interface that is gone, which counts as
    // down.
    if (if_indextoname(index, request.ifr_name) == nullptr) return false;
    // The socket carries no traffic; the ioctl needs some descriptor to be asked through.
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return false;
    const bool up = ioctl(descriptor, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_UP) != 0;
    close(descriptor);
    return up;
}

// Whether the interface's radio is blocked, by its own switch or another
// (rfkill): cfg80211 registers one rfkill switch per radio, beside it in
// sysfs, which anyone may read.
bool radioIsBlocked(std::uint32_t index) {
    char name[IF_NAMESIZE] = {};
    // Whatever cannot be read here counts as not blocked, so missing sysfs entries do not rule an
    // interface out.
    if (if_indextoname(index, name) == nullptr) return false;
    std::error_code error;
    const std::filesystem::path radio = std::filesystem::path("/sys/class/net") / name / "phy80211";
    // The overloads with an error code do not throw for a missing or vanishing directory; the
    // error ends the loop instead.
    for (auto entry = std::filesystem::directory_iterator(radio, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (!entry->path().filename().string().starts_with("rfkill")) continue;
        // Either switch is enough to silence the radio: soft 0 with hard 1 is blocked.
        for (const char* state : {"soft", "hard"}) {
            std::ifstream file(entry->path() / state);
            char value = '0';
            if (file >> value && value == '1') return true;
        }
    }
    return false;
}

// Readable once interrupt() was called; closed with the client.
class Interruption {
public:
    // If eventfd fails, the descriptor is -1: a wait under way cannot be woken then, but the flag
    // still keeps later ones from starting.
    Interruption() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Interruption() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    void raise() const {
        // Set before the write, so a thread woken by the descriptor already finds the flag.
        // Nothing here clears the flag or reads the counter, so an interruption is permanent.
        raised_ = true;
        const std::uint64_t one = 1;
        if (descriptor_ >= 0 && write(descriptor_, &one, sizeof one) < 0) {
            // The counter cannot overflow from one write; the flag alone still stops later waits.
        }
    }
    bool raised() const { return raised_; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
    mutable std::atomic<bool> raised_{false};
};

}  // namespace

class Nl80211Interface;

// Everything the client shares between its calls. The mutex guards the socket, the chosen index,
// the log and `warnedError`. `radioOff` and `interruption` are atomic or descriptor based, because
// they are used from outside while a scan holds the mutex.
struct Nl80211WiFiClient::State {
    Nl80211ClientOptions options;
    mutable std::mutex mutex;
    std::unique_ptr<Nl80211Socket> socket;
    std::unique_ptr<Nl80211Interface> interface;
    std::optional<std::uint32_t> chosenIndex;  // the interface read last time
    std::atomic<bool> radioOff{false};         // the latest choice found only radios switched off
    nl80211::SightingLog sightings{Nl80211ClientOptions{}.maximumResultAge};  // set from the options
    Interruption interruption;

    // The socket, opened on first use and again after a failure.
    Nl80211Socket* connection() {
        if (!socket) socket = Nl80211Socket::open(options.receiveTimeout);
        return socket.get();
    }
    void dropConnectionOn(const Exchange& exchange) {
        // After a timeout or a broken receive a late reply could still arrive and be taken for the
        // next request's, so the socket is dropped. A refusal by the kernel leaves it open.
        // Pointers from connection() are invalid after a drop.
        if (exchange.error == -ETIMEDOUT || exchange.error == -EIO) socket.reset();
    }

    // No value means that the exchange failed; an empty vector means that it worked and listed
    // nothing usable. Messages that `decode` rejects are left out without failing the rest.
    template <typename Record, typename Decode, typename Fill>
    std::optional<std::vector<Record>> collect(std::uint8_t command, bool dump, Decode decode, Fill fill) {
        Nl80211Socket* nl = connection();
        if (!nl) return std::nullopt;
        const Exchange exchange = nl->run(command, dump, fill);
        dropConnectionOn(exchange);
        if (exchange.error != 0) return std::nullopt;
        std::vector<Record> records;
        for (const auto& message : exchange.messages)
            if (auto record = decode(message)) records.push_back(std::move(*record));
        return records;
    }

    std::optional<std::vector<nl80211::InterfaceReply>> interfaces() {
        return collect<nl80211::InterfaceReply>(NL80211_CMD_GET_INTERFACE, true, nl80211::decodeInterface,
                                                [](nl_msg*) { return true; });
    }
    std::optional<std::vector<nl80211::ScanEntry>> scanResults(std::uint32_t index) {
        return collect<nl80211::ScanEntry>(NL80211_CMD_GET_SCAN, true, nl80211::decodeScanEntry,
                                           [index](nl_msg* m) { return putIndex(m, index); });
    }
    // A failed survey gives an empty list, so it does not cost the pass its networks.
    std::vector<nl80211::SurveyEntry> surveys(std::uint32_t index) {
        return collect<nl80211::SurveyEntry>(NL80211_CMD_GET_SURVEY, true, nl80211::decodeSurvey,
                                             [index](nl_msg* m) { return putIndex(m, index); })
            .value_or(std::vector<nl80211::SurveyEntry>{});
    }
    // Listed rather than asked for by the link's BSSID: a multi-link access
    // point is listed under an address of its own.
    std::optional<nl80211::StationReply> station(std::uint32_t index, const nl80211::ScanEntry& associated) {
        const auto replies = collect<nl80211::StationReply>(NL80211_CMD_GET_STATION, true, nl80211::decodeStation,
                                                            [index](nl_msg* m) { return putIndex(m, index); });
        // No value here means either a failed request or no matching station; the caller does not
        // tell them apart.
        if (!replies) return std::nullopt;
        return nl80211::chooseStation(*replies, associated);
    }

    void log(const std::string& line) const {
        if (options.debugLog) options.debugLog(line);
    }

    // Triggers a scan and waits for it when the kernel lets this process;
    // otherwise hands over to `requestScan` and the cached results serve.
    // What came of it, the error said once on standard error when it is
    // one the status bar only names.
    WiFiInterface::ScanTrigger refreshScan(const nl80211::LinkState& link) {
        WiFiInterface::ScanTrigger outcome = triggerScan(link);
        // The same error on pass after pass is said once. With EINVAL three times running, one
        // warning appears; after an active scan the next EINVAL is said again. Other outcomes,
        // such as a radio that is off, leave the memory as it is.
        if (outcome.status != LiveScanStatus::scanFailed) {
            if (outcome.status == LiveScanStatus::active) warnedError = 0;
        } else if (outcome.error != warnedError) {
            warnedError = outcome.error;
            if (options.warning)
                options.warning("orvanescope: the kernel refused a scan on " + link.interfaceName + ": " +
                                std::generic_category().message(outcome.error) + " (error " +
                                formatInt(outcome.error) + "); the list shows what its cache holds");
        }
        return outcome;
    }
    // Subscribes first, then triggers, then waits, so that even a scan that ends at once is
    // noticed. However the wait ends, the outcome is the default one and the caller reads the
    // cache.
    WiFiInterface::ScanTrigger triggerScan(const nl80211::LinkState& link) {
        Nl80211Socket* nl = connection();
        if (!nl) return {LiveScanStatus::scanFailed, ENOTCONN};
        const std::uint32_t index = link.interfaceIndex;
        auto waiter = ScanEventWaiter::subscribe(index, link.wiphy);
        const Exchange trigger = nl->run(NL80211_CMD_TRIGGER_SCAN, false, [index](nl_msg* m) {
            if (!putIndex(m, index)) return false;
            // One wildcard SSID makes the scan active, so hidden and 6 GHz
            // networks answer within the dwell time.
            nlattr* ssids = nla_nest_start(m, NL80211_ATTR_SCAN_SSIDS);
            // Attribute type 1 with length 0 is the wildcard entry in the nest. Returning false
            // makes the exchange fail with -ENOMEM, which ends up as scanFailed.
            if (!ssids || nla_put(m, 1, 0, nullptr) != 0) return false;
            nla_nest_end(m, ssids);
            return true;
        });
        dropConnectionOn(trigger);
        if (trigger.error == 0 || trigger.error == -EBUSY) {
            // EBUSY: another interface of the radio (the supplicant's, a P2P
            // device) is scanning; its results are as fresh as ours would be.
            if (!waiter || interruption.raised()) return {};
            // Runs for up to `scanTimeout` with State's mutex held. Interruption::raise takes no
            // lock, so it can still cut the wait short.
            const auto outcome = waiter->wait(options.scanTimeout, interruption.descriptor());
            if (outcome == ScanEventWaiter::Outcome::timedOut)
                log("nl80211: no end of the scan on " + link.interfaceName + "'s radio within " +
                    formatInt(static_cast<int>(options.scanTimeout.count())) + " ms; the results are read as they stand");
            else if (outcome == ScanEventWaiter::Outcome::ended && trigger.error == -EBUSY)
                log("nl80211: " + link.interfaceName + "'s radio was scanning already; that scan's end ended the wait");
            return {};
        }
        // Both lambdas run inside this call, and only for a refusal of permission; for other
        // errors neither is asked.
        return nl80211::scanTriggerOutcome(
            trigger.error, [&] { return options.requestScan && options.requestScan(link.interfaceName); },
            [index] { return interfaceIsUp(index); });
    }
    int warnedError = 0;  // the scan error last said on standard error; 0 after a scan
};

// The view of the chosen interface that callers hold. Its getters answer from a stored link state
// and ask the kernel nothing; only scanForNetworks() goes through the client. Its own mutex keeps
// the getters from waiting for a running scan.
class Nl80211Interface final : public WiFiInterface {
public:
    explicit Nl80211Interface(Nl80211WiFiClient::State& client) : client_(client) {}

    void setLink(nl80211::LinkState link) {
        std::lock_guard lock(mutex_);
        link_ = std::move(link);
    }

    // This getter and those below each take a fresh copy of the link, so two calls in a row may
    // answer from different passes if setLink() comes between them.
    std::optional<std::string> interfaceName() const override { return link().interfaceName; }
    std::optional<std::string> ssid() const override { return link().ssid; }
    std::optional<std::string> bssid() const override { return link().bssid; }
    int rssi() const override { return link().rssi; }
    int noise() const override { return link().noise; }
    double transmitRate() const override { return link().transmitRate; }
    std::optional<PlatformChannel> channel() const override { return link().channel; }
    int activePHYMode() const override { return link().phyMode; }
    ScanTrigger scanTrigger() const override {
        std::lock_guard lock(mutex_);
        return scanTrigger_;
    }

    std::optional<std::vector<PlatformNetwork>> scanForNetworks() const override {
        // Copied before the client's mutex is taken, so that mutex_ is not held while waiting for
        // it. Where both are held, here and in defaultInterface(), the client's comes first; the
        // reverse order could deadlock.
        const nl80211::LinkState current = link();
        std::lock_guard lock(client_.mutex);
        nl80211::PassClock clock;
        // Read before the scan, since the maximum age counts back from here: time spent waiting
        // for the scan does not make entries too old.
        clock.passStart = boottimeNow();
        const ScanTrigger trigger = client_.refreshScan(current);
        {
            // Stored before the results are read, so scanTrigger() tells what happened even when
            // the dump fails.
            std::lock_guard own(mutex_);
            scanTrigger_ = trigger;
        }
        // This reading and the one after the dump enclose the moment at which the kernel worked
        // out the ages, so nothing slow belongs between them.
        clock.dumpStarted = boottimeNow();
        const auto entries = client_.scanResults(current.interfaceIndex);
        clock.dumped = boottimeNow();
        // A failed dump gives no value, unlike an empty list, and leaves the log untouched.
        if (!entries) return std::nullopt;
        const auto surveys = client_.surveys(current.interfaceIndex);
        // Changes the log: what it returns counts as reported, so a second call on the same dump
        // would hold back the stamped entries that are not live.
        const auto sightings = client_.sightings.select(current.interfaceIndex, *entries, clock, current.stationSignal);
        std::vector<PlatformNetwork> networks;
        networks.reserve(sightings.size());
        int leftOut = 0;
        for (const auto& sighting : sightings) {
            auto network = nl80211::toPlatformNetwork(sighting, surveys);
            if (!network) {
                // With 12 sightings of which 2 have no record, 10 networks are returned and the
                // debug line says 2 of 12.
                ++leftOut;
                continue;
            }
            networks.push_back(std::move(*network));
        }
        if (leftOut > 0 && client_.options.debugLog)
            client_.options.debugLog("nl80211: " + formatInt(leftOut) + " of " + formatInt(static_cast<int>(sightings.size())) +
                                     " networks left out, on bands the access-point record has no place for");
        return networks;
    }

private:
    nl80211::LinkState link() const {
        std::lock_guard lock(mutex_);
        return link_;
    }

    // State owns this object, so the reference stays valid for as long as the interface exists.
    Nl80211WiFiClient::State& client_;
    mutable std::mutex mutex_;
    nl80211::LinkState link_;
    mutable ScanTrigger scanTrigger_;
};

Nl80211WiFiClient::Nl80211WiFiClient(Nl80211ClientOptions options) : state_(std::make_unique<State>()) {
    // Reads the age before the next line moves the options away.
    state_->sightings = nl80211::SightingLog(options.maximumResultAge);
    state_->options = std::move(options);
    // Takes a reference to State, which stays at one address on the heap even if the pointer to it
    // moves.
    state_->interface = std::make_unique<Nl80211Interface>(*state_);
}

// Defined here because destroying State and the interface it owns needs both types complete.
Nl80211WiFiClient::~Nl80211WiFiClient() = default;

const WiFiInterface* Nl80211WiFiClient::defaultInterface() const {
    std::lock_guard lock(state_->mutex);
    // Cleared first, so a failed listing does not leave the answer of an earlier pass standing.
    state_->radioOff = false;
    const auto interfaces = state_->interfaces();
    if (!interfaces) return nullptr;
    const auto choice = nl80211::chooseStationInterface(
        *interfaces, [](const nl80211::InterfaceReply& i) { return interfaceIsUp(i.index); },
        [](const nl80211::InterfaceReply& i) { return radioIsBlocked(i.index); }, state_->chosenIndex);
    state_->radioOff = choice.radioOff;
    if (!choice.interface) return nullptr;
    const auto& chosen = choice.interface;
    // Kept when a later pass finds no interface, so this one is still preferred among equals once
    // it returns.
    state_->chosenIndex = chosen->index;

    // Reads what the cache already holds, without a scan. A failure counts as an empty cache, and
    // the link state is then built without an associated entry.
    const auto cached = state_->scanResults(chosen->index).value_or(std::vector<nl80211::ScanEntry>{});
    const auto associated = nl80211::associatedEntry(cached);
    std::optional<nl80211::StationReply> link;
    if (associated) link = state_->station(chosen->index, *associated);
    state_->interface->setLink(nl80211::linkStateFrom(*chosen, associated, link, state_->surveys(chosen->index)));
    // The same object on each call, owned by the client: its link state is replaced in place, and
    // callers must not keep the pointer beyond the client's life.
    return state_->interface.get();
}

bool Nl80211WiFiClient::radioSwitchedOff() const { return state_->radioOff; }

// Lasts for the client's lifetime: later passes still trigger scans, but no longer wait for their
// end.
void Nl80211WiFiClient::interrupt() const { state_->interruption.raise(); }

}  // namespace orvanescope
