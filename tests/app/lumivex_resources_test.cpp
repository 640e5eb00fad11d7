// What lumivex.exe carries besides code: the icon, the splash picture, the manifest and
// the version information, read from the built program file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/resource_ids.h"

namespace lumivex {
namespace {

#pragma pack(push, 2)
// Mirrors one directory entry of an RT_GROUP_ICON resource; 2-byte packing keeps it at 14 bytes,
// so entries can be indexed straight out of the resource data.
struct IconGroupEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bit_count;
    DWORD bytes;
    WORD id;
};
// Six-byte header of the group resource; count says how many IconGroupEntry records follow it
// directly.
struct IconGroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// A build path starting with '/' is a Unix path, which Wine reaches through drive Z:, e.g.
// "/build/lumivex.exe" becomes "Z:/build/lumivex.exe"; any other path is used as given.
std::string ProgramPath() {
    std::string path = LUMIVEX_EXE;
    if (!path.empty() && path.front() == '/')
        path = "Z:" + path;
    return path;
}

class LumivexResources : public ::testing::Test {
  protected:
    void SetUp() override {
        // Loading as a data file maps the resources without running any of the program's code.
        module_ = ::LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override { ::FreeLibrary(module_); }

    // Returns a copy of one resource's bytes, or an empty string when the module has no resource
    // of that type and name, so the callers' size checks fail rather than reading through a null
    // pointer.
    std::string Resource(LPCSTR type, LPCSTR name) const {
        HRSRC found = ::FindResourceA(module_, name, type);
        if (found == nullptr)
            return {};
        const auto* data = static_cast<const char*>(::LockResource(::LoadResource(module_, found)));
        return std::string(data, ::SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(LumivexResources, TheIconHas32And16PixelImages) {
    const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(LUMIVEX_ICON_RESOURCE));
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    const auto* header = reinterpret_cast<const IconGroupHeader*>(group.data());
    ASSERT_EQ(header->count, 2);
    // The entries start right after the header, hence header + 1.
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
    std::vector<int> sizes;
    for (int i = 0; i < header->count; ++i) {
        EXPECT_EQ(entries[i].width, entries[i].height);
        sizes.push_back(entries[i].width);
    }
    // Order matters: the group must list the 32-pixel image before the 16-pixel one.
    EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
}

TEST_F(LumivexResources, TheSplashPictureIs500By100With256Colours) {
    const std::string bitmap =
        Resource(RT_BITMAP, MAKEINTRESOURCEA(LUMIVEX_SPLASH_BITMAP_RESOURCE));
    // RT_BITMAP data begins with the BITMAPINFOHEADER itself, with no BITMAPFILEHEADER in front as
    // in a .bmp file.
    ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER));
    const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(bitmap.data());
    EXPECT_EQ(info->biWidth, 500);
    EXPECT_EQ(info->biHeight, 100);
    EXPECT_EQ(info->biBitCount, 8);
    EXPECT_EQ(info->biClrUsed, 256u);
}

TEST_F(LumivexResources, TheManifestAsksForTheSystemsPixelsPerInch) {
    // Resource id 1 is the id Windows reads an executable's own manifest from.
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEA(1));
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">system</dpiAwareness>"), std::string::npos);
}

TEST_F(LumivexResources, VersionInformationNamesTheProduct) {
    const std::string path = ProgramPath();
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &unused);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(::GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
    const auto text = [&](const char* key) {
        char* value = nullptr;
        UINT length = 0;
        // 040904E4 selects the string table for US English (0x0409) in code page 1252 (0x04E4).
        const std::string query = std::string("\\StringFileInfo\\040904E4\\") + key;
        // A missing key and an empty value both yield an empty string, so either shows up as a
        // mismatch in the checks below.
        if (!::VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value),
                              &length) ||
            length == 0) {
            return std::string();
        }
        return std::string(value);
    };
    EXPECT_EQ(text("ProductName"), "Lumivex");
    EXPECT_EQ(text("OriginalFilename"), "lumivex.exe");
    EXPECT_EQ(text("ProductVersion"), LUMIVEX_PROJECT_VERSION);
}

}  // namespace
}  // namespace lumivex
