#include "fades/budget_output.h"

#include <utility>
#include <vector>

#include "fade/writers/chat_count.h"
#include "util/grapheme_clusters.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

// Whose count the unit is, where a chat's own rule sets it.
std::string HowCounted(Dialect dialect, const LengthBudget& budget) {
    switch (dialect) {
        case Dialect::kMiniMessage:
        case Dialect::kMinecraft:
        case Dialect::kMinecraftSection: return "as Minecraft counts";
        case Dialect::kDiscord: return "as Discord counts";
        case Dialect::kIrc:
        case Dialect::kIrcHex:
            return "as IRC counts the line the server relays, " +
                   std::to_string(IrcLineOverhead(budget.irc)) +
                   " of them its prefix, PRIVMSG, channel and CR LF";
        default: return {};
    }
}

// One limit of the budget, and what a line takes of it.
struct Limit {
    std::string option;  // "--max-length"
    std::size_t allowed;
    std::size_t used;
    std::string unit;  // "UTF-16 code units"
    std::string how;   // "as Minecraft counts", or empty
};

std::vector<Limit> LimitsOf(const LineMeasure& measure, Dialect dialect, const LengthBudget& budget) {
    std::vector<Limit> limits;
    if (budget.max_length > 0) {
        limits.push_back({"--max-length", budget.max_length, measure.length,
                          std::string(LengthUnitName(LengthUnitOf(dialect))),
                          HowCounted(dialect, budget)});
    }
    if (budget.max_bytes > 0) {
        limits.push_back({"--max-bytes", budget.max_bytes, measure.bytes, "bytes", "of UTF-8"});
    }
    return limits;
}

std::string How(const Limit& limit) { return limit.how.empty() ? "" : " (" + limit.how + ")"; }

// "96 of the 100 UTF-16 code units --max-length allows (as Minecraft counts)", for each
// limit.
std::string UsedOfAllowed(const LineMeasure& measure, Dialect dialect, const LengthBudget& budget) {
    std::string said;
    for (const Limit& limit : LimitsOf(measure, dialect, budget)) {
        if (!said.empty()) said += " and ";
        said += std::to_string(limit.used) + " of the " + std::to_string(limit.allowed) + " " +
                limit.unit + " " + limit.option + " allows" + How(limit);
    }
    return said;
}

}  // namespace

std::string NeedsOver(const LineMeasure& measure, Dialect dialect, const LengthBudget& budget) {
    std::string said;
    for (const Limit& limit : LimitsOf(measure, dialect, budget)) {
        if (limit.used <= limit.allowed) continue;
        if (!said.empty()) said += ", and ";
        said += "needs " + std::to_string(limit.used) + " " + limit.unit + " where " +
                limit.option + " allows " + std::to_string(limit.allowed) + How(limit);
    }
    return said;
}

namespace {

// "900 UTF-16 code units": the measure in the first limit's unit.
std::string Needed(const LineMeasure& measure, Dialect dialect, const LengthBudget& budget) {
    const std::vector<Limit> limits = LimitsOf(measure, dialect, budget);
    if (limits.empty()) return {};
    return std::to_string(limits.front().used) + " " + limits.front().unit;
}

}  // namespace

std::string WidenedNote(const FittedLine& fitted, Dialect dialect, const LengthBudget& budget) {
    const std::string own = "where every character's own colour needs " +
                            Needed(fitted.whole, dialect, budget);
    if (fitted.spans <= 1) {
        return "fits only in one colour: " + UsedOfAllowed(fitted.as_written, dialect, budget) +
               ", " + own + "; --split keeps the fade";
    }
    return "widened to " + std::to_string(fitted.spans) + " colour spans of about " +
           std::to_string(fitted.characters / fitted.spans) + " characters to fit: " +
           UsedOfAllowed(fitted.as_written, dialect, budget) + ", " + own +
           "; --split keeps every colour";
}

std::string OverBudgetMessage(const FittedLine& fitted, Dialect dialect, const LengthBudget& budget) {
    return "the line does not fit even in one colour: it " +
           NeedsOver(fitted.one_colour, dialect, budget) +
           "; nothing written (--split writes it as several lines)";
}

std::string SplitNote(const SplitLines& split, Dialect dialect, const LengthBudget& budget) {
    return "split into " + std::to_string(split.pieces.size()) + " lines, as the whole line " +
           NeedsOver(split.whole, dialect, budget);
}

std::string UnsplittableMessage(const SplitLines& split, const StyledLine& line, Dialect dialect,
                                const LengthBudget& budget) {
    const std::string over = NeedsOver(split.unfit_measure, dialect, budget);
    if (line.size() == 0) return "an empty line alone " + over + "; nothing written";
    const std::string_view before(line.text.data(), split.unfit.begin);
    std::string character = line.text.substr(split.unfit.begin, split.unfit.end - split.unfit.begin);
    std::size_t position = before.size() + 1;
    if (line.encoding == TextEncoding::kUtf8) {
        position = CountGraphemeClusters(before) + 1;
    } else {
        character = Windows1252ToUtf8(character);
    }
    return "a character does not fit a line of its own: \"" + character + "\" at character " +
           std::to_string(position) + " in its colour " + over + "; nothing written";
}

void WriteWithinLimits(StyledLine& looks, Dialect dialect, const LengthBudget& budget, bool split,
                       bool want_looks, PrintedLine& printed) {
    if (split) {
        SplitLines lines = SplitWithinBudget(looks, dialect, budget);
        printed.fits = lines.fits;
        printed.text.clear();
        if (!lines.fits) {
            printed.over_budget = UnsplittableMessage(lines, looks, dialect, budget);
        } else if (lines.written.size() == 1) {
            printed.text = std::move(lines.written.front());
        } else {
            printed.note = SplitNote(lines, dialect, budget);
            if (want_looks) {
                for (const LinePiece& piece : lines.pieces) {
                    printed.piece_looks.push_back(PieceOf(looks, piece));
                }
            }
            printed.pieces = std::move(lines.written);
        }
        return;
    }
    FittedLine fitted = WriteWithinBudget(looks, dialect, budget);
    printed.fits = fitted.fits;
    printed.text = std::move(fitted.written);
    if (!fitted.fits) {
        printed.over_budget = OverBudgetMessage(fitted, dialect, budget);
    } else if (fitted.widened) {
        printed.note = WidenedNote(fitted, dialect, budget);
        // What --show and --html draw is the line that was written.
        if (want_looks) looks = WidenSpans(looks, fitted.spans);
    }
}

}  // namespace lumivex::cli
