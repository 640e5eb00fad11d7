#include "util/wait_timing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivex {
namespace {

// A clock that moves only when the wait rests, by the time the wait asks for.
class FakeClock : public WaitClock {
public:
    explicit FakeClock(double start) : now_(start) {}
    float SecondsSinceMidnight() override {
        return static_cast<float>(std::fmod(now_, 86400.0));
    }
    void RestAndPump(double seconds) override {
        EXPECT_GT(seconds, 0.0);
        EXPECT_LE(seconds, 0.05 + 1e-9);
        now_ += seconds;
        ++rests_;
    }
    double now() const { return now_; }
    int rests() const { return rests_; }

private:
    double now_;
    int rests_ = 0;
};

TEST(WaitSecondsOn, StartIsRoundedHalfToEven) {
    struct Case {
        double start;
        int seconds;
        double ends_at;
    };
    const Case cases[] = {
        {100.4, 1, 101.0}, {100.6, 1, 102.0}, {100.5, 1, 101.0}, {101.5, 1, 103.0},
        {100.4, 3, 103.0}, {100.6, 0, 101.0}, {100.4, 0, 100.4}, {100.7, -2, 100.7},
    };
    for (const auto& c : cases) {
        FakeClock clock(c.start);
        WaitSecondsOn(clock, c.seconds);
        EXPECT_NEAR(clock.now(), c.ends_at, 0.002) << c.start << " + " << c.seconds;
    }
}

TEST(WaitSecondsOn, EndsOnTimeAcrossMidnight) {
    FakeClock clock(86399.2);  // 23:59:59.2, rounds to 86399
    WaitSecondsOn(clock, 2);
    EXPECT_NEAR(clock.now(), 86401.0, 0.01);
}

TEST(WaitSecondsOn, RestsInShortStepsInsteadOfSpinning) {
    FakeClock clock(10.0);
    WaitSecondsOn(clock, 1);
    EXPECT_LE(clock.rests(), 25);  // 1 s in rests of at most 50 ms
}

}  // namespace
}  // namespace lumivex
