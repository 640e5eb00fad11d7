#include "transcript_record.h"

namespace lumivex::test_support {
namespace {

// A reader for the flat JSON objects of the transcript, written apart from the practice
// client's writer so that a fault in one is not mirrored by the other.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    std::optional<TranscriptRecord> Object() {
        TranscriptRecord record;
        if (!Take('{'))
            return std::nullopt;
        if (!Take('}')) {
            do {
                auto key = String();
                if (!key || !Take(':'))
                    return std::nullopt;
                auto value = Value();
                if (!value)
                    return std::nullopt;
                record.fields[*key] = *value;
            } while (Take(','));
            if (!Take('}'))
                return std::nullopt;
        }
        if (at_ != text_.size())
            return std::nullopt;
        record.event = record.Field("event");
        const std::string seq = record.Field("seq");
        try {
            record.seq = seq.empty() ? 0 : std::stoll(seq);
        } catch (...) {
            return std::nullopt;
        }
        return record;
    }

  private:
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<std::string> Value() {
        if (at_ < text_.size() && text_[at_] == '"')
            return String();
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}')
            ++at_;
        std::string word(text_.substr(start, at_ - start));
        if (word == "true" || word == "false" || word == "null")
            return word;
        if (word.empty())
            return std::nullopt;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const bool digit = word[i] >= '0' && word[i] <= '9';
            if (!digit && !(i == 0 && word[i] == '-'))
                return std::nullopt;
        }
        return word;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<std::string> String() {
        if (!Take('"'))
            return std::nullopt;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return std::nullopt;
            const char escape = text_[at_++];
            switch (escape) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    // \u00XX is the byte XX of the 8-bit text.
                    if (at_ + 4 > text_.size())
                        return std::nullopt;
                    int value = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int digit = Hex(text_[at_++]);
                        if (digit < 0)
                            return std::nullopt;
                        value = value * 16 + digit;
                    }
                    if (value > 0xFF)
                        return std::nullopt;
                    out += static_cast<char>(value);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::string TranscriptRecord::Field(std::string_view key) const {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

std::optional<TranscriptRecord> ParseTranscriptLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    auto record = LineReader(line).Object();
    if (record)
        record->line = std::string(line);
    return record;
}

std::vector<TranscriptRecord> ParseTranscript(std::string_view text,
                                              std::vector<std::string>* bad_lines) {
    std::vector<TranscriptRecord> records;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start)) {
        const std::string_view line = text.substr(start, end - start);
        if (auto record = ParseTranscriptLine(line)) {
            records.push_back(std::move(*record));
        } else if (bad_lines != nullptr) {
            bad_lines->emplace_back(line);
        }
    }
    return records;
}

}  // namespace lumivex::test_support
