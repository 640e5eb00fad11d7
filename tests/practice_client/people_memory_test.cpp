/*
 * Tests that the people list's item data points to records in the client process that another
 * process can read back. MemoryReader opens the client process for reading, follows a record's
 * pointer to its name block and reads the name. ItemData fetches an entry's item data and checks
 * that it fits in 32 bits. The tests compare the names read with the names given, including names
 * cut at 16 bytes. They also check that bytes around the fields are nonzero so a wrong offset
 * shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using PracticePeopleMemory = PracticeClientTest;

// Reads the client's memory as the member-list reader does: the entry's item data is a
// 32-bit address; 4 bytes at +24 give the name block; 16 bytes at block + 6 the name.
class MemoryReader {
  public:
    // A null handle from OpenProcess leaves open() false; callers check it before reading.
    explicit MemoryReader(DWORD process)
        : process_(::OpenProcess(PROCESS_VM_READ | STANDARD_RIGHTS_REQUIRED, FALSE, process)) {}
    ~MemoryReader() {
        if (process_ != nullptr)
            ::CloseHandle(process_);
    }
    bool open() const { return process_ != nullptr; }

    // Reads N bytes at an address in the other process; a short or failed read fails the test
    // through EXPECT_EQ, but the zero-filled array is still returned.
    template <std::size_t N>
    std::array<unsigned char, N> Read(std::uint32_t address) const {
        std::array<unsigned char, N> bytes{};
        SIZE_T read = 0;
        ::ReadProcessMemory(process_, reinterpret_cast<const void*>(std::uintptr_t{address}),
                            bytes.data(), N, &read);
        EXPECT_EQ(read, N) << "at 0x" << std::hex << address;
        return bytes;
    }

    // Assembles the four bytes at record + 24 little-endian: bytes 10 20 30 40 give 0x40302010.
    std::uint32_t NameBlockOf(std::uint32_t record) const {
        const auto bytes = Read<4>(record + 24);
        return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
               std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    }

    // The 16-byte name window, cut at its first zero byte.
    std::string NameAt(std::uint32_t record) const {
        const auto window = Read<16>(NameBlockOf(record) + 6);
        const auto* text = reinterpret_cast<const char*>(window.data());
        // strnlen stops at 16 when no zero byte is found, so a 16-byte name fills the window with
        // no terminator and a longer name is cut to 16.
        return std::string(text, ::strnlen(text, window.size()));
    }

  private:
    // Closed by the destructor when it is not null.
    HANDLE process_;
};

// LB_GETITEMDATA returns an LRESULT that can be wider than 32 bits, so the bound check guards the
// narrowing cast below.
std::uint32_t ItemData(HWND list, int index) {
    const auto data = ::SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    EXPECT_GT(data, 0);
    EXPECT_LE(data, 0xFFFFFFFFLL) << "item data must be a 32-bit address";
    return static_cast<std::uint32_t>(data);
}

TEST_F(PracticePeopleMemory, NamesReadBackThroughTheRecordsFromAnotherProcess) {
    // Names of 15, 16 and 24 characters probe the window's edge: 15 fits with its zero, 16 fills
    // it, and 24 is cut to 16.
    const std::string fifteen = "Fifteen Chars15";
    const std::string sixteen = "Sixteen Chars 16";
    const std::string longer = "Much Longer Than Sixteen";
    HWND room =
        client().OpenRoom("Town Square", {"Bob", "Zo\xEB \xE9\xFF", fifteen, sixteen, longer});
    HWND list = ::FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
    ASSERT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 5);

    DWORD process = 0;
    ::GetWindowThreadProcessId(list, &process);
    // The list must belong to another process, otherwise the reads would test this process's own
    // memory.
    ASSERT_NE(process, ::GetCurrentProcessId());
    MemoryReader memory(process);
    ASSERT_TRUE(memory.open());
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
        names.push_back(memory.NameAt(ItemData(list, i)));
    EXPECT_THAT(names, ::testing::ElementsAre("Bob", "Zo\xEB \xE9\xFF", fifteen, sixteen,
                                              longer.substr(0, 16)));
}

TEST_F(PracticePeopleMemory, OnlyTheGivenOffsetsHoldTheName) {
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    HWND list = ::FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
    DWORD process = 0;
    ::GetWindowThreadProcessId(list, &process);
    MemoryReader memory(process);
    const std::uint32_t record = ItemData(list, 0);
    // The bytes around the fields are not zero, so a reader with a wrong offset, or one
    // that does not stop at the name's zero byte, reads something visibly wrong.
    const auto whole_record = memory.Read<32>(record);
    // Bytes 20 and 28 sit on each side of the pointer at 24 to 27 and must be nonzero.
    EXPECT_NE(whole_record[20], 0);
    EXPECT_NE(whole_record[28], 0);
    // Reads 14 bytes: 6 before the name, 3 for Bob, its zero byte and 4 after.
    const auto block = memory.Read<6 + 3 + 1 + 4>(memory.NameBlockOf(record));
    // Byte 5 sits just before the name and byte 10 just after its zero; both nonzero means an
    // off-by-one offset or a reader that skips the terminator reads visibly wrong.
    EXPECT_NE(block[5], 0);
    EXPECT_EQ(std::string(block.begin() + 6, block.begin() + 9), "Bob");
    EXPECT_EQ(block[9], 0);
    EXPECT_NE(block[10], 0);
}

TEST_F(PracticePeopleMemory, SetPeopleReplacesTheEntries) {
    HWND room = client().OpenRoom("Town Square", {"Bob", "Ann"});
    // A second room means SetPeople must find its room by title, not take the last one opened.
    client().OpenRoom("Other Room", {"Zed"});
    ASSERT_TRUE(client().SetPeople("Town Square", {"Carl"}));
    HWND list = ::FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
    ASSERT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    DWORD process = 0;
    ::GetWindowThreadProcessId(list, &process);
    EXPECT_EQ(MemoryReader(process).NameAt(ItemData(list, 0)), "Carl");
    EXPECT_TRUE(client().SetPeople("", {}));  // the first room
    EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    // Command returns 0 when no room has the given title.
    EXPECT_EQ(client().Command({"set-people", "No Such Room", "Bob"}),
              std::optional<std::intptr_t>(0));
}

}  // namespace
}  // namespace lumivex::test_support
