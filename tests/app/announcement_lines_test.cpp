#include "app/announcement_lines.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(AnnouncementLines, NameInLowerCaseBetweenTheFixedTexts) {
    struct Case {
        std::string name;
        std::string loaded;
        std::string unloaded;
    };
    const Case cases[] = {
        {"Some Member", "^\xB2\xAC- Loaded by: [ some member ] at [ mon, feb 12th, 2001 ]",
         "^\xB2\xAC- UnLoaded by: [ some member ] at [ mon, feb 12th, 2001 ]"},
        // No one signed on: the brackets hold two spaces.
        {"", "^\xB2\xAC- Loaded by: [  ] at [ mon, feb 12th, 2001 ]",
         "^\xB2\xAC- UnLoaded by: [  ] at [ mon, feb 12th, 2001 ]"},
        {"\xC9LAN", "^\xB2\xAC- Loaded by: [ \xE9lan ] at [ mon, feb 12th, 2001 ]",
         "^\xB2\xAC- UnLoaded by: [ \xE9lan ] at [ mon, feb 12th, 2001 ]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadedByLine(c.name, "mon, feb 12th, 2001"), c.loaded);
        EXPECT_EQ(UnloadedByLine(c.name, "mon, feb 12th, 2001"), c.unloaded);
    }
}

TEST(AnnouncementLines, CreditLineInWindows1252) {
    EXPECT_EQ(kCreditLine, "^\xB2\xAC- Lumivex [ by Quillon ]");
}

}  // namespace
}  // namespace lumivex
