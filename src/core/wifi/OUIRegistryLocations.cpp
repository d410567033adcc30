#include <system_error>

#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope {

std::vector<std::filesystem::path> OUIRegistry::defaultCandidates() {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute()) {
        const auto folder = executable.parent_path();
        candidates.push_back((folder / ".." / "share" / "orvanescope" / "oui-registry.tsv").lexically_normal());
        candidates.push_back(folder / "oui-registry.tsv");
    }
#ifdef ORVANESCOPE_SOURCE_REGISTRY_FILE
    // Developer builds run straight from the build tree before the data file has been copied there.
    candidates.emplace_back(ORVANESCOPE_SOURCE_REGISTRY_FILE);
#endif
    return candidates;
}

}  // namespace orvanescope
