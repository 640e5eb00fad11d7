#include "fade/writers/chat_count.h"

#include <array>
#include <cstring>

#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

// Counts UTF-8 text character by character, each weighing weight(code point); eight
// ASCII bytes at a time where there are eight, as in most lines.
template <typename Weight>
std::size_t CountUtf8(std::string_view text, Weight&& weight) {
    std::size_t count = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                count += 8;
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++count;
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(text, i);
        count += weight(c.code_point);
        i += c.length;
    }
    return count;
}

// The UTF-8 length of each Windows-1252 byte.
const std::array<std::uint8_t, 256>& Utf8LengthsOf1252() {
    static const std::array<std::uint8_t, 256> lengths = [] {
        std::array<std::uint8_t, 256> table{};
        std::string utf8;
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            utf8.clear();
            const char c = static_cast<char>(byte);
            AppendWindows1252AsUtf8(std::string_view(&c, 1), utf8);
            table[byte] = static_cast<std::uint8_t>(utf8.size());
        }
        return table;
    }();
    return lengths;
}

}  // namespace

LengthUnit LengthUnitOf(Dialect dialect) {
    switch (dialect) {
        case Dialect::kChat: return LengthUnit::kCharacters;
        case Dialect::kIrc:
        case Dialect::kIrcHex: return LengthUnit::kIrcBytes;
        case Dialect::kMiniMessage:
        case Dialect::kMinecraft:
        case Dialect::kMinecraftSection: return LengthUnit::kUtf16CodeUnits;
        case Dialect::kHtml:
        case Dialect::kBbcode:
        case Dialect::kDiscord:
        case Dialect::kAnsi:
        case Dialect::kAnsi256: break;
    }
    return LengthUnit::kCodePoints;
}

std::string_view LengthUnitName(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::kCharacters: return "characters";
        case LengthUnit::kCodePoints: return "code points";
        case LengthUnit::kUtf16CodeUnits: return "UTF-16 code units";
        case LengthUnit::kIrcBytes: break;
    }
    return "bytes";
}

std::size_t CountCodePoints(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::kWindows1252) return text.size();
    return CountUtf8(text, [](char32_t) { return 1; });
}

std::size_t CountUtf16CodeUnits(std::string_view text, TextEncoding encoding) {
    // Every Windows-1252 character is in the Basic Multilingual Plane: one unit.
    if (encoding == TextEncoding::kWindows1252) return text.size();
    return CountUtf8(text, [](char32_t code_point) { return code_point > 0xFFFF ? 2 : 1; });
}

std::size_t CountUtf8Bytes(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::kUtf8) return text.size();
    const auto& lengths = Utf8LengthsOf1252();
    std::size_t bytes = 0;
    for (const char c : text) bytes += lengths[static_cast<unsigned char>(c)];
    return bytes;
}

std::size_t IrcLineOverhead(const IrcRelay& relay) {
    constexpr std::string_view kCommand = "PRIVMSG ";
    return 1 + relay.prefix_bytes + 1 + kCommand.size() + relay.channel_bytes + 2 + 2;
}

std::size_t ChatLength(std::string_view written, TextEncoding encoding, Dialect dialect,
                       const IrcRelay& relay) {
    switch (LengthUnitOf(dialect)) {
        case LengthUnit::kCharacters:
        case LengthUnit::kCodePoints: return CountCodePoints(written, encoding);
        case LengthUnit::kUtf16CodeUnits: return CountUtf16CodeUnits(written, encoding);
        case LengthUnit::kIrcBytes: break;
    }
    return IrcLineOverhead(relay) + CountUtf8Bytes(written, encoding);
}

}  // namespace lumivex
