#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "support/practice_client_harness.h"

namespace lumivex::test_support {

// GoogleTest fixture with one practice client per test suite: started (empty: signed
// off, no windows) before the suite's first test, reset before every test, closed after
// the last. A client that stopped answering (a test's hang fault) is restarted.
template <Hosting kHosting>
class BasicPracticeClientTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { client_ = PracticeClient::Start({"--empty"}, kHosting); }
    static void TearDownTestSuite() { client_.reset(); }

    void SetUp() override {
        if (client_ && client_->Command({"reset"}) != std::optional<std::intptr_t>(1)) {
            client_.reset();
            client_ = PracticeClient::Start({"--empty"}, kHosting);
        }
        ASSERT_NE(client_, nullptr) << "no practice client";
    }

    static PracticeClient& client() { return *client_; }

  private:
    static inline std::unique_ptr<PracticeClient> client_;
};

// The client in its own process, as the real one runs.
using PracticeClientTest = BasicPracticeClientTest<Hosting::kOwnProcess>;
// The client on a thread of the test process: for reading its menus, which the window
// system does not show to other processes.
using InProcessPracticeClientTest = BasicPracticeClientTest<Hosting::kThreadInThisProcess>;

}  // namespace lumivex::test_support
