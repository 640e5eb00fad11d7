#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivex {

// A text of several lines goes into the chat room one line at a time. Lines of 3
// characters or fewer are skipped, longer lines are cut to their first 92 characters.
// Every line sent is followed by a one-second wait; after every fourth line, counted
// whether it was sent or skipped, comes one more wait of 0 seconds (to the timer's next
// whole second at most).
inline constexpr std::size_t kLongestSkippedChatLine = 3;
inline constexpr std::size_t kLongestChatLine = 92;
inline constexpr int kSecondsAfterChatLine = 1;
inline constexpr int kLinesPerBreath = 4;

struct ChatLinesStep {
    enum class Kind { kSend, kWait };
    Kind kind;
    std::string line;     // for kSend
    int seconds = 0;      // for kWait
    int line_number = 0;  // for kSend: the line's place in the text, from 1

    static ChatLinesStep Send(std::string line, int line_number) {
        return {Kind::kSend, std::move(line), 0, line_number};
    }
    static ChatLinesStep Wait(int seconds) { return {Kind::kWait, {}, seconds, 0}; }
    bool operator==(const ChatLinesStep&) const = default;
};

// The sends and waits for `text`, in order. Empty text gives none.
std::vector<ChatLinesStep> PlanChatLines(std::string_view text);

// Every line of the text as LineOfText gives line 1, 2, ... CountLines(text), made in one
// pass (time linear in the text's length).
std::vector<std::string> LinesOfText(std::string_view text);

// Line numbers in order as a reader takes them in: runs of three or more joined,
// "1-3, 5, 7, 8"; "none" for no number.
std::string LineNumbersText(const std::vector<int>& numbers);

}  // namespace lumivex
