#include "util/file_attributes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "temp_folder.h"

namespace lumivex {
namespace {

using lumivex::testing::TempFolder;

constexpr uint32_t kReadOnly = kAttributeReadOnly;
constexpr uint32_t kHidden = kAttributeHidden;
constexpr uint32_t kSystem = kAttributeSystem;

// The attributes a file really has, without archive: Wine reports archive on every
// regular file whatever was set, so only the other bits tell what a setter did.
uint32_t AttributesBesidesArchive(const std::string& path) {
    return FileAttributeBits(path).value_or(0xFFFFFFFF) & ~kAttributeArchive;
}

TEST(FileExists, FindsPlainFilesOnly) {
    TempFolder folder;
    folder.File("plain.txt");
    folder.File("readonly.txt", "x", kReadOnly);
    folder.File("hidden.txt", "x", kHidden);
    folder.File("system.txt", "x", kSystem);
    folder.File("only_hidden_a.dat", "x", kHidden);
    std::filesystem::create_directory(folder.Path("folder"));
    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {"", false},
        {folder.Path("plain.txt"), true},
        {folder.Path("PLAIN.TXT"), true},  // names match without regard to case
        {folder.Path("readonly.txt"), true},
        {folder.Path("missing.txt"), false},
        {folder.Path("hidden.txt"), false},
        {folder.Path("system.txt"), false},
        {folder.Path("folder"), false},
        {folder.Path("*.txt"), true},    // some match is plain
        {folder.Path("h*.txt"), false},  // the only match is hidden
        {folder.Path("only_hidden_?.dat"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
    }
}

TEST(FileAttributes, SettersReplaceAllAttributesOfFoundFilesOnly) {
    struct Case {
        const char* name;
        uint32_t before;
        void (*setter)(const std::string&);
        uint32_t after;
    };
    const Case cases[] = {
        {"normal made read-only", 0, &MakeFileReadOnly, kReadOnly},
        {"read-only made normal", kReadOnly, &MakeFileNormal, 0},
        {"read-only made hidden loses read-only", kReadOnly, &MakeFileHidden, kHidden},
        {"normal made hidden", 0, &MakeFileHidden, kHidden},
        {"hidden is not found: stays hidden", kHidden, &MakeFileNormal, kHidden},
        {"hidden is not found: not read-only", kHidden, &MakeFileReadOnly, kHidden},
        {"system is not found: stays system", kSystem, &MakeFileNormal, kSystem},
    };
    TempFolder folder;
    char name = 'a';
    for (const auto& c : cases) {
        const std::string file = folder.File(std::string(1, name++) + ".txt", "x", c.before);
        c.setter(file);
        EXPECT_EQ(AttributesBesidesArchive(file), c.after) << c.name;
    }
}

TEST(FileAttributes, AHiddenFileIsNoLongerFound) {
    TempFolder folder;
    const std::string file = folder.File("soon_hidden.txt");
    ASSERT_TRUE(FileExists(file));
    MakeFileHidden(file);
    EXPECT_FALSE(FileExists(file));
    MakeFileNormal(file);  // not found, so not made normal either
    EXPECT_FALSE(FileExists(file));
}

TEST(FileAttributes, ReadGivesTheBitsOfOneFoundFile) {
    TempFolder folder;
    folder.File("plain.txt");
    folder.File("readonly.txt", "x", kReadOnly);
    folder.File("hidden.txt", "x", kHidden);
    struct Case {
        std::string path;
        uint16_t besides_archive;
    };
    const Case cases[] = {
        {folder.Path("plain.txt"), 0},
        {folder.Path("readonly.txt"), kReadOnly},
        {folder.Path("hidden.txt"), 0},  // not found
        {folder.Path("missing.txt"), 0},
        {folder.Path("*.txt"), 0},  // found, but names no single file
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFileAttributes(c.path) & ~kAttributeArchive, c.besides_archive) << c.path;
    }
}

TEST(FileAttributes, APatternOrAnEmptyPathChangesNothing) {
    TempFolder folder;
    const std::string a = folder.File("a.txt", "x", kReadOnly);
    const std::string b = folder.File("b.txt");
    for (const std::string& path : {folder.Path("*.txt"), std::string()}) {
        MakeFileHidden(path);
        MakeFileNormal(path);
        MakeFileReadOnly(path);
    }
    EXPECT_EQ(AttributesBesidesArchive(a), kReadOnly);
    EXPECT_EQ(AttributesBesidesArchive(b), 0u);
}

}  // namespace
}  // namespace lumivex
