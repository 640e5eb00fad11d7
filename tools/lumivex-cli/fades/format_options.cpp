#include "fades/format_options.h"

#include <CLI/CLI.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace lumivex::cli {
namespace {

std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (const DialectWriter& writer : DialectWriters()) names.emplace_back(writer.name);
    return names;
}

// A count of 1 or more; CLI11's own check would name the largest number there is.
CLI::Validator AtLeastOne() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
                value.find_first_not_of('0') == std::string::npos) {
                return "give a whole number of 1 or more, not \"" + value + "\"";
            }
            return {};
        },
        "");
}

// A nick!user@host as the server writes it: three parts, none empty, no space.
bool IsIrcPrefix(const std::string& prefix) {
    const std::size_t bang = prefix.find('!');
    const std::size_t at = prefix.find('@', bang == std::string::npos ? 0 : bang);
    return bang != std::string::npos && bang > 0 && at != std::string::npos && at > bang + 1 &&
           at + 1 < prefix.size() && prefix.find_first_of(" ,\r\n\a") == std::string::npos &&
           prefix.find('!', bang + 1) == std::string::npos &&
           prefix.find('@', at + 1) == std::string::npos;
}

// A channel's name: a channel prefix, then no space, comma or bell (RFC 2812, 1.3).
bool IsIrcChannel(const std::string& channel) {
    return channel.size() > 1 && std::string_view("#&+!").find(channel[0]) != std::string::npos &&
           channel.find_first_of(" ,\a\r\n") == std::string::npos;
}

// --irc-prefix and --irc-channel into the budget's relay.
std::string FinishIrcRelay(FadeArguments& arguments) {
    for (const auto& [given, option] : {std::pair{&arguments.irc_prefix, "--irc-prefix"},
                                        std::pair{&arguments.irc_channel, "--irc-channel"}}) {
        if (given->empty()) continue;
        const auto dialect = DialectNamed(arguments.format);
        if (dialect != Dialect::kIrc && dialect != Dialect::kIrcHex) {
            return std::string(option) + " goes with --format irc or irc-hex";
        }
        if (arguments.max_length == 0) {
            return std::string(option) + " counts in --max-length: give that too (IRC's line "
                                         "is 512 bytes)";
        }
    }
    IrcRelay& relay = arguments.options.budget.irc;
    if (!arguments.irc_prefix.empty()) {
        if (!IsIrcPrefix(arguments.irc_prefix)) {
            return "--irc-prefix: give nick!user@host as the server shows it (/whois NICK), not \"" +
                   arguments.irc_prefix + "\"";
        }
        relay.prefix_bytes = arguments.irc_prefix.size();
    }
    if (!arguments.irc_channel.empty()) {
        if (!IsIrcChannel(arguments.irc_channel)) {
            return "--irc-channel: give the channel's name with its # (or &, +, !), not \"" +
                   arguments.irc_channel + "\"";
        }
        relay.channel_bytes = arguments.irc_channel.size();
    }
    return {};
}

}  // namespace

std::string FormatList() {
    std::string list;
    for (const DialectWriter& writer : DialectWriters()) {
        std::string name(writer.name);
        name.resize(19, ' ');
        list += "  " + name + std::string(writer.description) + "\n";
    }
    return list;
}

void AddFormatOptions(CLI::App& command, FadeArguments& arguments) {
    command
        .add_option("--format", arguments.format,
                    "the chat's colour language to write: chat (the default), html, bbcode, "
                    "irc, irc-hex, minimessage, minecraft, minecraft-section, discord, ansi, "
                    "ansi-256 (in any case; see below)")
        ->type_name("FORMAT")
        ->transform(CLI::IsMember(FormatNames(), CLI::ignore_case).description(""));
    command
        .add_option("--max-length", arguments.max_length,
                    "fit the written line into N of its chat's own count (below: Minecraft "
                    "256 UTF-16 code units, Discord 2000 code points, IRC 512 bytes of the "
                    "relayed line) by widening the colour spans, or with --split as several "
                    "lines")
        ->type_name("N")
        ->check(AtLeastOne());
    command
        .add_option("--max-bytes", arguments.max_bytes,
                    "fit the written line into N bytes of UTF-8, as --max-length does")
        ->type_name("N")
        ->check(AtLeastOne());
    command.add_flag("--split", arguments.options.split,
                     "write a line over the budget as several lines, each within it, broken "
                     "between words, the fade running on across them");
    command
        .add_option("--irc-prefix", arguments.irc_prefix,
                    "with --format irc and --max-length: your nick!user@host as the server "
                    "relays your lines (default: the longest there can be, 84 bytes)")
        ->type_name("NICK!USER@HOST");
    command
        .add_option("--irc-channel", arguments.irc_channel,
                    "with --format irc and --max-length: the channel the lines go to (default: "
                    "the longest name there can be, 50 bytes)")
        ->type_name("#NAME");
}

void AddBlendOptions(CLI::App& command, FadeArguments& arguments) {
    command
        .add_option("--blend", arguments.blend,
                    "how the colours between the given ones are found: rgb (the default), "
                    "oklab or oklch (perceptual, no muddy middle)")
        ->type_name("SPACE")
        ->check(CLI::IsMember({"rgb", "oklab", "oklch"}).description(""));
    command
        .add_option("--hue", arguments.hue,
                    "with --blend oklch: round the hue circle the shorter (default) or the "
                    "longer way")
        ->type_name("WAY")
        ->check(CLI::IsMember({"shorter", "longer"}).description(""));
}

std::string FinishFormatOptions(FadeArguments& arguments) {
    FadeCommandOptions& options = arguments.options;
    options.format = arguments.format;
    options.blend.space = BlendSpaceNamed(arguments.blend).value_or(BlendSpace::kRgb);
    if (!arguments.hue.empty()) {
        if (options.blend.space != BlendSpace::kOklch) return "--hue goes with --blend oklch";
        options.blend.hue = HuePathNamed(arguments.hue).value_or(HuePath::kShorter);
    }
    if (options.blend.space != BlendSpace::kRgb && options.fade != FadeKind::kColors) {
        return "--blend goes with the colour fade; presets, palettes and two-tone patterns "
               "keep their own colours";
    }
    options.budget.max_length = arguments.max_length;
    options.budget.max_bytes = arguments.max_bytes;
    if (options.split && !options.budget.limited()) {
        return "--split cuts lines to --max-length or --max-bytes: give one of them";
    }
    return FinishIrcRelay(arguments);
}

}  // namespace lumivex::cli
