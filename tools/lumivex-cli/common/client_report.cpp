#include "common/client_report.h"

#include <nlohmann/json.hpp>

#include "common/client_text.h"
#include "common/terminal_text.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

std::string Utf8(std::string_view text_1252) {
    std::string out;
    AppendWindows1252AsUtf8(text_1252, out);
    return out;
}

}  // namespace

struct ClientReport::JsonObject {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
};

ClientReport::ClientReport(bool json, Encoding encoding)
    : json_(json), encoding_(encoding), object_(std::make_unique<JsonObject>()) {}

ClientReport::~ClientReport() = default;

void ClientReport::PlainLine(std::string_view text_1252) {
    AppendForTerminal(text_1252, encoding_, plain_);
    plain_.push_back('\n');
}

void ClientReport::Text(std::string_view key, std::string_view text) {
    JsonText(key, text);
    PlainLine(WithTerminalLineEnds(text));
}

void ClientReport::Number(std::string_view key, long long number) {
    JsonNumber(key, number);
    PlainLine(std::to_string(number));
}

void ClientReport::Flag(std::string_view key, bool value, std::string_view plain_yes,
                        std::string_view plain_no) {
    JsonFlag(key, value);
    PlainLine(value ? plain_yes : plain_no);
}

void ClientReport::Names(std::string_view key, const std::vector<std::string>& names) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const std::string& name : names) {
        array.push_back(Utf8(name));
        PlainLine(name);
    }
    object_->value[std::string(key)] = std::move(array);
}

void ClientReport::MailRows(const std::vector<NumberedMailRow>& rows) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const NumberedMailRow& row : rows) {
        array.push_back({{"row", row.row},
                         {"sender", Utf8(row.mail.sender)},
                         {"subject", Utf8(row.mail.subject)}});
        PlainLine(std::to_string(row.row) + "\t" + row.mail.sender + "\t" +
                  WithTerminalLineEnds(row.mail.subject));
    }
    object_->value["rows"] = std::move(array);
}

namespace {

// A text on one plain line, its line ends and tabs written out.
std::string OnOneLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace

void ClientReport::Windows(const std::vector<ReportedWindow>& windows) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ReportedWindow& window : windows) {
        nlohmann::ordered_json recognised = nlohmann::ordered_json::array();
        for (const std::string& what : window.recognised) recognised.push_back(Utf8(what));
        array.push_back({{"depth", window.depth},
                         {"class", Utf8(window.class_name)},
                         {"caption", Utf8(window.caption)},
                         {"text", window.text ? nlohmann::ordered_json(Utf8(*window.text))
                                              : nlohmann::ordered_json(nullptr)},
                         {"recognised", std::move(recognised)}});
        std::string line(static_cast<std::size_t>(2 * window.depth), ' ');
        line += window.class_name + " \"" + OnOneLine(window.caption) + "\"";
        if (!window.text) {
            line += " (text: no answer)";
        } else if (*window.text != window.caption) {
            line += " text \"" + OnOneLine(*window.text) + "\"";
        }
        if (!window.recognised.empty()) {
            line += "  <- ";
            for (std::size_t i = 0; i < window.recognised.size(); ++i) {
                line += (i == 0 ? "" : "; ") + window.recognised[i];
            }
        }
        PlainLine(line);
    }
    object_->value["windows"] = std::move(array);
}

void ClientReport::JsonText(std::string_view key, std::string_view text) {
    object_->value[std::string(key)] = Utf8(text);
}

void ClientReport::JsonNumber(std::string_view key, long long number) {
    object_->value[std::string(key)] = number;
}

void ClientReport::JsonFlag(std::string_view key, bool value) {
    object_->value[std::string(key)] = value;
}

std::string ClientReport::Finish() const {
    if (!json_) return plain_;
    return object_->value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace) +
           "\n";
}

}  // namespace lumivex::cli
