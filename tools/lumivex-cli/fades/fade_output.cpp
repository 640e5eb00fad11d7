#include "fades/fade_output.h"

#include "fade/announcement_fade.h"
#include "fade/library/fade_call.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/styled_fades.h"
#include "fade/library/two_tone_fades.h"
#include "fade/styled_fade.h"
#include "fade/writers/budget.h"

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

}  // namespace

Dialect DialectOfFormat(const std::string& format, ColorDepth depth) {
    if (format == "ansi")
        return depth == ColorDepth::kTrueColor ? Dialect::kAnsi : Dialect::kAnsi256;
    return DialectNamed(format).value_or(Dialect::kChat);
}

StyledLine StyledFadeLine(const FadeCommandOptions& options, std::string_view text) {
    StyledLine line;
    StyledFadeLine(options, text, line);
    return line;
}

void StyledFadeLine(const FadeCommandOptions& options, std::string_view text, StyledLine& line) {
    switch (options.fade) {
        case FadeKind::kPreset:
            line = StyledPresetFade(options.row, text).value_or(StyledLine::Blank(text));
            break;
        case FadeKind::kTwoTone:
            line = StyledTwoToneFade(options.row, text).value_or(StyledLine::Blank(text));
            break;
        case FadeKind::kPalette:
            line = StyledPaletteFade(*PaletteNamed(options.palette), text);
            break;
        case FadeKind::kWavyText: line = StyledWavyText(text); break;
        case FadeKind::kColors:
            StyledColorFade(options.colors, text, options.wavy, options.blend, line);
            break;
    }
    line.AddStyle(StyleBits(options.style));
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
    printed.ascii_codes = WriterOf(dialect).ascii_codes;  // the chat fades' tags are ASCII too
    // The chat format as the fades have always written it: their own builders, not the
    // styled line (which only comes along when the line is also drawn or previewed).
    if (dialect == Dialect::kChat && options.blend.space == BlendSpace::kRgb) {
        printed.text = announcement ? AnnouncementMarkup(text) : FadedLine(options, text).markup;
        if (Fits(printed.text, options.budget)) {
            if (want_looks)
                printed.looks =
                    announcement ? StyledAnnouncement(text) : StyledFadeLine(options, text);
            return;
        }
    }
    StyledLine& looks = printed.written_from;
    if (announcement) {
        looks = StyledAnnouncement(text);
    } else {
        StyledFadeLine(options, text, looks);
    }
    if (!options.budget.limited()) {
        // Written straight into the text kept from the line before.
        printed.text.clear();
        WriterOf(dialect).write(looks, printed.text);
    } else {
        FittedLine fitted = WriteWithinBudget(looks, dialect, options.budget);
        printed.fits = fitted.fits;
        printed.text = std::move(fitted.written);
        if (fitted.widened) {
            printed.note = "fitted into the budget by widening the colours to " +
                           std::to_string(fitted.spans) + " spans of about " +
                           std::to_string(looks.size() / fitted.spans) + " characters (from " +
                           std::to_string(looks.size()) + " characters' own colours)";
            if (want_looks) looks = WidenSpans(looks, fitted.spans);
        }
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
