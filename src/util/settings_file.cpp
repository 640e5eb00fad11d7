#include "util/settings_file.h"

#include "platform/profile_strings.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

// The read buffer, terminating zero included: values come back as at most 749 characters.
constexpr int kSettingCapacity = 750;

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value))
        return;
    WriteProfileValue(file, section, ToUpper1252(key), value);
}

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    return ReadProfileValue(file, section, ToLower1252(key), kSettingCapacity);
}

}  // namespace lumivex
