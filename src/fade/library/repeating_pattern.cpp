#include "fade/library/repeating_pattern.h"

#include <cstring>

#include "util/message_pump_hook.h"

namespace lumivex {

void RepeatingPattern::AddPosition(std::string_view before, std::string_view after) {
    group_ += before;
    slots_.push_back(group_.size());
    group_ += '?';  // the character's place
    group_ += after;
}

void RepeatingPattern::AppendTo(std::string& out, std::string_view text) const {
    const std::size_t per_group = slots_.size();
    if (per_group == 0 || text.empty()) {
        return;
    }
    const std::size_t full_groups = text.size() / per_group;
    const std::size_t rest = text.size() - full_groups * per_group;  // in the last group
    const std::size_t old_size = out.size();
    out.reserve(old_size + (full_groups + (rest > 0 ? 1 : 0)) * group_.size());
    out.resize(old_size + full_groups * group_.size());
    char* at = out.data() + old_size;
    PumpEvery pump(kCharactersPerPump / per_group);
    for (std::size_t group = 0; group < full_groups; ++group) {
        pump.Step();
        std::memcpy(at, group_.data(), group_.size());
        const char* characters = text.data() + group * per_group;
        for (std::size_t j = 0; j < per_group; ++j) {
            at[slots_[j]] = characters[j];
        }
        at += group_.size();
    }
    // The last group, cut by the end of the text: its empty positions keep their tags.
    if (rest == 0) {
        return;
    }
    std::size_t from = 0;
    for (std::size_t j = 0; j < per_group; ++j) {
        out.append(group_, from, slots_[j] - from);
        if (j < rest) {
            out += text[full_groups * per_group + j];
        }
        from = slots_[j] + 1;
    }
    out.append(group_, from);
}

}  // namespace lumivex
