// Every dialect's writer and the length budget on any styled line: any text (hostile
// bytes included), colours and styles per character, from every blend of the colour
// fades and from raw bytes, in Windows-1252 and in UTF-8. Checks what must hold whatever
// the input: the html text never opens a tag of its own, the terminal forms carry no
// control byte of the text, a fitted line fits, and a split line's pieces each fit, are
// written whole by the dialect, and leave out nothing but spaces.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fade/library/fade_call.h"
#include "fade/library/styled_fades.h"
#include "fade/writers/budget.h"
#include "fade/writers/dialect.h"
#include "fade/writers/split.h"
#include "fuzz_input.h"
#include "util/grapheme_clusters.h"

using namespace lumivex;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void WriteEveryWay(const StyledLine& line, const LengthBudget& budget) {
    for (const DialectWriter& writer : DialectWriters()) {
        const std::string written = WriteLine(line, writer.dialect);
        if (writer.dialect == Dialect::kHtml) {
            std::size_t tags = 0, opened = 0;
            for (std::size_t at = written.find('<'); at != std::string::npos;
                 at = written.find('<', at + 1)) {
                ++tags;
                opened += written.compare(at, 6, "<span ") == 0;
            }
            Check(tags == 2 * opened);  // only the writer's own spans and their ends
        }
        if (writer.dialect == Dialect::kAnsi || writer.dialect == Dialect::kAnsi256) {
            std::size_t escapes = 0, runs = 0;
            for (const char c : written) escapes += c == '\x1b';
            for (std::size_t at = written.find("\x1b[0"); at != std::string::npos;
                 at = written.find("\x1b[0", at + 1)) {
                ++runs;
            }
            Check(escapes == runs);  // every ESC is one the writer put there
        }
        const FittedLine fitted = WriteWithinBudget(line, writer.dialect, budget);
        if (fitted.fits) Check(Fits(fitted.written, line.encoding, writer.dialect, budget));
        else Check(fitted.written.empty());
        const SplitLines split = SplitWithinBudget(line, writer.dialect, budget);
        Check(split.pieces.size() == split.written.size());
        Check(split.fits || split.pieces.empty());
        std::size_t at = 0;
        for (std::size_t i = 0; i < split.pieces.size(); ++i) {
            const LinePiece piece = split.pieces[i];
            // Only an empty line that fits is an empty piece.
            Check(piece.begin >= at && piece.end <= line.size() &&
                  (piece.begin < piece.end || line.size() == 0));
            for (; at < piece.begin; ++at) Check(line.text[at] == ' ');
            at = piece.end;
            Check(split.written[i] == WriteLine(PieceOf(line, piece), writer.dialect));
            Check(Fits(split.written[i], line.encoding, writer.dialect, budget));
        }
        if (split.fits) {
            for (; at < line.size(); ++at) Check(line.text[at] == ' ');
        }
    }
}

// The same bytes as a UTF-8 line: a colour and a style a cluster, as the fades give.
StyledLine AsUtf8(const StyledLine& raw) {
    StyledLine line = raw;
    line.encoding = TextEncoding::kUtf8;
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(line.text);
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
            line.colors[i] = raw.colors[bounds[k]];
            line.styles[i] = raw.styles[bounds[k]];
        }
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    std::array<ColorValue, 6> colors;
    for (auto& c : colors) c = in.Int() & 0xFFFFFF;
    const std::size_t count = in.Byte() % (colors.size() + 1);
    const uint8_t choice = in.Byte();
    LengthBudget budget;
    budget.max_length = in.Byte() * 4u;
    budget.max_bytes = in.Byte() * 4u;
    budget.irc.prefix_bytes = in.Byte() % 100;
    budget.irc.channel_bytes = in.Byte() % 60;
    const std::string text(in.Rest().substr(0, 2000));

    // A colour fade in every blend.
    const Blend blends[] = {{BlendSpace::kRgb}, {BlendSpace::kOklab},
                            {BlendSpace::kOklch, HuePath::kShorter},
                            {BlendSpace::kOklch, HuePath::kLonger}};
    StyledLine faded = StyledColorFade(std::span(colors.data(), count), text, (choice & 1) != 0,
                                       blends[(choice >> 1) % 4]);
    faded.AddStyle(static_cast<CharacterStyle>((choice >> 3) & kFontStyles));
    WriteEveryWay(faded, budget);

    // Raw colours and styles taken from the text's own bytes.
    StyledLine raw = StyledLine::Blank(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        raw.colors[i] = colors[byte % colors.size()];
        raw.styles[i] = static_cast<CharacterStyle>(byte & 0x7F);
    }
    WriteEveryWay(raw, budget);
    WriteEveryWay(AsUtf8(raw), budget);
    if (auto preset = StyledPresetFade(choice % 70 - 3, text)) WriteEveryWay(*preset, budget);
    if (auto two_tone = StyledTwoToneFade(choice % 10 - 1, text)) WriteEveryWay(*two_tone, budget);
    return 0;
}
