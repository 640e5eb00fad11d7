#pragma once
// Test support: a fresh folder under the temporary folder, removed with everything in
// it (attributes cleared first, so read-only and hidden files go too).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "util/text_file.h"

namespace lumivex::testing {

class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("lumivex_") + test->test_suite_name() + "_" + test->name());
        Clear();
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { Clear(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (path_ / name).string(); }

    // A file holding `contents`, with the attribute bits given (0: none).
    std::string File(const std::string& name, const std::string& contents = "x",
                     uint32_t attributes = 0) const {
        const std::string file = Path(name);
        EXPECT_TRUE(WriteWholeFile(file, contents)) << file;
        if (attributes != 0) {
            EXPECT_TRUE(SetFileAttributeBits(file, attributes)) << file;
        }
        return file;
    }

  private:
    void Clear() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            SetFileAttributeBits(entry.path().string(), 0);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path path_;
};

}  // namespace lumivex::testing
