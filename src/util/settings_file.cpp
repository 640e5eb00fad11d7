#include "util/settings_file.h"

#include <algorithm>

#include "platform/profile_strings.h"

namespace lumivex {
namespace {

// The read buffer, terminating zero included: values come back as at most 749 characters.
constexpr int kSettingCapacity = 750;

// Only A to Z change case. The profile-string calls compare keys without regard to case,
// but not every window system does so for letters beyond ASCII (Wine does not): a key
// whose accented letters changed case on the way in would not be found on the way out.
std::string AsciiCase(std::string key, bool upper) {
    std::transform(key.begin(), key.end(), key.begin(), [upper](char c) {
        if (upper && c >= 'a' && c <= 'z')
            return static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z')
            return static_cast<char>(c - 'A' + 'a');
        return c;
    });
    return key;
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value))
        return;
    WriteProfileValue(file, section, AsciiCase(key, true), value);
}

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    return ReadProfileValue(file, section, AsciiCase(key, false), kSettingCapacity);
}

}  // namespace lumivex
