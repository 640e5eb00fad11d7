// lumivex.exe's main window from the outside: its layout, its bars and previews, the
// send button and Enter, and its three title labels.
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "app/announcement_lines.h"
#include "app/date_phrase.h"
#include "app/form_layouts.h"
#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "lumivex_program.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::LumivexProgram;
using test_support::ReadText;
using test_support::SendBounded;

constexpr ColorValue kButtonFace = static_cast<ColorValue>(0x8000000Fu);

// The program started and clicked past its splash, with a chat room open in the client.
class MainWindow : public test_support::PracticeClientTest {
  protected:
    void SetUp() override {
        test_support::PracticeClientTest::SetUp();
        client().SignOn("Some Member");
        ASSERT_NE(client().OpenRoom("Town Square"), nullptr);
        program_ = LumivexProgram::Start();
        ASSERT_NE(program_, nullptr);
        test_support::PostClick(program_->Splash());
        form_ = program_->WaitForMainWindow(15s);
        ASSERT_NE(form_, nullptr);
        // The two load announcements are in; what follows is this test's.
        ASSERT_TRUE(test_support::WaitUntil([&] { return client().Records("chat").size() == 2; }));
        announcements_ = 2;
    }

    HWND Control(std::string_view name) const { return ::GetDlgItem(form_, Form1ControlId(name)); }
    ColorValue PreviewColor(std::string_view name) const {
        return static_cast<ColorValue>(::GetWindowLongPtrA(Control(name), 0));
    }
    void MoveBar(std::string_view name, int position) const {
        test_support::DropThumbAt(form_, Control(name), position);
    }
    void PressSend() const { SendBounded(Control("Command1"), BM_CLICK); }
    // The chat lines the room received after the load announcements, waiting (bounded)
    // for `count` of them.
    std::vector<std::string> RoomLines(std::size_t count) const {
        test_support::WaitUntil(
            [&] { return client().Records("chat").size() >= announcements_ + count; });
        std::vector<std::string> lines;
        for (const auto& record : client().Records("chat"))
            lines.push_back(record.Field("text"));
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(announcements_));
        return lines;
    }

    std::unique_ptr<LumivexProgram> program_;
    HWND form_ = nullptr;
    std::size_t announcements_ = 0;
};

const char* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::kLabel:
            return "LumivexLabel";
        case ControlKind::kScrollBar:
            return "ScrollBar";
        case ControlKind::kPreviewBox:
            return "LumivexPreview";
        case ControlKind::kOptionButton:
        case ControlKind::kPushButton:
            return "Button";
        case ControlKind::kTextBox:
            return "Edit";
    }
    return "";
}

TEST_F(MainWindow, EveryControlSitsWhereTheLayoutPutsItWithItsText) {
    const int ppi_x = test_support::ScreenPixelsPerInchX();
    const int ppi_y = test_support::ScreenPixelsPerInchY();
    RECT r{};
    ::GetWindowRect(form_, &r);
    EXPECT_EQ(r.right - r.left, TwipsToPixels(2730, ppi_x));
    EXPECT_EQ(r.bottom - r.top, TwipsToPixels(2895, ppi_y));
    EXPECT_EQ(ReadText(form_), "Lumivex");
    for (const ControlLayout& c : kForm1Controls) {
        SCOPED_TRACE(c.name);
        const HWND control = Control(c.name);
        ASSERT_NE(control, nullptr);
        char class_name[64] = {};
        ::GetClassNameA(control, class_name, sizeof class_name);
        EXPECT_STRCASEEQ(class_name, ClassOf(c.kind));
        EXPECT_EQ(test_support::PlaceInParent(control), ToPixels(c.place, ppi_x, ppi_y));
        if (c.kind != ControlKind::kScrollBar && c.kind != ControlKind::kPreviewBox) {
            EXPECT_EQ(ReadText(control), c.text);
        }
    }
    // "normal" is selected, and only it.
    for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        EXPECT_EQ(SendBounded(Control(option), BM_GETCHECK),
                  std::string_view(option) == "Option1" ? BST_CHECKED : BST_UNCHECKED)
            << option;
    }
    const auto button_style = ::GetWindowLongPtrA(Control("Command1"), GWL_STYLE);
    EXPECT_EQ(button_style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(MainWindow, TabWalksTheControlsInTheFocusOrder) {
    std::vector<std::string_view> order;
    for (HWND child = ::GetWindow(form_, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongPtrA(child, GWL_STYLE) & WS_TABSTOP) == 0)
            continue;
        const ControlLayout* c = FindForm1ControlById(::GetDlgCtrlID(child));
        ASSERT_NE(c, nullptr);
        order.push_back(c->name);
    }
    EXPECT_TRUE(
        std::equal(order.begin(), order.end(), kForm1FocusOrder.begin(), kForm1FocusOrder.end()));
}

TEST_F(MainWindow, ABarChangeRecomposesOnlyItsOwnPreview) {
    for (const char* preview : {"color1", "color2", "color3", "color4"}) {
        EXPECT_EQ(PreviewColor(preview), kButtonFace) << preview;
    }
    MoveBar("green3", 300);  // every position above 255 counts as 255
    EXPECT_EQ(PreviewColor("color3"), 0x00FF00);
    MoveBar("red3", 10);
    EXPECT_EQ(PreviewColor("color3"), ComposeColor(10, 255, 0));
    SendBounded(form_, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(Control("blue2")));
    EXPECT_EQ(PreviewColor("color2"), 0x010000);
    SendBounded(form_, WM_HSCROLL, SB_RIGHT, reinterpret_cast<LPARAM>(Control("blue4")));
    EXPECT_EQ(SendBounded(Control("blue4"), SBM_GETPOS), 32767);
    EXPECT_EQ(PreviewColor("color4"), 0xFF0000);
    // A request that moves nothing is no change: the preview keeps its reference.
    SendBounded(form_, WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(Control("red1")));
    EXPECT_EQ(PreviewColor("color1"), kButtonFace);
}

TEST_F(MainWindow, SendPutsTheStyledFadeInTheRoomAndEmptiesTheTextBox) {
    const int channels[4][3] = {{255, 0, 0}, {0, 200, 0}, {0, 0, 255}, {40, 50, 60}};
    const char* bars[4][3] = {{"red1", "green1", "blue1"},
                              {"red2", "green2", "blue2"},
                              {"red3", "green3", "blue3"},
                              {"red4", "green4", "blue4"}};
    ColorValue colors[4];
    for (int n = 0; n < 4; ++n) {
        for (int c = 0; c < 3; ++c)
            MoveBar(bars[n][c], channels[n][c]);
        colors[n] = ComposeColor(channels[n][0], channels[n][1], channels[n][2]);
    }
    SendBounded(Control("Option2"), BM_CLICK);  // "bold"
    EXPECT_EQ(SendBounded(Control("Option2"), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(SendBounded(Control("Option1"), BM_GETCHECK), BST_UNCHECKED);
    test_support::WriteText(Control("Text1"), "hi");
    PressSend();
    const std::string hi = FadeFourColors(colors[0], colors[1], colors[2], colors[3], "hi", false);
    ASSERT_EQ(RoomLines(1), std::vector<std::string>{"<b>" + hi + "</b>"});
    EXPECT_EQ(ReadText(Control("Text1")), "");

    // Enter in the empty text box presses send: the empty line in the style's tags.
    ::PostMessageA(Control("Text1"), WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageA(Control("Text1"), WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(RoomLines(2), (std::vector<std::string>{"<b>" + hi + "</b>", "<b></b>"}));
}

TEST_F(MainWindow, ASendBeforeAnyBarMovedFadesBetweenTheButtonFaceReferences) {
    test_support::WriteText(Control("Text1"), "abc");
    PressSend();
    // "8000000F" splits into red 0F, green 00, blue 80.
    const std::string expected = "<Font Color=#0F0080>a<Font Color=#0F0080>b<Font Color=#0F0080>c";
    EXPECT_EQ(FadeFourColors(kButtonFace, kButtonFace, kButtonFace, kButtonFace, "abc", false),
              expected);
    EXPECT_EQ(RoomLines(1), std::vector<std::string>{expected});
}

TEST_F(MainWindow, TheXLabelAnnouncesAndEndsTheProgram) {
    const std::string today = DatePhrase();
    test_support::PostClick(Control("Label2"));
    const auto exit_status = program_->WaitForExit(15s);
    ASSERT_TRUE(exit_status.has_value()) << "still running";
    EXPECT_EQ(*exit_status, 0u);
    const std::vector<std::string> lines = RoomLines(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], AnnouncementMarkup(kCreditLine));
    EXPECT_TRUE(lines[1] == AnnouncementMarkup(UnloadedByLine("Some Member", today)) ||
                lines[1] == AnnouncementMarkup(UnloadedByLine("Some Member", DatePhrase())));
}

// The window follows the mouse once the title label has been clicked, until the next
// click puts it down.
TEST_F(MainWindow, TheTitleLabelDragsTheWindow) {
    RECT label{};
    ::GetWindowRect(Control("Label3"), &label);
    const POINT start{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    const auto move_mouse = [](DWORD flags, POINT to) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = to.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = to.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
        ::SendInput(1, &input, sizeof input);
    };
    const auto place = [&] {
        RECT r{};
        ::GetWindowRect(form_, &r);
        return POINT{r.left, r.top};
    };
    const auto moving = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(form_, nullptr), &info) &&
               (info.flags & GUI_INMOVESIZE) != 0;
    };
    test_support::ClickScreenAt(start);  // as the mouse clicks
    ASSERT_TRUE(test_support::WaitUntil(moving)) << "the move loop did not start";

    // The first move takes the window along. (Where from, Wine's desktop decides by the
    // pointer it saw last; on Windows it is the click's point.) Each move after it moves
    // the window as far as the pointer.
    const POINT at_start = place();
    POINT pointer = start;
    const auto step = [&](int dx, int dy) {
        pointer = {pointer.x + dx, pointer.y + dy};
        move_mouse(MOUSEEVENTF_MOVE, pointer);
    };
    step(10, 8);
    ASSERT_TRUE(test_support::WaitUntil([&] {
        const POINT now = place();
        return now.x != at_start.x || now.y != at_start.y;
    })) << "the window did not follow the pointer";
    POINT followed = place();
    for (int i = 0; i < 3; ++i) {
        step(10, 8);
        const POINT expected{followed.x + 10, followed.y + 8};
        POINT now{};
        EXPECT_TRUE(test_support::WaitUntil([&] {
            now = place();
            return now.x == expected.x && now.y == expected.y;
        })) << "step " << i + 2 << ": the window is " << now.x - followed.x << ", "
            << now.y - followed.y << " from where it was";
        followed = expected;
    }

    // A click puts it down where it is: the loop ends.
    move_mouse(MOUSEEVENTF_LEFTDOWN, pointer);
    move_mouse(MOUSEEVENTF_LEFTUP, pointer);
    EXPECT_TRUE(test_support::WaitUntil([&] { return !moving(); })) << "still moving";
    EXPECT_EQ(place().x, followed.x);
    EXPECT_EQ(place().y, followed.y);
    // The program goes on as before.
    test_support::WriteText(Control("Text1"), "still here");
    PressSend();
    EXPECT_EQ(RoomLines(1).size(), 1u);
}

// A client busy with Enter past lumivex.exe's send bound (5 s) still gets the line once,
// and the text box empties only once the line is known to be in the room; with no room
// the text stays.
TEST_F(MainWindow, TheTextGoesOnlyWithALineKnownToBeInTheRoom) {
    ASSERT_TRUE(client().SlowPress("enter", 7s));
    test_support::WriteText(Control("Text1"), "slow");
    // Pressed twice: the second press comes while the first is fading or waiting for the
    // client's late answer, and must not send the line again.
    ::PostMessageA(Control("Command1"), BM_CLICK, 0, 0);
    ::PostMessageA(Control("Command1"), BM_CLICK, 0, 0);
    ASSERT_EQ(RoomLines(1).size(), 1u);
    EXPECT_TRUE(test_support::WaitUntil([&] { return ReadText(Control("Text1")).empty(); }));
    EXPECT_EQ(ReadText(Control("Command1")), "send");
    EXPECT_EQ(RoomLines(1).size(), 1u);  // said once: Enter was not pressed again

    ASSERT_TRUE(client().CloseWindow("Town Square"));
    test_support::WriteText(Control("Text1"), "nowhere to go");
    PressSend();
    EXPECT_EQ(ReadText(Control("Text1")), "nowhere to go");
    EXPECT_EQ(ReadText(Control("Command1")), "send");
}

// Whether the client is inside a press it has not answered: it answers nothing meanwhile.
bool ClientIsBusy(HWND client_window) {
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutA(client_window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &answer) == 0;
}

// The user goes on typing in the text box while a slow client handles the line: only the
// text sent leaves the box, and what was typed meanwhile stays, wherever it went.
TEST_F(MainWindow, TypingDuringASlowSendStaysInTheTextBox) {
    struct Case {
        const char* name;
        bool caret_at_end;  // where the user's keys go: behind the text or in front of it
        std::string box_after;
    };
    const Case cases[] = {
        {"typed behind", true, " and more"},
        {"typed in front", false, "more: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t said_before = client().Records("chat").size();
        ASSERT_TRUE(client().SlowPress("enter", 8s));  // past lumivex.exe's send bound (5 s)
        const HWND box = Control("Text1");
        test_support::WriteText(box, "sent text");
        ::PostMessageA(Control("Command1"), BM_CLICK, 0, 0);
        // The client is busy with Enter only after lumivex.exe read the text and typed it.
        ASSERT_TRUE(test_support::WaitUntil([&] { return ClientIsBusy(client().MainWindow()); }));
        const LPARAM at = c.caret_at_end ? 9 : 0;
        SendBounded(box, EM_SETSEL, static_cast<WPARAM>(at), at);
        for (const char key : c.box_after) SendBounded(box, WM_CHAR, static_cast<unsigned char>(key));
        const std::string typed_in = ReadText(box);
        ASSERT_NE(typed_in.find("sent text"), std::string::npos) << typed_in;
        // Settled: the client said the line and lumivex.exe took the text sent out.
        ASSERT_TRUE(test_support::WaitUntil(
            [&] { return client().Records("chat").size() > said_before; }, 30s));
        EXPECT_TRUE(test_support::WaitUntil([&] { return ReadText(box) != typed_in; }, 30s))
            << "the text box still holds " << ReadText(box);
        EXPECT_EQ(ReadText(box), c.box_after);
        EXPECT_EQ(client().Records("chat").size(), said_before + 1);  // said once
        EXPECT_EQ(ReadText(Control("Command1")), "send");
        ASSERT_TRUE(client().ClearFaults());
    }
}

// A line the client took and never answered leaves "sent?" on the button, and the text in
// the box. A press refused while the client is still busy says nothing about that line:
// "sent?" stays. Only a line the client answers brings "send" back.
TEST_F(MainWindow, SentQuestionStaysUntilTheClientAnswers) {
    // Longer than lumivex.exe's send bound and its 30 s wait for the late answer together.
    ASSERT_TRUE(client().SlowPress("enter", 45s));
    const HWND box = Control("Text1");
    test_support::WriteText(box, "maybe");
    ::PostMessageA(Control("Command1"), BM_CLICK, 0, 0);
    ASSERT_TRUE(test_support::WaitUntil(
        [&] { return ReadText(Control("Command1")) == "sent?"; }, 40s));
    EXPECT_EQ(ReadText(box), "maybe");

    // The client is still busy: this press is refused, and leaves the button as it was.
    ASSERT_TRUE(ClientIsBusy(client().MainWindow()));
    test_support::WriteText(box, "refused");
    DWORD_PTR answer = 0;
    ASSERT_NE(::SendMessageTimeoutA(Control("Command1"), BM_CLICK, 0, 0, SMTO_NORMAL, 30000,
                                    &answer),
              0);
    EXPECT_EQ(ReadText(Control("Command1")), "sent?");
    EXPECT_EQ(ReadText(box), "refused");

    // Settled: the client said the first line; the next line it answers brings "send" back.
    ASSERT_TRUE(test_support::WaitUntil(
        [&] { return client().Records("chat").size() > announcements_; }, 60s));
    ASSERT_TRUE(client().ClearFaults());
    test_support::WriteText(box, "answered");
    ASSERT_NE(::SendMessageTimeoutA(Control("Command1"), BM_CLICK, 0, 0, SMTO_NORMAL, 30000,
                                    &answer),
              0);
    EXPECT_EQ(ReadText(Control("Command1")), "send");
    EXPECT_EQ(ReadText(box), "");
    EXPECT_EQ(RoomLines(2).size(), 2u);  // "maybe" once, "answered"; never "refused"
}

// A window's text as UTF-8 through WM_GETTEXT in its Unicode form (bounded).
std::string ReadUnicodeText(HWND window) {
    wchar_t text[512] = {};
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text),
                              SMTO_ABORTIFHUNG, 5000, &copied) == 0)
        return "(no answer)";
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(std::char_traits<char>::length(utf8.c_str()));
    return utf8;
}

// The visible message box lumivex.exe shows, nullptr while it shows none.
HWND ProgramMessageBox(DWORD program) {
    HWND box = nullptr;
    while ((box = ::FindWindowExA(nullptr, box, "#32770", nullptr)) != nullptr) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(box, &process);
        if (process == program && ::IsWindowVisible(box)) return box;
    }
    return nullptr;
}

// The message of a message box: its longest static text.
std::string MessageOf(HWND box) {
    std::string message;
    for (HWND child = ::FindWindowExA(box, nullptr, "Static", nullptr); child != nullptr;
         child = ::FindWindowExA(box, child, "Static", nullptr)) {
        const std::string text = ReadUnicodeText(child);
        if (text.size() > message.size()) message = text;
    }
    return message;
}

// Text pasted into the box that the client's code page cannot hold, or that is more
// than one line, is refused with a message box naming the character and its place:
// nothing goes into the room and the text stays in the box to mend.
TEST_F(MainWindow, TextTheChatLineCannotCarryIsRefusedAndStays) {
    const struct {
        const wchar_t* pasted;
        std::string in_box;  // UTF-8
        const char* message;
    } cases[] = {
        {L"snow \u2603", "snow \u2603", "The text holds the character U+2603 \"\u2603\" at character 6,"},
        {L"\u00E9t\u00E9 \u0151", "\u00E9t\u00E9 \u0151",
         "The text holds the character U+0151 \"\u0151\" at character 5,"},
        {L"one\r\ntwo", "one\r\ntwo", "The text holds a line break (U+000D) at character 4."},
    };
    const HWND box = Control("Text1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in_box);
        DWORD_PTR answer = 0;
        ASSERT_NE(::SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.pasted),
                                        SMTO_ABORTIFHUNG, 5000, &answer),
                  0);
        ASSERT_EQ(ReadUnicodeText(box), c.in_box);  // the box holds the text as pasted
        ::PostMessageA(Control("Command1"), BM_CLICK, 0, 0);
        HWND message_box = nullptr;
        ASSERT_TRUE(test_support::WaitUntil([&] {
            message_box = ProgramMessageBox(program_->process_id());
            return message_box != nullptr;
        })) << "no message box; the room has " << client().Records("chat").size() << " lines";
        EXPECT_EQ(MessageOf(message_box).rfind(c.message, 0), 0u) << MessageOf(message_box);
        ::PostMessageA(message_box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(test_support::WaitUntil(
            [&] { return ProgramMessageBox(program_->process_id()) == nullptr; }));
        EXPECT_EQ(ReadUnicodeText(box), c.in_box);
    }
    // Settled: a line that fits goes after the refused ones and is the only one the room
    // received, so none of them went, not even late.
    test_support::WriteText(box, "fits");
    PressSend();
    ASSERT_EQ(RoomLines(1).size(), 1u);
    EXPECT_EQ(client().Records("chat").size(), announcements_ + 1);
    EXPECT_EQ(ReadText(box), "");
}

TEST_F(MainWindow, TheDashLabelMinimises) {
    test_support::PostClick(Control("Label1"));
    EXPECT_TRUE(test_support::WaitUntil([&] { return ::IsIconic(form_) != 0; }));
}

}  // namespace
}  // namespace lumivex
