// A second process for the preferences tests: sets one key of the file to
// 1, 2, ... COUNT, writing the file after each, as fast as it can. It starts
// once the file GO exists, so two of them write at the same moments.
//   orvanescope_preferences_writer FILE KEY COUNT GO
// Prints the number of writes that failed; exits 0 once the last value is in the file.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/SettingsPreferenceStore.hpp"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: orvanescope_preferences_writer FILE KEY COUNT GO\n", stderr);
        return 2;
    }
    const std::string key = argv[2];
    const int count = std::stoi(argv[3]);
    for (int waited = 0; !std::filesystem::exists(argv[4]); ++waited) {
        if (waited == 20000) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    orvanescope::SettingsPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    int failed = 0;
    for (int value = 1; value <= count; ++value) {
        store.setText(key, std::to_string(value));
        if (!store.sync()) ++failed;
    }
    // A write that found the lock taken is made again, as the next change would.
    for (int attempt = 0; attempt < 100 && !store.sync(); ++attempt) {}
    std::printf("%d\n", failed);
    return store.sync() ? 0 : 1;
}
