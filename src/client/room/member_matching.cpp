#include "client/room/member_matching.h"

#include <string>

#include "util/windows1252.h"

namespace lumivex {

bool NameEqualsIgnoringCase(std::string_view name, std::string_view wanted) {
    return ToLower1252(name) == ToLower1252(wanted);
}

bool NameContainsIgnoringCase(std::string_view name, std::string_view part) {
    if (name.empty())
        return false;
    return ToLower1252(name).find(ToLower1252(part)) != std::string::npos;
}

}  // namespace lumivex
