// What is said about many lines of one kind: the first few in full, then one summary.
#include "fades/line_notes.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(LineNotes, TheFirstFewAsTheyAreThenOneSummary) {
    struct Case {
        bool mark_each;
        std::size_t lines;
        std::string first_said;
        std::string summary;
    };
    const Case cases[] = {
        {false, 1, "line 5: widened", ""},
        {false, 3, "line 5: widened", ""},
        {true, 3, "line 5: widened (fitted to the budget)", ""},
        {false, 4, "line 5: widened", "1 more line fitted to the budget, from line 20 to line 20 (4 in all)"},
        {false, 571928, "line 5: widened",
         "571925 more lines fitted to the budget, from line 20 to line 2859640 (571928 in all)"},
    };
    for (const Case& c : cases) {
        LineNotes notes("line", "fitted to the budget", c.mark_each);
        std::size_t said = 0;
        for (std::size_t i = 1; i <= c.lines; ++i) {
            const auto message = notes.Note(5 * i, "line " + std::to_string(5 * i) + ": widened");
            if (message && ++said == 1) {
                EXPECT_EQ(*message, c.first_said);
            }
        }
        EXPECT_EQ(said, std::min(c.lines, LineNotes::kSaidInFull));
        EXPECT_EQ(notes.count(), c.lines);
        EXPECT_EQ(notes.Summary(), c.summary);
    }
}

}  // namespace
}  // namespace lumivex::cli
