/*
 * Drives the practice client to open file-transfer windows and checks which window the reader
 * picks and which download name it reports. The fixture's FileTransfer helper asks the client,
 * through its "file-transfer" command, to open a window with the given caption and status line. It
 * turns the returned number into a WindowHandle, and a missing value becomes 0, so null.
 */
#include "client/account/download_status.h"

#include <gtest/gtest.h>

#include <string>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class DownloadStatus : public PracticeClientTest {
  protected:
    static WindowHandle FileTransfer(const std::string& caption, const std::string& status) {
        return reinterpret_cast<WindowHandle>(
            client().Command({"file-transfer", caption, status}).value_or(0));
    }
};

TEST_F(DownloadStatus, TheFirstFileTransferWindowIsRead) {
    // Before any qualifying window exists, the reader gives the empty string and the locator gives
    // null.
    client().SignOn("Me");
    EXPECT_EQ(ReadDownloadStatus(), "");
    EXPECT_EQ(LocateFileTransferWindow(), nullptr);
    // Without the dash the window does not qualify.
    client().OpenWindow("File Transfer", {{"_AOL_Static", "Now Downloading wrong.zip"}});
    EXPECT_EQ(LocateFileTransferWindow(), nullptr);
    const WindowHandle first = FileTransfer("> File Transfer - 45%", "Now Downloading photo \xE9.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(FileTransfer("File Transfer - 10%", "Now Downloading second.zip"), nullptr);
    // The window opened first is the one found, even though a second qualifying window is open.
    EXPECT_EQ(LocateFileTransferWindow(), first);
    // The name is the text after "Downloading ", with the byte above 127 passed through unchanged.
    EXPECT_EQ(ReadDownloadStatus(), "photo \xE9.jpg");
}

TEST_F(DownloadStatus, StatusWithoutTheWordAndWindowWithoutStatusLine) {
    client().SignOn("Me");
    ASSERT_NE(FileTransfer("File Transfer - 99%", "Transfer complete"), nullptr);
    EXPECT_EQ(ReadDownloadStatus(), "mplete");  // from the twelfth character on
    client().CloseWindow("File Transfer - 99%");

    // No "_AOL_Static": the caption is read instead.
    client().OpenWindow("File Transfer - Downloading game.zip", {{"_AOL_Icon", "Cancel"}});
    // With no status child, the caption is cut the same way, so "File Transfer - Downloading
    // game.zip" gives "game.zip".
    EXPECT_EQ(ReadDownloadStatus(), "game.zip");
}

// With no client running, reading gives the empty string instead of failing.
TEST(DownloadStatusWithoutClient, EmptyText) {
    EXPECT_EQ(ReadDownloadStatus(), "");
}

}  // namespace
}  // namespace lumivex
