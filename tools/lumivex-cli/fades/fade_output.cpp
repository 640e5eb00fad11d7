#include "fades/fade_output.h"

#include "fade/announcement_fade.h"
#include "fade/cluster_fade.h"
#include "fade/library/fade_call.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/styled_fades.h"
#include "fade/library/two_tone_fades.h"
#include "fade/styled_fade.h"
#include "fades/budget_output.h"

namespace lumivex::cli {
namespace {

CharacterStyle StyleBits(Style style) {
    switch (style) {
        case Style::kBold: return kBold;
        case Style::kItalic: return kItalic;
        case Style::kUnderline: return kUnderline;
        case Style::kStrike: return kStrike;
        case Style::kNormal: break;
    }
    return 0;
}

// Runs fade(characters, line, ends) on Windows-1252 text as it is, with the chat
// client's ends, or on UTF-8 text a cluster at a time with the ends asked for.
template <typename Fade>
void ByCharacter(const FadeCommandOptions& options, std::string_view text, StyledLine& line,
                 TextEncoding encoding, Fade&& fade) {
    if (encoding == TextEncoding::kWindows1252) {
        fade(text, line, FadeEnds::kClassic);
        line.encoding = TextEncoding::kWindows1252;
        return;
    }
    // One fader a thread, so that line after line reuses its storage.
    thread_local ClusterFader fader;
    const FadeEnds ends = options.ends.value_or(FadeEnds::kExact);
    fader.Run(text, line, [&](std::string_view characters, StyledLine& styled) {
        fade(characters, styled, ends);
    });
}

}  // namespace

Dialect DialectOfFormat(const std::string& format, ColorDepth depth) {
    if (format == "ansi")
        return depth == ColorDepth::kTrueColor ? Dialect::kAnsi : Dialect::kAnsi256;
    return DialectNamed(format).value_or(Dialect::kChat);
}

TextEncoding TextEncodingOf(Dialect dialect) {
    return dialect == Dialect::kChat ? TextEncoding::kWindows1252 : TextEncoding::kUtf8;
}

StyledLine StyledFadeLine(const FadeCommandOptions& options, std::string_view text,
                          TextEncoding encoding) {
    StyledLine line;
    StyledFadeLine(options, text, line, encoding);
    return line;
}

void StyledFadeLine(const FadeCommandOptions& options, std::string_view text, StyledLine& line,
                    TextEncoding encoding) {
    const auto fade = [&options](std::string_view characters, StyledLine& styled, FadeEnds ends) {
        switch (options.fade) {
            case FadeKind::kPreset:
                styled = StyledPresetFade(options.row, characters, ends)
                             .value_or(StyledLine::Blank(characters));
                break;
            case FadeKind::kTwoTone:
                styled = StyledTwoToneFade(options.row, characters)
                             .value_or(StyledLine::Blank(characters));
                break;
            case FadeKind::kPalette:
                styled = StyledPaletteFade(*PaletteNamed(options.palette), characters);
                break;
            case FadeKind::kWavyText: styled = StyledWavyText(characters); break;
            case FadeKind::kColors:
                StyledColorFade(options.colors, characters, options.wavy, options.blend, styled,
                                ends);
                break;
        }
        styled.AddStyle(StyleBits(options.style));
    };
    ByCharacter(options, text, line, encoding, fade);
}

void StyledAnnouncementLine(const FadeCommandOptions& options, std::string_view text,
                            StyledLine& line, TextEncoding encoding) {
    ByCharacter(options, text, line, encoding,
                [](std::string_view characters, StyledLine& styled, FadeEnds ends) {
                    styled = StyledAnnouncement(characters, ends);
                });
}

PrintedLine PrintedFade(const FadeCommandOptions& options, std::string_view text, ColorDepth depth,
                        bool want_looks, bool announcement) {
    PrintedLine printed;
    PrintFade(options, text, depth, want_looks, announcement, printed);
    return printed;
}

void PrintFade(const FadeCommandOptions& options, std::string_view text, ColorDepth depth,
               bool want_looks, bool announcement, PrintedLine& printed) {
    const Dialect dialect = DialectOfFormat(options.format, depth);
    printed.looks.reset();
    printed.note.clear();
    printed.fits = true;
    printed.over_budget.clear();
    printed.pieces.clear();
    printed.piece_looks.clear();
    printed.refused.clear();
    printed.ascii_codes = WriterOf(dialect).ascii_codes;  // the chat fades' tags are ASCII too
    const TextEncoding encoding = TextEncodingOf(dialect);
    // The chat format as the fades have always written it: their own builders, not the
    // styled line (which only comes along when the line is also drawn or previewed).
    if (dialect == Dialect::kChat && options.blend.space == BlendSpace::kRgb) {
        printed.text = announcement ? AnnouncementMarkup(text) : FadedLine(options, text).markup;
        if (Fits(printed.text, TextEncoding::kWindows1252, dialect, options.budget)) {
            if (want_looks) {
                printed.looks.emplace();
                if (announcement) StyledAnnouncementLine(options, text, *printed.looks, encoding);
                else StyledFadeLine(options, text, *printed.looks, encoding);
            }
            return;
        }
    }
    StyledLine& looks = printed.written_from;
    if (announcement) {
        StyledAnnouncementLine(options, text, looks, encoding);
    } else {
        StyledFadeLine(options, text, looks, encoding);
    }
    if (!options.budget.limited()) {
        // Written straight into the text kept from the line before.
        printed.text.clear();
        WriterOf(dialect).write(looks, printed.text);
    } else {
        WriteWithinLimits(looks, dialect, options.budget, options.split, want_looks, printed);
    }
    if (want_looks) printed.looks = std::move(looks);
}

namespace {

DeliverableLine BuildFade(const FadeCommandOptions& options, std::string_view text) {
    switch (options.fade) {
        case FadeKind::kPreset:
            return BuildPresetFade(options.row, text).value_or(DeliverableLine{});
        case FadeKind::kTwoTone:
            return BuildTwoToneFade(options.row, text).value_or(DeliverableLine{});
        case FadeKind::kPalette:
            return {BuildPaletteFade(*PaletteNamed(options.palette), text),
                    LineDelivery::kChatLine};
        case FadeKind::kWavyText: return {BuildWavyText(text), LineDelivery::kNone};
        case FadeKind::kColors: break;
    }
    return {FadeColorsInChat(options.colors, text, options.wavy), LineDelivery::kChatLine};
}

}  // namespace

DeliverableLine FadedLine(const FadeCommandOptions& options, std::string_view text) {
    if (options.fade == FadeKind::kColors && options.blend.space != BlendSpace::kRgb) {
        // A perceptual blend has no builder of its own: its styled line in chat markup.
        return {WriteLine(StyledFadeLine(options, text), Dialect::kChat), LineDelivery::kChatLine};
    }
    DeliverableLine line = BuildFade(options, text);
    line.markup.insert(0, OpeningTag(options.style));  // in place: no copy of the markup
    line.markup += ClosingTag(options.style);           // when the style has no tags
    return line;
}

}  // namespace lumivex::cli
