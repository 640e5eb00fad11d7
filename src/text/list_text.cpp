#include "text/list_text.h"

#include <optional>

#include "util/items_file.h"
#include "util/message_pump_hook.h"
#include "util/text_file.h"

namespace lumivex {
namespace {

// Reading a pairs file processes pending messages once every this many fields.
constexpr std::size_t kFieldsPerPump = 64;

}  // namespace

std::string ListToText(std::span<const std::string> items) {
    if (items.empty() || items.front().empty()) {
        return {};
    }
    std::string text;
    for (const std::string& item : items) {
        text += '(';
        text += item;
        text += "), ";
    }
    text.resize(text.size() - 2);
    return text;
}

void ReadPairsFile(const std::string& path, std::vector<std::string>& left,
                   std::vector<std::string>& right) {
    // The whole file is read and closed first, so no handler that runs while messages
    // are processed below can meet it open.
    const std::optional<std::string> contents = ReadWholeFile(path);
    if (!contents) {
        return;
    }
    PumpEvery pump(kFieldsPerPump);
    for (const std::string& field : ParseItemsFile(*contents)) {
        pump.Step();
        const std::size_t asterisk = field.find('*');
        if (asterisk == std::string::npos) {
            left.emplace_back();
            right.push_back(field);
        } else {
            left.push_back(field.substr(0, asterisk));
            right.push_back(field.substr(asterisk + 1));
        }
    }
}

}  // namespace lumivex
