#pragma once
// Starting programs that outlive us, without a shell.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanescope {

// The executable regular file that `program` names: an absolute path as it is,
// a bare name looked up in the colon-separated `searchPath` (relative folders
// skipped). None for a relative path with a slash or when nothing is found.
std::optional<std::filesystem::path> findExecutable(std::string_view program, std::string_view searchPath);

// Runs `executable` with `arguments` (argv[0] first) in a new session, as a
// grandchild that is not our child, so that it is neither waited for nor left
// as a zombie. Returns 0 once the program image has been executed, else the
// errno of the step that failed (0 is never a failure). The environment is ours;
// `workingDirectory`, when given, is entered first.
int startDetached(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                  const std::optional<std::filesystem::path>& workingDirectory = std::nullopt);

}  // namespace orvanescope
