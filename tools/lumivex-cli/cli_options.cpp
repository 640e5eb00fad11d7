#include "cli_options.h"

#include <cctype>
#include <map>

namespace lumivex::cli {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::vector<ColorValue>> ParseColorList(const std::string& list,
                                                      std::string& error) {
    std::vector<ColorValue> colors;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto color = ParseChatColor(item);
        if (!color) {
            error = "bad colour \"" + item + "\": expected six hex digits RRGGBB, e.g. FF0033";
            return std::nullopt;
        }
        colors.push_back(*color);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return colors;
}

std::optional<Style> ParseStyle(const std::string& name) {
    static const std::map<std::string, Style> styles = {{"normal", Style::kNormal},
                                                        {"bold", Style::kBold},
                                                        {"italic", Style::kItalic},
                                                        {"underline", Style::kUnderline},
                                                        {"strike", Style::kStrike}};
    const auto found = styles.find(name);
    if (found == styles.end()) return std::nullopt;
    return found->second;
}

std::optional<Command> ParseCommand(const std::string& name) {
    static const std::map<std::string, Command> commands = {{"fade", Command::kFade},
                                                            {"announce", Command::kAnnounce},
                                                            {"send", Command::kSend},
                                                            {"text", Command::kText},
                                                            {"help", Command::kHelp}};
    const auto found = commands.find(name);
    if (found == commands.end()) return std::nullopt;
    return found->second;
}

ParseResult Fail(std::string message) { return ParseResult{std::nullopt, std::move(message)}; }

std::optional<int> ParseRow(const std::optional<std::string>& text, int last) {
    if (!text || text->empty() || text->size() > 3) return std::nullopt;
    int row = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        row = row * 10 + (c - '0');
    }
    if (row < 1 || row > last) return std::nullopt;
    return row;
}

bool IsPaletteName(const std::string& name) {
    return name == "yellow" || name == "red" || name == "grey" || name == "blue" ||
           name == "green";
}

}  // namespace

std::vector<ColorValue> DefaultColors() {
    // Crimson, amber, green and blue: a rainbow-like run that reads on white and black.
    return {*ParseChatColor("FF0033"), *ParseChatColor("FF9900"), *ParseChatColor("33CC33"),
            *ParseChatColor("3366FF")};
}

std::optional<ColorValue> ParseChatColor(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    if (digits.size() != 6) return std::nullopt;
    int channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigit(digits[2 * i]);
        const auto low = HexDigit(digits[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = *high * 16 + *low;
    }
    return ComposeColor(channels[0], channels[1], channels[2]);
}

const char* OpeningTag(Style style) {
    switch (style) {
        case Style::kBold: return "<b>";
        case Style::kItalic: return "<i>";
        case Style::kUnderline: return "<u>";
        case Style::kStrike: return "<s>";
        case Style::kNormal: break;
    }
    return "";
}

const char* ClosingTag(Style style) {
    switch (style) {
        case Style::kBold: return "</b>";
        case Style::kItalic: return "</i>";
        case Style::kUnderline: return "</u>";
        case Style::kStrike: return "</s>";
        case Style::kNormal: break;
    }
    return "";
}

ParseResult ParseArguments(const std::vector<std::string>& arguments) {
    Options options;
    if (arguments.empty()) {
        return ParseResult{options, {}};
    }
    std::size_t i = 0;
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        return ParseResult{options, {}};
    }
    if (arguments[0] == "--version") {
        if (arguments.size() > 1) return Fail("--version takes nothing after it");
        options.version = true;
        return ParseResult{options, {}};
    }
    const auto command = ParseCommand(arguments[0]);
    if (!command) {
        return Fail("unknown command \"" + arguments[0] + "\" (try: lumivex-cli --help)");
    }
    options.command = *command;
    ++i;

    auto value_of = [&](const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= arguments.size()) return std::nullopt;
        (void)flag;
        return arguments[++i];
    };

    std::vector<std::string> positional;
    bool only_positional = false;
    for (; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (only_positional || arg.empty() || arg[0] != '-' || arg == "-") {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            only_positional = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list" && options.command == Command::kText) {
            options.list = true;
        } else if (arg == "--wavy") {
            options.wavy = true;
        } else if (arg == "--colors" || arg == "--colours") {
            const auto value = value_of(arg);
            if (!value) return Fail(arg + " needs a list of colours, e.g. FF0000,00FF00");
            std::string error;
            const auto colors = ParseColorList(*value, error);
            if (!colors) return Fail(error);
            options.colors = *colors;
        } else if (arg == "--preset" || arg == "--two-tone") {
            const bool preset = arg == "--preset";
            const auto row = ParseRow(value_of(arg), preset ? 63 : 7);
            if (!row) return Fail(arg + (preset ? " needs a row from 1 to 63" : " needs a row from 1 to 7"));
            if (options.fade != FadeKind::kColors) return Fail("choose one fade at a time");
            options.fade = preset ? FadeKind::kPreset : FadeKind::kTwoTone;
            options.row = *row;
        } else if (arg == "--palette") {
            const auto value = value_of(arg);
            if (!value || !IsPaletteName(*value)) {
                return Fail("--palette needs one of yellow, red, grey, blue, green");
            }
            if (options.fade != FadeKind::kColors) return Fail("choose one fade at a time");
            options.fade = FadeKind::kPalette;
            options.palette = *value;
        } else if (arg == "--wavy-text") {
            if (options.fade != FadeKind::kColors) return Fail("choose one fade at a time");
            options.fade = FadeKind::kWavyText;
        } else if (arg == "--style") {
            const auto value = value_of(arg);
            const auto style = value ? ParseStyle(*value) : std::nullopt;
            if (!style) return Fail("--style needs one of normal, bold, italic, underline, strike");
            options.style = *style;
        } else if (arg == "--html") {
            const auto value = value_of(arg);
            if (!value) return Fail("--html needs a file name");
            options.html_path = *value;
        } else if (arg == "--encoding") {
            const auto value = value_of(arg);
            if (value && (*value == "utf-8" || *value == "utf8")) {
                options.encoding = Encoding::kUtf8;
            } else if (value && (*value == "windows-1252" || *value == "cp1252")) {
                options.encoding = Encoding::kWindows1252;
            } else {
                return Fail("--encoding needs utf-8 or windows-1252");
            }
        } else {
            return Fail("unknown option \"" + arg + "\"");
        }
    }
    if (options.help || options.command == Command::kHelp) {
        return ParseResult{options, {}};
    }

    const bool fades = options.command == Command::kFade || options.command == Command::kSend;
    if (!fades && (!options.colors.empty() || options.wavy || options.style != Style::kNormal ||
                   options.fade != FadeKind::kColors)) {
        return Fail("fade options (--colors, --wavy, --style, --preset ...) belong to fade and send");
    }
    if (options.fade != FadeKind::kColors && (!options.colors.empty() || options.wavy)) {
        return Fail("--colors and --wavy go with the colour fade, not with a fixed fade");
    }
    if (options.colors.empty()) options.colors = DefaultColors();

    if (options.command == Command::kText) {
        if (options.list) return ParseResult{options, {}};
        if (positional.empty()) return Fail("text needs an operation (try: lumivex-cli text --list)");
        options.text_operation = positional.front();
        positional.erase(positional.begin());
        options.text_arguments = positional;  // the operation decides which one is the text
        return ParseResult{options, {}};
    }
    if (positional.size() > 1) {
        return Fail("give the text as one argument (quote it), or none to read standard input");
    }
    if (positional.size() == 1) options.text = positional.front();
    if (options.command == Command::kSend && !options.text) {
        return Fail("send needs the TEXT to send");
    }
    return ParseResult{options, {}};
}

}  // namespace lumivex::cli
