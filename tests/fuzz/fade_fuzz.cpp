// Every fade builder on any text and any colours.
#include <array>
#include <string>

#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "fade/library/complaint.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/two_tone_fades.h"
#include "fuzz_input.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        InstallComplaintHandler([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    fuzz::FuzzInput in(data, size);
    std::array<ColorValue, 10> colors;
    for (auto& c : colors) c = in.Int();
    const int count = static_cast<int8_t>(in.Byte());
    const int row = in.Byte();
    const bool wavy = (in.Byte() & 1) != 0;
    const std::string text(in.Rest());

    FadeFourColors(colors[0], colors[1], colors[2], colors[3], text, wavy);
    AnnouncementMarkup(text);
    FadeTwoColors(colors[0], colors[1], text, wavy);
    FadeThreeColors(colors[0], colors[1], colors[2], text, wavy);
    FadeFiveColors(colors[0], colors[1], colors[2], colors[3], colors[4], text, wavy);
    FadeTenColors(colors[0], colors[1], colors[2], colors[3], colors[4], colors[5], colors[6],
                  colors[7], colors[8], colors[9], text, wavy);
    FadeManyColors(count, colors, text, wavy);
    BuildPresetFade(row % 70 - 3, text);
    BuildTwoToneFade(row % 10 - 1, text);
    BuildWavyText(text);
    for (const char* name : {"yellow", "red", "grey", "blue", "green"}) {
        BuildPaletteFade(*PaletteNamed(name), text);
    }
    return 0;
}
