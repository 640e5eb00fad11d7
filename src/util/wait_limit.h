#pragma once
#include <chrono>

namespace lumivex {

// Every wait on the client has a limit: 30 seconds unless the caller gives another.
inline constexpr std::chrono::milliseconds kDefaultWaitLimit{30000};

struct WaitLimit {
    std::chrono::milliseconds duration = kDefaultWaitLimit;
};

// What an operation that waits on the client tells a caller that asks, beside its own
// result: whether it ran to its end, or stopped because a wait ran out.
enum class Completion { kCompleted, kTimedOut };

// An operation's own result together with its completion.
template <typename T>
struct Waited {
    T value{};
    Completion completion = Completion::kCompleted;
    bool timed_out() const { return completion == Completion::kTimedOut; }
};

// The moment a wait gives up.
class Deadline {
public:
    explicit Deadline(WaitLimit limit)
        : end_(std::chrono::steady_clock::now() + limit.duration) {}
    bool expired() const { return std::chrono::steady_clock::now() >= end_; }
    // Rounded up: a wait given what is left never gives up before the deadline.
    std::chrono::milliseconds remaining() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            end_ - std::chrono::steady_clock::now());
        return left.count() > 0 ? left : std::chrono::milliseconds(0);
    }

private:
    std::chrono::steady_clock::time_point end_;
};

// An operation with several waits bounds them all by one deadline: each wait gets what
// is left of the operation's limit.
inline WaitLimit RemainingLimit(const Deadline& deadline) {
    return WaitLimit{deadline.remaining()};
}

}  // namespace lumivex
