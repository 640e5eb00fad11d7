#include "fades/format_options.h"

#include <CLI/CLI.hpp>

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
                    "fit the written line into N characters by widening the colour spans "
                    "(Minecraft chat: 256, Discord: 2000)")
        ->type_name("N")
        ->check(AtLeastOne());
    command
        .add_option("--max-bytes", arguments.max_bytes,
                    "fit the written line into N bytes of UTF-8 (IRC: about 400)")
        ->type_name("N")
        ->check(AtLeastOne());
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
    options.budget.max_characters = arguments.max_length;
    options.budget.max_bytes = arguments.max_bytes;
    return {};
}

}  // namespace lumivex::cli
