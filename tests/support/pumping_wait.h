#pragma once
#include <chrono>
#include <functional>

namespace lumivex::test_support {

// Waits, sleeping in this thread's message queue and handling its messages between
// looks, until `done` is true; false at the bound.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds bound = std::chrono::milliseconds(15000));

}  // namespace lumivex::test_support
