#include "client/room/bold_initials.h"

#include "util/windows1252.h"

namespace lumivex {
namespace {

constexpr std::string_view kAnnouncementOpening = "<~' [ ";
constexpr std::string_view kIgnoredClosing = " ] xed fa shizzo my nizzo  ";
constexpr std::string_view kUnignoredClosing = " ] unxed cuz i am feelin' frisky ";

std::string Announcement(std::string_view member, std::string_view closing) {
    std::string line(kAnnouncementOpening);
    line += ToLower1252(member);
    line += closing;
    return line;
}

}  // namespace

std::string BoldInitialsLine(std::string_view text) {
    std::string out = "<b>";
    out += text.substr(0, 1);
    out += "</b>";
    out.reserve(out.size() + text.size() * 4);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool space = text[i] == ' ';
        const bool space_before = text[i - 1] == ' ';
        const bool space_behind = i + 1 < text.size() && text[i + 1] == ' ';
        out += text[i];
        if (space && space_before && space_behind)
            continue;  // inside a run of spaces
        if (!space && space_before) {
            out += "</b>";
        } else if (space) {
            out += "<b>";
        }
    }
    return out;
}

std::string IgnoredAnnouncementText(std::string_view member) {
    return Announcement(member, kIgnoredClosing);
}

std::string UnignoredAnnouncementText(std::string_view member) {
    return Announcement(member, kUnignoredClosing);
}

}  // namespace lumivex
