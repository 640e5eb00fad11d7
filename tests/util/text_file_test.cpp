#include "util/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumivex {
namespace {

class TextFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("lumivex_text_file_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

TEST_F(TextFile, WritesAndReadsEveryByteUnchanged) {
    std::string bytes = "line\r\nlone LF\nlone CR\r";
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    ASSERT_TRUE(WriteWholeFile(PathOf("all.txt"), bytes));
    EXPECT_EQ(std::filesystem::file_size(PathOf("all.txt")), bytes.size());
    EXPECT_EQ(ReadWholeFile(PathOf("all.txt")), bytes);
}

TEST_F(TextFile, WritingEmptiesAnExistingFile) {
    ASSERT_TRUE(WriteWholeFile(PathOf("f.txt"), "a long first version"));
    ASSERT_TRUE(WriteWholeFile(PathOf("f.txt"), "short"));
    EXPECT_EQ(ReadWholeFile(PathOf("f.txt")), "short");
    ASSERT_TRUE(WriteWholeFile(PathOf("f.txt"), ""));
    EXPECT_EQ(ReadWholeFile(PathOf("f.txt")), "");
}

TEST_F(TextFile, AFileThatCannotBeOpenedIsNoText) {
    EXPECT_EQ(ReadWholeFile(PathOf("missing.txt")), std::nullopt);
    EXPECT_FALSE(WriteWholeFile(PathOf("no_such_folder/f.txt"), "x"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("no_such_folder")));
}

}  // namespace
}  // namespace lumivex
