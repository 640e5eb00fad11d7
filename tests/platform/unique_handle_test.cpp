#include "platform/unique_handle.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace lumivex {
namespace {

bool IsOpen(HANDLE h) {
    DWORD flags = 0;
    return ::GetHandleInformation(h, &flags) != 0;
}

TEST(UniqueHandle, ClosesOnceWhenItsOwnerGoes) {
    HANDLE raw = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        EventHandle first(raw);
        EventHandle second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        EXPECT_TRUE(IsOpen(raw));
    }
    EXPECT_FALSE(IsOpen(raw));
}

TEST(UniqueHandle, ReleaseHandsOwnershipBack) {
    HANDLE raw = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        EventHandle owner(raw);
        EXPECT_EQ(owner.release(), raw);
    }
    EXPECT_TRUE(IsOpen(raw));
    ::CloseHandle(raw);
}

}  // namespace
}  // namespace lumivex
