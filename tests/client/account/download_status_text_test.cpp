/*
 * Checks the two pure text rules behind the download reader: which captions count as file-transfer
 * windows, and how the file name is cut out of a status line. Neither test needs a running client.
 */
#include "client/account/download_status_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

// Only the exact-case words followed by " - " qualify, and text such as "> " may come before them.
TEST(DownloadStatusText, FileTransferCaptionHoldsTheWordsAndTheDash) {
    EXPECT_TRUE(IsFileTransferCaption("File Transfer - 45%"));
    EXPECT_TRUE(IsFileTransferCaption("> File Transfer - "));
    EXPECT_FALSE(IsFileTransferCaption("File Transfer"));
    EXPECT_FALSE(IsFileTransferCaption("File Transfer -45%"));
    EXPECT_FALSE(IsFileTransferCaption("file transfer - 45%"));
}

// Cutting starts one character past the first "Downloading". Without the word, it starts at
// character twelve, so an 11-character status gives "" and a 12-character one gives its last
// character.
TEST(DownloadStatusText, TheRestBehindDownloadingAndOneCharacter) {
    const struct {
        std::string status;
        std::string download;
    } cases[] = {
        {"Now Downloading photo.jpg", "photo.jpg"},
        {"Downloading: game.zip", " game.zip"},
        {"Downloading Downloading x", "Downloading x"},  // the first one counts
        {"Now Downloading ", ""},
        {"Now Downloading", ""},
        {"Now downloading photo.jpg", "ding photo.jpg"},  // no word (case): from character 12
        {"Transfer complete", "mplete"},
        {"Short text", ""},
        {"12345678901", ""},
        {"123456789012", "2"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadOfStatus(c.status), c.download) << c.status;
}

}  // namespace
}  // namespace lumivex
