#include "fades/markup_looks.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

MarkupLook Colored(std::string color) {
    MarkupLook look;
    look.color = std::move(color);
    return look;
}

TEST(ReadMarkupLooks, RunsOfOneLookEach) {
    MarkupLook bold;
    bold.bold = true;
    MarkupLook red_raised = Colored("FF0000");
    red_raised.raise = 1;
    MarkupLook announced = Colored("FF0033");
    announced.face = "arial narrow";
    struct Case {
        std::string markup;
        std::vector<LookRun> runs;
    };
    const Case cases[] = {
        {"", {}},
        {"plain", {{MarkupLook{}, "plain"}}},
        // One colour twice is one run; a colour per character, a run per character.
        {"<Font Color=#FF0000>a<Font Color=#FF0000>b", {{Colored("FF0000"), "ab"}}},
        {"<Font Color=#FF0000>a<FONT COLOR=#00ff00>b",
         {{Colored("FF0000"), "a"}, {Colored("00FF00"), "b"}}},
        {"<b>x</b>y", {{bold, "x"}, {MarkupLook{}, "y"}}},
        {"<Font Color=#FF0000><sup>a", {{red_raised, "a"}}},
        // The announcement's header: the face and the colour in one tag.
        {"</u></i></b><font face=\"arial narrow\" font color=#ff0033>k", {{announced, "k"}}},
        // Two-tone's short colours are padded; unknown tags vanish; "<" alone is text.
        {"<FONT COLOR=\"#00F\">q", {{Colored("00F000"), "q"}}},
        {"<blink>a<&", {{MarkupLook{}, "a<&"}}},
    };
    for (const auto& c : cases) {
        const auto runs = ReadMarkupLooks(c.markup);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].look, c.runs[i].look) << c.markup << " run " << i;
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup << " run " << i;
        }
    }
}

}  // namespace
}  // namespace lumivex::cli
