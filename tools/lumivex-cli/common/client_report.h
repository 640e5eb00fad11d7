#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/encoding.h"
#include "client/mailbox/mail_row.h"

namespace lumivex::cli {

// A window of the client as `client tree` prints it (texts in Windows-1252).
struct ReportedWindow {
    int depth = 0;
    std::string class_name;
    std::string caption;
    std::optional<std::string> text;  // nullopt: the client did not answer
    std::vector<std::string> recognised;
};

// A mail of a client mail list with its row number (from 0).
struct NumberedMailRow {
    int row = 0;
    MailRow mail;
    bool operator==(const NumberedMailRow&) const = default;
};

// What a client command prints on standard output: plain lines in the terminal's
// encoding, or with --json one JSON object on one line. The JSON is ASCII (every other
// character escaped), so it reads the same whatever the terminal's code page; the
// client's Windows-1252 texts go into it as the characters they stand for.
class ClientReport {
  public:
    ClientReport(bool json, Encoding encoding);
    ~ClientReport();
    ClientReport(const ClientReport&) = delete;
    ClientReport& operator=(const ClientReport&) = delete;

    // A text: a JSON field; plain, its lines (CR LF and CR shown as line feeds).
    void Text(std::string_view key, std::string_view text);
    // A number: a JSON field; plain, its digits on a line.
    void Number(std::string_view key, long long number);
    // A yes or no: a JSON true or false; plain, the word for it on a line.
    void Flag(std::string_view key, bool value, std::string_view plain_yes,
              std::string_view plain_no);
    // Names: a JSON array; plain, one a line.
    void Names(std::string_view key, const std::vector<std::string>& names);
    // Mail rows: a JSON array "rows" of {"row", "sender", "subject"}; plain, one a line,
    // row, sender and subject separated by TAB.
    void MailRows(const std::vector<NumberedMailRow>& rows);
    // Windows: a JSON array "windows" of {"depth", "class", "caption", "text" (null when
    // not answered), "recognised" [...]}; plain, one a line, indented two spaces a level:
    // the class, the caption in double quotes, the control text when it differs from the
    // caption, and "<- " with what Lumivex recognises in it. Line ends and tabs in the
    // texts are shown as \r, \n and \t.
    void Windows(const std::vector<ReportedWindow>& windows);
    // Fields only the JSON has (plain output shows them in no line of its own).
    void JsonText(std::string_view key, std::string_view text);
    void JsonNumber(std::string_view key, long long number);
    void JsonFlag(std::string_view key, bool value);

    // Everything to print, ending with a line feed (empty when plain and nothing was said).
    std::string Finish() const;

  private:
    struct JsonObject;
    void PlainLine(std::string_view text_1252);

    bool json_;
    Encoding encoding_;
    std::unique_ptr<JsonObject> object_;
    std::string plain_;
};

}  // namespace lumivex::cli
