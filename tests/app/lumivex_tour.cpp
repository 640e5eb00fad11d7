// lumivex-tour: a short walk through lumivex.exe with the practice client, pausing at
// each sight so a script outside Wine can take a screenshot of it.
//
// Usage: lumivex-tour.exe HANDSHAKE_DIR
// At each sight the tour writes HANDSHAKE_DIR/NAME.rect ("left top width height" of
// the screen area worth showing) and waits (up to a minute) for HANDSHAKE_DIR/NAME.done.
// Sights: splash, main-window, room-after-send. Exit status 0 when every step worked.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/form_layouts.h"
#include "lumivex_program.h"
#include "support/practice_client_harness.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::LumivexProgram;
using test_support::PracticeClient;

bool FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Tells the script what to photograph and waits until it has.
bool Pause(const std::string& dir, const std::string& name, RECT area) {
    {
        std::ofstream rect(dir + "\\" + name + ".rect.tmp");
        rect << area.left << ' ' << area.top << ' ' << area.right - area.left << ' '
             << area.bottom - area.top << '\n';
    }
    ::MoveFileA((dir + "\\" + name + ".rect.tmp").c_str(), (dir + "\\" + name + ".rect").c_str());
    return test_support::WaitUntil([&] { return FileExists(dir + "\\" + name + ".done"); }, 60s);
}

RECT AreaOf(HWND window, int margin = 0) {
    RECT r{};
    ::GetWindowRect(window, &r);
    ::InflateRect(&r, margin, margin);
    return r;
}

RECT Union(RECT a, RECT b) {
    RECT r{};
    ::UnionRect(&r, &a, &b);
    return r;
}

int Fail(const char* what) {
    std::cerr << "lumivex-tour: " << what << '\n';
    return 1;
}

int Tour(const std::string& dir) {
    auto client = PracticeClient::Start({"--empty"});
    if (!client)
        return Fail("the practice client did not start");
    client->SignOn("Some Member");
    const HWND room = client->OpenRoom("Town Square", {"Some Member", "Practice Pal", "Bob"});
    if (room == nullptr)
        return Fail("no chat room");
    const auto program = LumivexProgram::Start();
    if (!program)
        return Fail("lumivex.exe did not start");
    if (!Pause(dir, "splash", AreaOf(program->Splash(), 8)))
        return Fail("no splash shot");

    test_support::PostClick(program->Splash());
    const HWND form = program->WaitForMainWindow(5s);
    if (form == nullptr)
        return Fail("no main window");
    const auto control = [&](std::string_view name) {
        return ::GetDlgItem(form, Form1ControlId(name));
    };
    // Red, gold, green and blue: a rainbow across the line.
    const int positions[12] = {255, 0, 0, 255, 200, 0, 0, 200, 60, 40, 80, 255};
    for (std::size_t bar = 0; bar < 12; ++bar) {
        test_support::DropThumbAt(form, control(kForm1FocusOrder[bar]), positions[bar]);
    }
    test_support::SendBounded(control("Option2"), BM_CLICK);
    test_support::WriteText(control("Text1"), "Hello from Lumivex!");
    if (!Pause(dir, "main-window", AreaOf(form, 8)))
        return Fail("no main window shot");

    test_support::SendBounded(control("Command1"), BM_CLICK);
    if (!test_support::WaitUntil([&] { return client->Records("chat").size() >= 3; })) {
        return Fail("the line did not reach the room");
    }
    // The room in front of the welcome window, and Lumivex beside the room.
    ::SetWindowPos(room, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const RECT room_area = AreaOf(room);
    ::SetWindowPos(form, nullptr, room_area.right + 16, room_area.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!Pause(dir, "room-after-send", Union(AreaOf(room, 8), AreaOf(form, 8)))) {
        return Fail("no room shot");
    }

    test_support::PostClick(control("Label2"));
    const auto status = program->WaitForExit(5s);
    if (!status || *status != 0)
        return Fail("lumivex.exe did not end cleanly");
    client->Close();
    return 0;
}

}  // namespace
}  // namespace lumivex

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumivex-tour HANDSHAKE_DIR\n";
        return 2;
    }
    return lumivex::Tour(argv[1]);
}
