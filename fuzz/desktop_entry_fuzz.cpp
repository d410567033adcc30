// Desktop entry files from anywhere (any user can drop one into their data folder): the reader must accept
// every byte sequence, refuse what it cannot read with a reason, and split Exec lines without a shell.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/base/Utf8.hpp"
#include "platform/linux/DesktopEntry.hpp"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkSplit(std::string_view exec) {
    const auto split = orvanescope::splitExecCommand(exec);
    require(split.value.has_value() != !split.error.empty());
    if (split) require(!split.value->empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto entry = orvanescope::DesktopEntry::parse(text);
    require(entry.value.has_value() != !entry.error.empty());
    if (entry) {
        require(orvanescope::isValidUtf8(entry.value->type) && orvanescope::isValidUtf8(entry.value->name));
        if (entry.value->exec) checkSplit(*entry.value->exec);
    }
    // The same bytes as an Exec value of their own.
    checkSplit(text);
    return 0;
}
