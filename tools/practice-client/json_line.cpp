/*
 * Writes transcript records as one-line JSON. JsonString escapes byte by byte, so text is never
 * read as UTF-8. JsonObject joins the fields in the given order and writes each value according to
 * its variant alternative.
 */
#include "json_line.h"

namespace lumivex::practice {
namespace {

void AppendByteEscape(unsigned char byte, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte >= 0x7F) {
                    AppendByteEscape(byte, out);
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string JsonObject(const std::vector<JsonField>& fields) {
    std::string out = "{";
    for (const JsonField& field : fields) {
        // A size above 1 means a field already follows the brace, so commas go only between
        // fields.
        if (out.size() > 1)
            out += ',';
        out += JsonString(field.key);
        out += ':';
        if (const auto* text = std::get_if<std::string>(&field.value)) {
            out += JsonString(*text);
        } else if (const auto* number = std::get_if<std::int64_t>(&field.value)) {
            out += std::to_string(*number);
        } else {
            // Neither string nor number, so the value holds the bool; get cannot throw here.
            out += std::get<bool>(field.value) ? "true" : "false";
        }
    }
    out += '}';
    return out;
}

}  // namespace lumivex::practice
