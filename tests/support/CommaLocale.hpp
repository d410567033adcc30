#pragma once
// Switches the process to a locale that writes a decimal comma, the way Qt's
// start-up setlocale(LC_ALL, "") can on a user's machine. Uses an installed
// locale when there is one, else compiles de_DE.UTF-8 into a temporary folder
// with localedef. `active()` is false when neither works (tests then skip).

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvanescope::testing {

class CommaLocale {
public:
    CommaLocale() {
        previous_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && writesComma()) return;
        }
        compileGermanLocale();
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return writesComma(); }

private:
    static bool writesComma() {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        return std::string(buffer) == "0,5";
    }

    void compileGermanLocale() {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / "orvanescope-test-locales";
        const fs::path target = folder / "de_DE.UTF-8";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (!fs::exists(target / "LC_NUMERIC")) {
            const std::string command = "localedef -i de_DE -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0 && !fs::exists(target / "LC_NUMERIC")) return;
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }

    std::string previous_;
};

}  // namespace orvanescope::testing
