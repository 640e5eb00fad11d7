// The Windows zip's programs started from the folder it was unpacked into, as a user
// starts them: run_suite.cmake unpacks the zip into a fresh temporary folder and names
// it in LUMIVEX_PACKAGE_DIR. Nothing of the build tree is used.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/announcement_lines.h"
#include "app/form_layouts.h"
#include "command_line.h"
#include "fades/fade_output.h"
#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "lumivex_program.h"
#include "lumivex_version.h"
#include "platform/unique_handle.h"
#include "support/command_line.h"
#include "support/process_start.h"
#include "support/practice_client_harness.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kRunBound = 30s;

std::string PackageDir() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetEnvironmentVariableA("LUMIVEX_PACKAGE_DIR", buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : std::string();
}

std::string InPackage(const std::string& name) {
    return PackageDir() + "\\" + name;
}

class UnpackedPackage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(PackageDir().empty())
            << "LUMIVEX_PACKAGE_DIR is not set: run this suite through run_suite.cmake";
    }
};

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadWholeFile(const std::string& path) {
    HANDLE opened = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return {};
    KernelHandle file(opened);
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

// What a program printed and how it ended.
struct Finished {
    std::optional<DWORD> exit_code;  // std::nullopt: still running at the bound (then ended)
    std::string output;              // standard output and standard error
};

// Runs the program with these arguments, its output into a pipe, and waits for its end.
Finished RunCaptured(const std::string& program, const std::vector<std::string>& arguments) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!::CreatePipe(&read_end, &write_end, &inherited, 1 << 16)) {
        ADD_FAILURE() << "no pipe (error " << ::GetLastError() << ")";
        return {};
    }
    KernelHandle reader(read_end), writer(write_end);
    ::SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writer.get();
    startup.hStdError = writer.get();
    PROCESS_INFORMATION info{};
    std::string failure;
    if (!test_support::StartProcess(program, test_support::BuildCommandLine(program, arguments),
                                    startup, true, CREATE_NO_WINDOW, &info, &failure)) {
        ADD_FAILURE() << failure;
        return {};
    }
    ::CloseHandle(info.hThread);
    ProcessHandle process(info.hProcess);
    writer.reset();  // the pipe ends when the program's copy closes

    Finished finished;
    if (::WaitForSingleObject(process.get(), static_cast<DWORD>(kRunBound.count())) !=
        WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 99);
        ::WaitForSingleObject(process.get(), 5000);
    } else {
        DWORD code = 0;
        ::GetExitCodeProcess(process.get(), &code);
        finished.exit_code = code;
    }
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(reader.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        finished.output.append(buffer, read);
    return finished;
}

TEST_F(UnpackedPackage, HoldsTheThreeProgramsTheReadmeAndTheLicence) {
    EXPECT_EQ(FilesIn(PackageDir()),
              (std::vector<std::string>{"LICENSE.txt", "README.txt", "lumivex-cli.exe",
                                        "lumivex.exe", "practice-client.exe"}));
    // Texts for Notepad: Windows line ends throughout, the version named.
    for (const char* name : {"README.txt", "LICENSE.txt"}) {
        const std::string text = ReadWholeFile(InPackage(name));
        ASSERT_FALSE(text.empty()) << name;
        std::size_t bare = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            bare += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        EXPECT_EQ(bare, 0u) << name << " has line ends without a carriage return";
    }
    EXPECT_EQ(ReadWholeFile(InPackage("README.txt")).rfind(std::string("Lumivex ") +
                                                           LUMIVEX_VERSION_TEXT, 0),
              0u);
    EXPECT_NE(ReadWholeFile(InPackage("LICENSE.txt")).find("The Lumivex authors"),
              std::string::npos);
}

TEST_F(UnpackedPackage, EveryProgramCarriesTheProjectVersion) {
    const DWORD version_ms = (LUMIVEX_VERSION_MAJOR << 16) | LUMIVEX_VERSION_MINOR;
    const DWORD version_ls = LUMIVEX_VERSION_PATCH << 16;
    for (const char* program : {"lumivex.exe", "lumivex-cli.exe", "practice-client.exe"}) {
        SCOPED_TRACE(program);
        const std::string path = InPackage(program);
        DWORD unused = 0;
        const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &unused);
        ASSERT_GT(size, 0u) << "no version information";
        std::vector<char> block(size);
        ASSERT_TRUE(::GetFileVersionInfoA(path.c_str(), 0, size, block.data()));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed),
                                     &length));
        EXPECT_EQ(fixed->dwFileVersionMS, version_ms);
        EXPECT_EQ(fixed->dwFileVersionLS, version_ls);
        EXPECT_EQ(fixed->dwProductVersionMS, version_ms);
        EXPECT_EQ(fixed->dwProductVersionLS, version_ls);

        const auto text = [&](const char* key) {
            char* value = nullptr;
            UINT chars = 0;
            const std::string query = std::string("\\StringFileInfo\\040904E4\\") + key;
            if (!::VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value),
                                  &chars) ||
                chars == 0) {
                return std::string();
            }
            return std::string(value);
        };
        EXPECT_EQ(text("FileVersion"), LUMIVEX_VERSION_TEXT);
        EXPECT_EQ(text("ProductVersion"), LUMIVEX_VERSION_TEXT);
        EXPECT_EQ(text("ProductName"), "Lumivex");
        EXPECT_EQ(text("OriginalFilename"), program);
        EXPECT_NE(text("FileDescription"), "");
        EXPECT_NE(text("LegalCopyright").find("MIT"), std::string::npos);
    }
}

TEST_F(UnpackedPackage, TheCommandLineToolAndThePracticeClientTellTheirVersion) {
    for (const char* program : {"lumivex-cli", "practice-client"}) {
        SCOPED_TRACE(program);
        const Finished run = RunCaptured(InPackage(std::string(program) + ".exe"), {"--version"});
        EXPECT_EQ(run.exit_code, std::optional<DWORD>(0));
        EXPECT_EQ(run.output, std::string(program) + " " + LUMIVEX_VERSION_TEXT + "\r\n");
    }
}

TEST_F(UnpackedPackage, TheCommandLineToolFadesALine) {
    const std::vector<std::string> arguments = {"fade", "--colors", "FF0000,0000FF", "--style",
                                                "bold", "straight from the zip"};
    const auto options = cli::ParseArguments(arguments).options;
    ASSERT_TRUE(options.has_value() && options->fade.has_value());
    const std::string expected = cli::FadedLine(*options->fade, "straight from the zip").markup;
    ASSERT_NE(expected.find("<Font Color=#"), std::string::npos);

    const Finished run = RunCaptured(InPackage("lumivex-cli.exe"), arguments);
    EXPECT_EQ(run.exit_code, std::optional<DWORD>(0));
    EXPECT_EQ(run.output, expected + "\r\n");
}

// What a user does first: the practice client's sample desktop ("Practice Pal" in the
// room "Lumivex Lounge"), then Lumivex beside it, its splash clicked and one line sent.
TEST_F(UnpackedPackage, LumivexSendsALineIntoThePracticeClientsRoom) {
    auto client = test_support::PracticeClient::StartProgram(InPackage("practice-client.exe"), {});
    ASSERT_NE(client, nullptr);
    const auto program = test_support::LumivexProgram::Start(InPackage("lumivex.exe"));
    ASSERT_NE(program, nullptr);

    test_support::PostClick(program->Splash());
    const HWND form = program->WaitForMainWindow(5s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(test_support::WaitUntil([&] { return client->Records("chat").size() == 2; }))
        << "the load announcement did not arrive";
    EXPECT_EQ(client->Records("chat")[0].Field("text"), AnnouncementMarkup(kCreditLine));

    const std::string line = "straight from the zip";
    test_support::WriteText(::GetDlgItem(form, Form1ControlId("Text1")), line);
    test_support::SendBounded(::GetDlgItem(form, Form1ControlId("Command1")), BM_CLICK);
    ASSERT_TRUE(test_support::WaitUntil([&] { return client->Records("chat").size() == 3; }))
        << "the line did not arrive";
    const auto sent = client->Records("chat")[2];
    EXPECT_EQ(sent.Field("room"), "Lumivex Lounge");
    EXPECT_EQ(sent.Field("sender"), "Practice Pal");
    // Before any bar moves, the four previews hold the button face's colour reference.
    const auto button_face = static_cast<ColorValue>(0x8000000Fu);
    EXPECT_EQ(sent.Field("text"),
              FadeFourColors(button_face, button_face, button_face, button_face, line, false));

    test_support::PostClick(::GetDlgItem(form, Form1ControlId("Label2")));  // "x"
    EXPECT_EQ(program->WaitForExit(5s), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace lumivex
