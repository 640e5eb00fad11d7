/*
 * Tests writing and reading key values in a settings file inside a temporary folder. A key written
 * in one case must read back under any case, accented letters included. A missing key, section or
 * file must read as empty text, and a value must be cut to 749 characters. A line break in a
 * section, key or value must add nothing to the file.
 */
#include "util/settings_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "util/text_file.h"

namespace lumivex {
namespace {

using lumivex::testing::TempFolder;

TEST(SettingsFile, ValuesComeBackUnderTheKeyInAnyCase) {
    TempFolder folder;
    const std::string file = folder.Path("settings.ini");
    struct Case {
        const char* section;
        const char* written_key;
        const char* read_key;
        std::string value;
    };
    // All the values are written before any is read, so each value must survive the later writes
    // to the same file, including the same key name in another section.
    const Case cases[] = {
        {"Main", "ScreenName", "screenname", "Guest 12"},
        {"Main", "lower", "LOWER", "caf\xE9 \x80"},
        {"Other", "ScreenName", "SCREENNAME", "another section"},
        {"Main", "Empty", "empty", ""},
        {"Main", "Spaces", "spaces", "a  b"},
        {"Main", "Caf\xE9 Au Lait", "cAF\xE9 au lait", "accented key"},
    };
    for (const auto& c : cases)
        WriteSetting(c.section, c.written_key, c.value, file);
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSetting(c.section, c.read_key, file), c.value) << c.written_key;
    }
    // The search is case-sensitive, so it holds only if the key is stored in the file upper-cased.
    EXPECT_NE(ReadWholeFile(file).value_or("").find("SCREENNAME=Guest 12"), std::string::npos);
}

TEST(SettingsFile, MissingKeysAndFilesGiveEmptyText) {
    TempFolder folder;
    const std::string file = folder.Path("settings.ini");
    WriteSetting("Main", "Key", "value", file);
    EXPECT_EQ(ReadSetting("Main", "Other", file), "");
    EXPECT_EQ(ReadSetting("Nowhere", "Key", file), "");
    EXPECT_EQ(ReadSetting("Main", "Key", folder.Path("missing.ini")), "");
}

TEST(SettingsFile, ALongValueComesBackAsItsFirst749Characters) {
    TempFolder folder;
    const std::string file = folder.Path("settings.ini");
    std::string value;
    for (int i = 0; i < 800; ++i)
        value.push_back(static_cast<char>('a' + i % 26));
    WriteSetting("Main", "Long", value, file);
    // 800 characters come back as the first 749, and exactly 749 come back whole, which pins the
    // limit at 749.
    EXPECT_EQ(ReadSetting("Main", "Long", file), value.substr(0, 749));
    WriteSetting("Main", "Fits", value.substr(0, 749), file);
    EXPECT_EQ(ReadSetting("Main", "Fits", file), value.substr(0, 749));
}

TEST(SettingsFile, ALineBreakCannotAddKeysOrSections) {
    TempFolder folder;
    const std::string file = folder.Path("settings.ini");
    WriteSetting("Main", "Name", "before", file);
    WriteSetting("Main", "Name", "x\r\n[Admin]\r\nAllowed=1", file);
    WriteSetting("Main", "Bad\nKey", "v", file);
    WriteSetting("Main\r\n[Admin]", "Allowed", "1", file);
    // Name still reads "before", so a value holding a line break is not written at all rather than
    // cut. The file holds no "Admin" anywhere, so neither the bad key nor the bad section added a
    // line.
    EXPECT_EQ(ReadSetting("Main", "Name", file), "before");
    EXPECT_EQ(ReadSetting("Admin", "Allowed", file), "");
    EXPECT_EQ(ReadWholeFile(file).value_or("").find("Admin"), std::string::npos);
}

}  // namespace
}  // namespace lumivex
