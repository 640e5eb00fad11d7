#include "client_report.h"

#include <nlohmann/json.hpp>

#include "client_text.h"
#include "terminal_text.h"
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
