// Every caption of the practice client (icons, labels, check boxes, buttons) fits its
// control with the font the control really shows it in, at the usual 96 dots per inch
// and at 144. The client runs on a thread of this program, so that the fonts its
// controls hold can be measured here.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "support/practice_client_fixture.h"
#include "support/process_start.h"
#include "support/screen_density.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using namespace std::chrono_literals;

// Set for the copy of this program that runs at another screen density.
constexpr const char* kExpectedDpiVariable = "LUMIVEX_EXPECTED_DPI";
constexpr const char* kLongName = "LongScreenName1234";

// The classes whose text is a caption; the others hold what a scenario typed (edit
// fields, rich-text boxes, views, lists).
const std::set<std::string> kCaptionClasses = {"_AOL_Icon",    "_AOL_Static", "_AOL_Checkbox",
                                               "_AOL_TabPage", "Button",      "Static",
                                               "_AOL_Combobox"};

// Reads LOGPIXELSY, the screen's vertical dots per inch. The test below compares it with
// LUMIVEX_EXPECTED_DPI to show that the run at 144 really got that density.
int Dpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

// Waits for a window of the client, looking every few milliseconds.
template <typename Find>
HWND WaitFor(Find find) {
    // Calls `find` once before it looks at the clock, so a window that is already there comes back
    // at once. After that it polls every 5 ms until a 10 s deadline and returns nullptr if nothing
    // turned up.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    HWND found = find();
    while (found == nullptr && std::chrono::steady_clock::now() < deadline) {
        ::Sleep(5);
        found = find();
    }
    return found;
}

// Matches only an "AOL Child" directly under the MDI area whose caption equals `caption` exactly,
// waiting for it as WaitFor does.
HWND Document(const char* caption) {
    return WaitFor([caption] { return ::FindWindowExA(MdiArea(), nullptr, "AOL Child", caption); });
}

// Counts from 1: n=1 gives the first _AOL_Icon child and n=3 the third. With n=0 the loop does not
// run and the result is nullptr.
HWND NthIcon(HWND parent, int n) {
    HWND icon = nullptr;
    for (int i = 0; i < n; ++i)
        icon = ::FindWindowExA(parent, icon, "_AOL_Icon", nullptr);
    return icon;
}

// The document window (or top-level window) a control is part of.
HWND WindowOf(HWND control) {
    HWND window = control;
    // Climbs while the window still has WS_CHILD and is not a document window. It stops at the
    // enclosing "AOL Child" or at the first top-level window, such as a modal, whose text then
    // names the window in a failure message.
    while ((::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0 && ClassOf(window) != "AOL Child")
        window = ::GetParent(window);
    return window;
}

void Click(HWND control) {
    PostedClick(control);
}

// Collects each top-level window of the thread followed by all of its descendants, because
// EnumChildWindows walks grandchildren too. Both callbacks push into the same vector, passed
// through the LPARAM.
std::vector<HWND> WindowsOfThread(DWORD thread) {
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) {
            auto& all = *reinterpret_cast<std::vector<HWND>*>(found);
            all.push_back(window);
            ::EnumChildWindows(
                window,
                [](HWND child, LPARAM more) {
                    reinterpret_cast<std::vector<HWND>*>(more)->push_back(child);
                    return TRUE;
                },
                found);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// What `text` needs in `control`'s font: one line, or lines broken at `wrap_width`.
SIZE NeededFor(HWND control, const std::string& text, int wrap_width) {
    // Measures in the font the control itself reports through WM_GETFONT. When that answer is
    // null, SYSTEM_FONT is used. The previous object goes back into the DC before the DC is
    // released.
    HDC dc = ::GetDC(control);
    const auto font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous =
        ::SelectObject(dc, font != nullptr ? font : ::GetStockObject(SYSTEM_FONT));
    // With DT_CALCRECT, DT_WORDBREAK keeps the given width and grows `bottom` to hold every line.
    // DT_SINGLELINE instead grows `right` to the text's width, so a wrap width of 0 means one
    // line.
    RECT area{0, 0, wrap_width, 0};
    const UINT format = wrap_width > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &area, format | DT_CALCRECT);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    // The rectangle starts at 0,0, so `right` and `bottom` are the width and height the text
    // needs.
    return {area.right, area.bottom};
}

// Runs the client on a thread of this program, so the HFONTs its controls return can be selected
// into a DC here.
class PracticeClientCaptions : public InProcessPracticeClientTest {
  protected:
    // One of each window the client has, with the longest names a scenario uses.
    void OpenEveryWindow() {
        ASSERT_TRUE(client().OpenSample(kLongName));
        // The sample's room; double-clicking its first list entry opens a member window.
        HWND room = Document("Lumivex Lounge");
        DoubleClickEntry(room, 0);
        ASSERT_NE(WaitForMemberWindow(10000ms), nullptr);
        const std::string im_caption = std::string("Instant Message From: ") + kLongName;
        ASSERT_NE(client().Command({"instant-message", im_caption, kLongName, "hi"}), 0);

        // The strip is the parent of the first icon found inside the main window's toolbar. Its
        // later icons and its combobox are reached from it.
        HWND strip = ::GetParent(NthIcon(
            ::FindWindowExA(::FindWindowExA(client().MainWindow(), nullptr, "AOL Toolbar", nullptr),
                            nullptr, "_AOL_Toolbar", nullptr),
            1));
        // The Edit inside the strip's combobox takes a link. Setting its text and then sending a
        // carriage return submits it, which should open "Send Instant Message".
        HWND keyword_field = ::FindWindowExA(
            ::FindWindowExA(strip, nullptr, "_AOL_Combobox", nullptr), nullptr, "Edit", nullptr);
        const std::string link = std::string("aol://9293:") + kLongName;
        ::SendMessageA(keyword_field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(link.c_str()));
        ::SendMessageA(keyword_field, WM_CHAR, '\r', 0);
        ASSERT_NE(Document("Send Instant Message"), nullptr);

        // The strip's second icon opens a "Write Mail" composer.
        Click(NthIcon(strip, 2));
        ASSERT_NE(Document("Write Mail"), nullptr);
        // open-mail answers with the mail window's handle. value_or(0) turns a missing answer into
        // nullptr, so the assertion below catches it.
        HWND mail = reinterpret_cast<HWND>(
            client().Command({"open-mail", kLongName, "Lunch plans", "Noon?"}).value_or(0));
        ASSERT_NE(mail, nullptr);
        // The mail window's seventh icon opens the forward, captioned with the subject after "Fwd:
        // ".
        Click(NthIcon(mail, 7));
        ASSERT_NE(Document("Fwd: Lunch plans"), nullptr);
        ASSERT_NE(client().Command(
                      {"open-error", std::string(kLongName) + " - is not a known screen name."}),
                  0);
        ASSERT_NE(client().Command({"mail-rows", "1", std::string("01/02\t") + kLongName + "\tHi"}),
                  0);
        ASSERT_NE(client().Command({"mail-rows", "saved", "01/02\tBob\tKept"}), 0);
        ASSERT_NE(
            client().Command({"file-transfer", "File Transfer - 12%", "Downloading practice.zip"}),
            0);

        // The "profile" command is followed by a lookup, where the name typed into the _AOL_Edit
        // and the first icon open the "Member Profile" window.
        ASSERT_EQ(client().Command({"profile", kLongName, "Hobbies: chess"}), 1);
        ASSERT_EQ(client().Command({"client-opens", "profile-lookup"}), 1);
        HWND lookup = Document("Get a Member's Profile");
        ASSERT_NE(lookup, nullptr);
        ::SendMessageA(::FindWindowExA(lookup, nullptr, "_AOL_Edit", nullptr), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(kLongName));
        Click(NthIcon(lookup, 1));
        ASSERT_NE(Document("Member Profile"), nullptr);

        ASSERT_EQ(client().Command({"client-opens", "preferences"}), 1);
        HWND preferences = Document("Preferences");
        ASSERT_NE(preferences, nullptr);
        // The third icon opens a top-level _AOL_Modal, not an MDI document, so it is found with
        // FindWindowA rather than Document.
        Click(NthIcon(preferences, 3));
        ASSERT_NE(WaitFor([] { return ::FindWindowA("_AOL_Modal", "Mail Preferences"); }), nullptr);

        // With master-account set to 0, the first icon of Parental Controls should bring up a
        // modal with the same caption.
        ASSERT_EQ(client().Command({"master-account", "0"}), 1);
        ASSERT_EQ(client().Command({"client-opens", "parental-controls"}), 1);
        HWND parental = Document("Parental Controls");
        ASSERT_NE(parental, nullptr);
        Click(NthIcon(parental, 1));  // the answer holds the click: posted
        ASSERT_NE(WaitFor([] { return ::FindWindowA("_AOL_Modal", "Parental Controls"); }),
                  nullptr);

        ASSERT_NE(client().Command(
                      {"message-box", std::string(kLongName) + " is not currently signed on."}),
                  0);
        ASSERT_NE(client().Command({"buddy-list", std::string(kLongName) + "'s Buddy List"}), 0);
    }
};

TEST_F(PracticeClientCaptions, EveryCaptionFitsItsControl) {
    const int dpi = Dpi();
    // The variable is set only for the child copy that AlsoAt144DotsPerInch starts. A normal run
    // measures at whatever density the screen has.
    if (const char* expected = std::getenv(kExpectedDpiVariable)) {
        ASSERT_EQ(dpi, std::atoi(expected)) << "the screen density was not taken";
    }
    // Records the density in the test's XML output, so each run's report says which density it
    // checked.
    RecordProperty("dpi", dpi);
    OpenEveryWindow();

    // In this fixture the client's windows belong to a thread of this process, so their font
    // handles are valid here.
    const DWORD thread = ::GetWindowThreadProcessId(client().MainWindow(), nullptr);
    int captions = 0;
    for (HWND control : WindowsOfThread(thread)) {
        const std::string kind = ClassOf(control);
        const std::string text = TextOf(control);
        // Skips controls that hold typed text, empty captions and hidden controls; only visible
        // captions are counted and measured.
        if (kCaptionClasses.count(kind) == 0 || text.empty() || !::IsWindowVisible(control))
            continue;
        ++captions;
        RECT client{};
        ::GetClientRect(control, &client);
        int room = client.right;
        // A check box draws its box before the caption. The room loses the check-mark width plus 4
        // pixels scaled by density: MulDiv(4, 144, 96) = 6 at 144.
        if (kind == "_AOL_Checkbox")
            room -= ::GetSystemMetrics(SM_CXMENUCHECK) + ::MulDiv(4, dpi, 96);
        // A push button's caption loses four edge widths to the button's frame.
        if (kind == "Button")
            room -= 4 * ::GetSystemMetrics(SM_CXEDGE);
        // A static of a dialog breaks its text into lines; the others show one line.
        const bool wraps =
            kind == "Static" && (::GetWindowLongA(control, GWL_STYLE) & 0xF) == SS_LEFT;
        // A wrapping static is measured at its own width, so its text that does not fit shows up
        // as extra height, which the height check catches.
        const SIZE needed = NeededFor(control, text, wraps ? client.right : 0);
        const std::string where = kind + " \"" + text + "\" in \"" + TextOf(WindowOf(control)) +
                                  "\" at " + std::to_string(dpi) + " dots per inch";
        EXPECT_LE(needed.cx, room) << where;
        EXPECT_LE(needed.cy, client.bottom) << where;
    }
    // Fewer than about a hundred captions means some window in OpenEveryWindow never opened.
    EXPECT_GT(captions, 100);  // every window was there
}

// This program again, running only the test above, at 144 dots per inch.
TEST(PracticeClientCaptionsAt144, AlsoAt144DotsPerInch) {
    char self[MAX_PATH];
    // The path of this program's own executable, started again below with a filter that runs only
    // the caption test.
    ASSERT_GT(::GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    std::string command = std::string("\"") + self +
                          "\" --gtest_filter=PracticeClientCaptions.EveryCaptionFitsItsControl";
    // Set before the child starts so it inherits the expected density, and cleared once it has
    // started.
    ASSERT_TRUE(::SetEnvironmentVariableA(kExpectedDpiVariable, "144"));
    // Constructed with 144 before the child starts and kept alive until this test ends, covering
    // the child's whole run.
    const ScreenDensity density(144);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    std::string failure;
    ASSERT_TRUE(StartProcess(self, command, startup, false, 0, &child, &failure))
        << failure;
    ::SetEnvironmentVariableA(kExpectedDpiVariable, nullptr);
    // Allows the child two minutes to open every window and measure it.
    EXPECT_EQ(::WaitForSingleObject(child.hProcess, 120000), WAIT_OBJECT_0);
    // Starts at 1 so that an unread exit code counts as failure. A child still running reports
    // STILL_ACTIVE, which is also nonzero.
    DWORD code = 1;
    ::GetExitCodeProcess(child.hProcess, &code);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    EXPECT_EQ(code, 0u) << "a caption does not fit at 144 dots per inch (its output is above)";
}

}  // namespace
}  // namespace lumivex::test_support
