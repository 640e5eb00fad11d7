#include "text/list_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

using Items = std::vector<std::string>;

TEST(ListToText, WrapsEveryItemAndStopsAtAnEmptyFirstItem) {
    const std::pair<Items, std::string> cases[] = {
        {{"a", "b"}, "(a), (b)"},
        {{"a"}, "(a)"},
        {{"a", ""}, "(a), ()"},
        {{"", "b"}, ""},  // an empty first item gives empty text whatever follows
        {{}, ""},
    };
    for (const auto& [items, expected] : cases) {
        EXPECT_EQ(ListToText(items), expected);
    }
}

class PairsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("lumivex_pairs_") + test->name() + ".txt");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::string Write(const std::string& contents) {
        std::ofstream(path_, std::ios::binary) << contents;
        return path_.string();
    }

    std::filesystem::path path_;
};

TEST_F(PairsFileTest, AppendsTheHalvesOfEveryFieldInFileOrder) {
    const std::string path = Write(
        "x*y*z\r\n"  // split at the first asterisk
        "left*right\r\n"
        "lonely\r\n"     // no asterisk: empty text on the left
        "\"a,b*c\"\r\n"  // quoted: the comma stays
        "d*e,f*g\r\n"    // unquoted: the comma ends the field
        "  p*q\r\n");    // leading spaces skipped
    Items left = {"kept"};
    Items right = {"kept too"};
    ReadPairsFile(path, left, right);
    EXPECT_EQ(left, (Items{"kept", "x", "left", "", "a,b", "d", "f", "p"}));
    EXPECT_EQ(right, (Items{"kept too", "y*z", "right", "lonely", "c", "e", "g", "q"}));
}

TEST_F(PairsFileTest, AFileThatCannotBeOpenedAddsNothing) {
    Items left = {"a"};
    Items right;
    ReadPairsFile((path_.parent_path() / "lumivex_no_such_folder" / "pairs.txt").string(), left,
                  right);
    EXPECT_EQ(left, Items{"a"});
    EXPECT_TRUE(right.empty());
}

int pumps = 0;
void CountingPump() {
    ++pumps;
}

TEST_F(PairsFileTest, ProcessesPendingMessagesWhileReading) {
    std::string contents;
    for (int i = 0; i < 1000; ++i) {
        contents += "l*r\r\n";
    }
    const std::string path = Write(contents);
    Items left, right;
    pumps = 0;
    InstallMessagePump(&CountingPump);
    ReadPairsFile(path, left, right);
    InstallMessagePump(nullptr);
    EXPECT_EQ(left.size(), 1000u);
    EXPECT_GT(pumps, 1);
    EXPECT_LT(pumps, 1000);  // throttled, not once per field
}

}  // namespace
}  // namespace lumivex
