#include "util/sounds.h"

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the multimedia header builds on its types.
#include <mmsystem.h>

#include "temp_folder.h"

namespace lumivex {
namespace {

using lumivex::testing::TempFolder;

// Two seconds of an 8 kHz, 8-bit square wave.
std::string WaveFileBytes() {
    const uint32_t samples = 16000;
    std::string bytes;
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    bytes += "RIFF";
    put(36 + samples, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000, 4), put(1, 2), put(8, 2);
    bytes += "data";
    put(samples, 4);
    for (uint32_t i = 0; i < samples; ++i)
        bytes.push_back((i / 10) % 2 ? '\xA0' : '\x60');
    return bytes;
}

// How many media devices this program has open: playing a file opens one for it.
int OpenMediaDevices() {
    char answer[32] = {};
    if (::mciSendStringA("sysinfo all quantity open", answer, sizeof answer, nullptr) != 0) {
        return -1;
    }
    return std::atoi(answer);
}

TEST(PlayMediaFile, PlaysFoundFilesOnly) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string path;
        int devices;
    };
    const Case cases[] = {
        {"found", folder.File("tone.wav", WaveFileBytes()), 1},
        {"missing", folder.Path("missing.wav"), 0},
        {"hidden", folder.File("hidden.wav", WaveFileBytes(), kAttributeHidden), 0},
        {"a quote that would add words", folder.Path("tone.wav\" wait"), 0},
        {"empty path", "", 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(OpenMediaDevices(), 0);
        PlayMediaFile(c.path);
        EXPECT_EQ(OpenMediaDevices(), c.devices) << c.name;
        ::mciSendStringA("close all", nullptr, 0, nullptr);
    }
}

}  // namespace
}  // namespace lumivex
