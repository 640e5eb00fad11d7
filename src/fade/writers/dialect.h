#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fade/styled_line.h"

namespace lumivex {

// The chats' colour languages a styled line can be written in.
enum class Dialect {
    kChat,              // the chat client's markup: one font tag per character
    kHtml,              // spans with escaped text and a style each
    kBbcode,            // forums: [color=#RRGGBB] and [b] [i] [u] [s]
    kIrc,               // the nearest of IRC's 99 colours, control bytes for styles
    kIrcHex,            // IRC's hex colours: 0x04 RRGGBB
    kMiniMessage,       // Minecraft servers: <#RRGGBB> and <b> <i> <u> <st>
    kMinecraft,         // Minecraft plugins: &#RRGGBB, the styles again after each colour
    kMinecraftSection,  // Minecraft's own form: §x§r§r§g§g§b§b
    kDiscord,           // an "ansi" code block in the nearest of Discord's eight colours
    kAnsi,              // a terminal: 24-bit colour escapes
    kAnsi256,           // a terminal: the nearest of the xterm palette's 256 colours
};

// One row of the writers' table.
struct DialectWriter {
    Dialect dialect;
    std::string_view name;         // as --format takes it
    std::string_view description;  // one line for --help
    // Appends the line in this dialect, its characters in the line's own encoding (the
    // section sign of Minecraft's codes too).
    void (*write)(const StyledLine& line, std::string& out);
    // Its own codes are all ASCII, so a line of ASCII text is written in ASCII (and reads
    // the same in UTF-8); the section-sign codes are not.
    bool ascii_codes = true;
};

// Every writer, in the order --help lists them.
std::span<const DialectWriter> DialectWriters();

// The writer of a dialect, or of a name; nullopt for an unknown name.
const DialectWriter& WriterOf(Dialect dialect);
std::optional<Dialect> DialectNamed(std::string_view name);

// The line written in the dialect.
std::string WriteLine(const StyledLine& line, Dialect dialect);

// The writers themselves (writers/*.cpp), one per dialect.
void WriteChat(const StyledLine& line, std::string& out);
void WriteHtml(const StyledLine& line, std::string& out);
void WriteBbcode(const StyledLine& line, std::string& out);
void WriteIrc(const StyledLine& line, std::string& out);
void WriteIrcHex(const StyledLine& line, std::string& out);
void WriteMiniMessage(const StyledLine& line, std::string& out);
void WriteMinecraft(const StyledLine& line, std::string& out);
void WriteMinecraftSection(const StyledLine& line, std::string& out);
void WriteDiscord(const StyledLine& line, std::string& out);
void WriteAnsi(const StyledLine& line, std::string& out);
void WriteAnsi256(const StyledLine& line, std::string& out);

}  // namespace lumivex
