#include "chatlink/client_tree.h"

#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class ClientTree : public PracticeClientTest {};

TEST_F(ClientTree, MainWindowAndTheDocumentWindowsInChildOrder) {
    EXPECT_EQ(LocateMainWindow(), client().MainWindow());
    EXPECT_EQ(FirstDocumentWindow(), nullptr);  // signed off: no document window
    const WindowHandle welcome = client().SignOn("Me");
    const WindowHandle room = client().OpenRoom("Town Square");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(FirstDocumentWindow(), welcome);
    EXPECT_EQ(NextDocumentWindow(welcome), room);
    EXPECT_EQ(NextDocumentWindow(room), nullptr);
    EXPECT_EQ(NextDocumentWindow(nullptr), nullptr);  // an ended walk does not start again
}

TEST(ClientTreeWithoutClient, NoMainWindow) {
    EXPECT_EQ(LocateMainWindow(), nullptr);
    EXPECT_EQ(FirstDocumentWindow(), nullptr);
}

}  // namespace
}  // namespace lumivex
