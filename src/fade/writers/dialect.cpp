#include "fade/writers/dialect.h"

#include <array>

namespace lumivex {
namespace {

constexpr std::array<DialectWriter, 11> kWriters = {{
    {Dialect::kChat, "chat", "the chat client's markup (the default)", WriteChat},
    {Dialect::kHtml, "html", "HTML spans with escaped text", WriteHtml},
    {Dialect::kBbcode, "bbcode", "forums: [color=#RRGGBB], [b] [i] [u] [s]", WriteBbcode},
    {Dialect::kIrc, "irc", "IRC: the nearest of the 99 colours, styles as control bytes",
     WriteIrc},
    {Dialect::kIrcHex, "irc-hex", "IRC hex colours: \\x04RRGGBB", WriteIrcHex},
    {Dialect::kMiniMessage, "minimessage", "Minecraft servers: <#RRGGBB>, <b> <i> <u> <st>",
     WriteMiniMessage},
    {Dialect::kMinecraft, "minecraft", "Minecraft plugins: &#RRGGBB, &l &o &n &m after each",
     WriteMinecraft},
    {Dialect::kMinecraftSection, "minecraft-section", "Minecraft's own codes: \xC2\xA7x, then \xC2\xA7 before each hex digit",
     WriteMinecraftSection, /*ascii_codes=*/false},
    {Dialect::kDiscord, "discord", "Discord: an ansi code block, the nearest of 8 colours",
     WriteDiscord},
    {Dialect::kAnsi, "ansi", "a terminal: 24-bit colour escapes, as --show draws", WriteAnsi},
    {Dialect::kAnsi256, "ansi-256", "a terminal: the nearest of the 256 xterm colours",
     WriteAnsi256},
}};

}  // namespace

std::span<const DialectWriter> DialectWriters() { return kWriters; }

const DialectWriter& WriterOf(Dialect dialect) {
    for (const DialectWriter& writer : kWriters) {
        if (writer.dialect == dialect) return writer;
    }
    return kWriters[0];  // not reached: every dialect has a row
}

std::optional<Dialect> DialectNamed(std::string_view name) {
    for (const DialectWriter& writer : kWriters) {
        if (writer.name == name) return writer.dialect;
    }
    return std::nullopt;
}

std::string WriteLine(const StyledLine& line, Dialect dialect) {
    std::string out;
    WriterOf(dialect).write(line, out);
    return out;
}

}  // namespace lumivex
