#include "fade/library/preset_fades.h"

#include <array>
#include <cstring>

#include "fade/markup_bytes.h"
#include "util/message_pump_hook.h"
#include "util/rounding.h"

namespace lumivex {
namespace {

constexpr bool kStraight = false;
constexpr bool kFolded = true;
constexpr auto kNoDelivery = LineDelivery::kNone;
constexpr auto kChatLine = LineDelivery::kChatLine;
constexpr auto kBoldChatLine = LineDelivery::kBoldChatLine;
constexpr auto kKeepInput = LineDelivery::kChatLineKeepInput;

// Ramp top, folded, tag digits, opening text, delivery. The digits read as the colour
// value's hex does (blue, green, red); rows 12 and 45 set red to 355, which counts as FF.
constexpr std::array<PresetRow, kPresetCount> kPresetRows = {{
    /*  1 */ {255, kStraight, "qqFFFF", "<Font Color=#", kNoDelivery},
    /*  2 */ {255, kStraight, "00qq00", "<B><Font Color=#", kNoDelivery},
    /*  3 */ {255, kStraight, "00pp00", "<Font Color=#", kChatLine},
    /*  4 */ {255, kStraight, "pp0000", "<Font Color=#", kBoldChatLine},
    /*  5 */ {255, kStraight, "0000pp", "<Font Color=#", kBoldChatLine},
    /*  6 */ {255, kStraight, "FF00pp", "<Font Color=#", kBoldChatLine},
    /*  7 */ {255, kStraight, "pp00pp", "<Font Color=#", kChatLine},
    /*  8 */ {255, kStraight, "FFpp00", "<Font Color=#", kChatLine},
    /*  9 */ {255, kStraight, "pppp00", "<Font Color=#", kChatLine},
    /* 10 */ {255, kStraight, "pp00FF", "<Font Color=#", kChatLine},
    /* 11 */ {255, kStraight, "ppFF00", "<Font Color=#", kChatLine},
    /* 12 */ {255, kStraight, "37qqFF", "<Font Color=#", kChatLine},
    /* 13 */ {220, kStraight, "pppppp", "<Font Color=#", kChatLine},
    /* 14 */ {255, kStraight, "0000qq", "<Font Color=#", kBoldChatLine},
    /* 15 */ {255, kStraight, "pp9Bqq", "<Font Color=#", kChatLine},
    /* 16 */ {255, kStraight, "qq00FF", "<Font Color=#", kBoldChatLine},
    /* 17 */ {255, kStraight, "FF00qq", "<Font Color=#", kBoldChatLine},
    /* 18 */ {255, kStraight, "qqpp00", "<Font Color=#", kBoldChatLine},
    /* 19 */ {255, kStraight, "qq00pp", "<Font Color=#", kBoldChatLine},
    /* 20 */ {255, kStraight, "pp00qq", "<Font Color=#", kChatLine},
    /* 21 */ {255, kStraight, "00qqpp", "<Font Color=#", kChatLine},
    /* 22 */ {255, kStraight, "00ppqq", "<Font Color=#", kChatLine},
    /* 23 */ {255, kStraight, "FFFFqq", "<Font Color=#", kChatLine},
    /* 24 */ {255, kStraight, "FFqqFF", "<Font Color=#", kChatLine},
    /* 25 */ {255, kStraight, "qq0000", "<B><Font Color=#", kKeepInput},
    /* 26 */ {255, kStraight, "ppppqq", "<Font Color=#", kChatLine},
    /* 27 */ {255, kStraight, "ppqqpp", "<Font Color=#", kChatLine},
    /* 28 */ {255, kStraight, "qq00qq", "<Font Color=#", kBoldChatLine},
    /* 29 */ {255, kStraight, "qqFFqq", "<Font Color=#", kChatLine},
    /* 30 */ {255, kStraight, "qqppqq", "<Font Color=#", kBoldChatLine},
    /* 31 */ {255, kStraight, "FFqqqq", "<Font Color=#", kChatLine},
    /* 32 */ {220, kStraight, "qqqqqq", "<Font Color=#", kBoldChatLine},
    /* 33 */ {510, kFolded, "0000pp", "<B><U><Font Color=#", kNoDelivery},
    /* 34 */ {510, kFolded, "00qq00", "<B><Font Color=#", kNoDelivery},
    /* 35 */ {510, kFolded, "00qqpp", "<B><Font Color=#", kNoDelivery},
    /* 36 */ {510, kFolded, "pp0000", "<Font Color=#", kBoldChatLine},
    /* 37 */ {510, kFolded, "FF00pp", "<Font Color=#", kBoldChatLine},
    /* 38 */ {510, kFolded, "00pp00", "<Font Color=#", kChatLine},
    /* 39 */ {510, kFolded, "0000pp", "<Font Color=#", kBoldChatLine},
    /* 40 */ {510, kFolded, "pppp00", "<Font Color=#", kBoldChatLine},
    /* 41 */ {450, kFolded, "0000qq", "<Font Color=#", kChatLine},
    /* 42 */ {510, kFolded, "FFpp00", "<Font Color=#", kChatLine},
    /* 43 */ {510, kFolded, "00FFqq", "<Font Color=#", kChatLine},
    /* 44 */ {510, kFolded, "0000qq", "<Font Color=#", kBoldChatLine},
    /* 45 */ {510, kFolded, "37qqFF", "<Font Color=#", kBoldChatLine},
    /* 46 */ {490, kFolded, "pppppp", "<Font Color=#", kBoldChatLine},
    /* 47 */ {510, kFolded, "qqpp00", "<Font Color=#", kBoldChatLine},
    /* 48 */ {510, kFolded, "qq00pp", "<Font Color=#", kBoldChatLine},
    /* 49 */ {510, kFolded, "pp9Bqq", "<Font Color=#", kChatLine},
    /* 50 */ {510, kFolded, "qq0000", "<Font Color=#", kChatLine},
    /* 51 */ {490, kFolded, "FFFFqq", "<Font Color=#", kBoldChatLine},
    /* 52 */ {490, kFolded, "FFqqFF", "<Font Color=#", kBoldChatLine},
    /* 53 */ {490, kFolded, "qqFFFF", "<Font Color=#", kBoldChatLine},
    /* 54 */ {510, kFolded, "00ppqq", "<Font Color=#", kBoldChatLine},
    /* 55 */ {510, kFolded, "pp00qq", "<Font Color=#", kBoldChatLine},
    /* 56 */ {510, kFolded, "qq00FF", "<B><Font Color=#", kBoldChatLine},
    /* 57 */ {510, kFolded, "pp00pp", "<B><I><Font Color=#", kKeepInput},
    /* 58 */ {510, kFolded, "ppppqq", "<Font Color=#", kBoldChatLine},
    /* 59 */ {510, kFolded, "pp00FF", "<B><I><Font Color=#", kKeepInput},
    /* 60 */ {490, kFolded, "FFqqqq", "<Font Color=#", kBoldChatLine},
    /* 61 */ {490, kFolded, "qqFFqq", "<Font Color=#", kBoldChatLine},
    /* 62 */ {510, kFolded, "qq00qq", "<B><Font Color=#", kBoldChatLine},
    /* 63 */ {490, kFolded, "qqqqqq", "<Font Color=#", kBoldChatLine},
}};

constexpr char kHexDigits[] = "0123456789ABCDEF";

void WriteTwoDigits(char* at, int64_t channel) {
    channel = channel < 0 ? 0 : (channel > 255 ? 255 : channel);  // as ComposeColor counts it
    at[0] = kHexDigits[channel >> 4];
    at[1] = kHexDigits[channel & 0xF];
}

// The rule for one position, step by step as the table reads: fold, round p and q each on
// its own, then read the pattern pair by pair.
void WriteDigits(char (&out)[6], std::string_view pattern, double position, bool folded) {
    if (folded && position > 255) {
        position = 255 - (position - 255);
    }
    const int64_t p = RoundHalfEven(position);
    const int64_t q = RoundHalfEven(255 - position);  // rounded on its own, not 255 - p
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const std::string_view written = pattern.substr(2 * pair, 2);
        if (written == "pp") {
            WriteTwoDigits(out + 2 * pair, p);
        } else if (written == "qq") {
            WriteTwoDigits(out + 2 * pair, q);
        } else {
            out[2 * pair] = written[0];
            out[2 * pair + 1] = written[1];
        }
    }
}

// The same rule with the pattern read once, for the line's loop: each digit pair is
// p, q or written as it stands.
class DigitPattern {
public:
    explicit DigitPattern(std::string_view pattern) {
        for (std::size_t pair = 0; pair < 3; ++pair) {
            const std::string_view written = pattern.substr(2 * pair, 2);
            kinds_[pair] = written == "pp" ? Kind::kP : written == "qq" ? Kind::kQ : Kind::kFixed;
            written.copy(fixed_[pair], 2);
        }
    }

    // Writes the six digits at ramp position P (already folded) and returns their end.
    char* Put(char* at, double position) const {
        const auto p = static_cast<int>(NearestEven(position));
        const auto q = static_cast<int>(NearestEven(255 - position));  // on its own, not 255 - p
        for (std::size_t pair = 0; pair < 3; ++pair) {
            const char* digits = kinds_[pair] == Kind::kP   ? HexPairOf(p)
                                 : kinds_[pair] == Kind::kQ ? HexPairOf(q)
                                                            : fixed_[pair];
            std::memcpy(at + 2 * pair, digits, 2);
        }
        return at + 6;
    }

private:
    enum class Kind { kP, kQ, kFixed };
    Kind kinds_[3];
    char fixed_[3][2];
};

double Folded(double position) { return position > 255 ? 255 - (position - 255) : position; }

}  // namespace

std::optional<PresetRow> PresetRowAt(int row) {
    if (row < 1 || row > kPresetCount) {
        return std::nullopt;
    }
    return kPresetRows[static_cast<std::size_t>(row - 1)];
}

std::string PresetTagDigits(const PresetRow& row, double position) {
    char digits[6];
    WriteDigits(digits, row.digits, position, row.folded);
    return std::string(digits, 6);
}

std::optional<DeliverableLine> BuildPresetFade(int row, std::string_view text) {
    const auto preset = PresetRowAt(row);
    if (!preset) {
        return std::nullopt;
    }
    const std::string_view opening = preset->opening;
    DeliverableLine line{std::string(text.size() * (opening.size() + 6 + 1 + 1), '\0'),
                         preset->delivery};
    char* at = line.markup.data();
    const DigitPattern digits(preset->digits);
    // The quotient first, then the product: near a half the order decides the rounding.
    const double step = text.empty() ? 0.0 : preset->ramp_top / static_cast<double>(text.size());
    PumpEvery pump(kCharactersPerPump);
    for (std::size_t k = 1; k <= text.size(); ++k) {
        pump.Step();
        const double position = static_cast<double>(k) * step;
        at = PutShort(at, opening);  // every opening has 13 to 19 bytes
        at = digits.Put(at, preset->folded ? Folded(position) : position);
        *at++ = '>';
        *at++ = text[k - 1];
    }
    return line;
}

}  // namespace lumivex
