/*
 * Builds the two announcement lines that say who loaded or unloaded the program and when; both use
 * one formatter and differ only in their opening text.
 */
#include "app/announcement_lines.h"

#include "util/windows1252.h"

namespace lumivex {
namespace {

std::string WhoAndWhen(std::string_view opening, std::string_view screen_name,
                       std::string_view date_phrase) {
    std::string line(opening);
    // The screen name is lower-cased through ToLower1252 before it goes in; the date phrase goes
    // in unchanged.
    line += ToLower1252(screen_name);
    line += " ] at [ ";
    line += date_phrase;
    line += " ]";
    return line;
}

}  // namespace

std::string LoadedByLine(std::string_view screen_name, std::string_view date_phrase) {
    return WhoAndWhen("^\xB2\xAC- Loaded by: [ ", screen_name, date_phrase);
}

std::string UnloadedByLine(std::string_view screen_name, std::string_view date_phrase) {
    return WhoAndWhen("^\xB2\xAC- UnLoaded by: [ ", screen_name, date_phrase);
}

}  // namespace lumivex
