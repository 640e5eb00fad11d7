#include "fade/announcement_fade.h"

#include <cstdint>

#include "fade/markup_bytes.h"

namespace lumivex {
namespace {
constexpr std::size_t kEntryBytes = kColorTagOpen.size() + 6 + 1 + 1;  // tag, digits, ">", character
}  // namespace

FadedText AnnouncementMarkup(std::string_view line) {
    FadedText out(kAnnouncementHeader);
    out.resize(kAnnouncementHeader.size() + line.size() * kEntryBytes);
    char* at = out.data() + kAnnouncementHeader.size();
    const double step = AnnouncementStep(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::uint8_t v = AnnouncementLevel(i + 1, step);
        at = Put(at, kColorTagOpen);
        at = PutWebColorDigits(at, 0, v, v);
        *at++ = '>';
        *at++ = line[i];
    }
    return out;
}

}  // namespace lumivex
