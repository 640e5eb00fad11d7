#pragma once
// Tables of client command lines and what they parse to, for the tests of each folder's
// command line.
#include <chrono>
#include <string>
#include <vector>

#include "client_request.h"
#include "util/wait_limit.h"

namespace lumivex::cli {

using Arguments = std::vector<std::string>;

// A command line and what it must parse to: its folder's request, and the options every
// client command shares.
struct ClientCase {
    Arguments arguments;
    ClientRequest request;
    bool json = false;
    std::chrono::milliseconds limit = kDefaultWaitLimit;
};

// Each case parses to its request, named by its first two words.
void ExpectEachParsed(const std::vector<ClientCase>& cases);

// Each command line is refused with a message of one line, and nothing to run.
void ExpectEachRefused(const std::vector<Arguments>& bad);

// The message a command line is refused with (empty when it is not refused).
std::string RefusalOf(const Arguments& arguments);

}  // namespace lumivex::cli
