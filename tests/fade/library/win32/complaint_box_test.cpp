#include "fade/library/win32/complaint_box.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "fade/library/complaint.h"
#include "fade/library/many_color_fade.h"

namespace lumivex {
namespace {

struct SeenBox {
    std::string caption;
    std::string message;
    int visible_buttons = 0;
    bool found = false;
};

// Waits (up to ten seconds) for this process's message box to be shown, reads it, and
// presses OK.
void AnswerMessageBox(SeenBox& seen) {
    const DWORD own_process = ::GetCurrentProcessId();
    for (int tries = 0; tries < 1000; ++tries) {
        HWND box = nullptr;
        while ((box = ::FindWindowExA(nullptr, box, "#32770", nullptr)) != nullptr) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(box, &process);
            if (process == own_process && ::IsWindowVisible(box)) {
                break;
            }
        }
        if (box != nullptr) {
            char text[256] = {};
            ::GetWindowTextA(box, text, sizeof(text));
            seen.caption = text;
            for (HWND child = ::FindWindowExA(box, nullptr, nullptr, nullptr); child != nullptr;
                 child = ::FindWindowExA(box, child, nullptr, nullptr)) {
                char class_name[64] = {};
                ::GetClassNameA(child, class_name, sizeof(class_name));
                if (::lstrcmpiA(class_name, "Button") == 0 && ::IsWindowVisible(child)) {
                    ++seen.visible_buttons;
                } else if (::lstrcmpiA(class_name, "Static") == 0) {
                    ::GetWindowTextA(child, text, sizeof(text));
                    if (text[0] != '\0')
                        seen.message = text;
                }
            }
            seen.found = true;
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
            return;
        }
        ::Sleep(10);
    }
}

TEST(ComplaintBox, ShowsTheMessageWithOnlyOkAndTheTextComesBackUnchanged) {
    const ComplaintHandler previous = InstallComplaintHandler({});
    InstallMessageBoxComplaints();
    SeenBox seen;
    std::thread answerer([&] { AnswerMessageBox(seen); });
    const ColorValue colours[] = {255, 65280};
    const FadedText result = FadeManyColors(0, colours, "left as it was", false);
    answerer.join();
    InstallComplaintHandler(previous);

    EXPECT_EQ(result, "left as it was");
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.message, "Error: Attempting to fade less than one color.");
    EXPECT_EQ(seen.caption, kComplaintCaption);
    EXPECT_EQ(seen.visible_buttons, 1);
}

}  // namespace
}  // namespace lumivex
