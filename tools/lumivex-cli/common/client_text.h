#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/encoding.h"

namespace lumivex::cli {

// The text of a command-line argument in the client's code page; nullopt and a one-line
// message when Windows-1252 cannot hold it (the message names the character, U+XXXX and
// itself, and its position in characters). Line breaks are kept: for texts of several
// lines (a mail, an instant message).
std::optional<std::string> ClientText(std::string_view argument, Encoding encoding,
                                      std::string& error);

// ClientText for what the client holds on one line: a name, a subject, a keyword, a chat
// line. A control character (a byte below 0x20, line breaks and TAB among them, or 0x7F)
// is refused with a message naming it and its position: the client would cut the line
// there, or take it as a key.
std::optional<std::string> SingleLineClientText(std::string_view argument, Encoding encoding,
                                                std::string& error);

// The whole content of a file ("-": standard input) in the client's code page, its line
// ends made the client's (CR LF) and a last line end dropped; nullopt and a message when
// it cannot be read or converted. A file that starts with the UTF-8 byte-order mark (as
// Notepad saves) is read as UTF-8 whatever the encoding, the mark left out.
std::optional<std::string> ClientTextOfFile(const std::string& path, Encoding encoding,
                                            std::string& error);

// ClientTextOfFile for a file whose every line goes on one line of the client (chat
// lines): a control character inside a line is refused, named with its line and
// character.
std::optional<std::string> ClientLinesOfFile(const std::string& path, Encoding encoding,
                                             std::string& error);

// The message for a character Windows-1252 cannot hold at byte `offset` of UTF-8 `text`:
// "the character U+2603 "☃" at character 6 cannot be written in Windows-1252, ...".
std::string DescribeUnwritableCharacter(std::string_view text, std::size_t offset);

// Where Windows-1252 text holds a control character: its offset, or nullopt.
std::optional<std::size_t> FirstControlCharacter(std::string_view text);

// The command line as the parser takes it, from arguments read as UTF-16 and converted
// to UTF-8: kept in UTF-8 when they ask for --encoding utf-8 (or utf8), otherwise each
// converted to Windows-1252, the encoding every other text of the tool is in there.
// nullopt and a message (the argument, the character and where) when an argument holds
// a character Windows-1252 cannot hold.
std::optional<std::vector<std::string>> ArgumentsForParser(
    const std::vector<std::string>& utf8_arguments, std::string& error);

// Line ends as the client's text boxes hold them: LF, CR LF and CR all become CR LF.
std::string WithClientLineEnds(std::string_view text);

// Line ends as a terminal shows them: CR LF and CR become LF; a last line end is dropped.
std::string WithTerminalLineEnds(std::string_view text);

}  // namespace lumivex::cli
