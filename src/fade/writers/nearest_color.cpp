#include "fade/writers/nearest_color.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace lumivex {
namespace {

constexpr std::array<Rgb, 99> kIrc = {
    0xFFFFFF, 0x000000, 0x00007F, 0x009300, 0xFF0000, 0x7F0000, 0x9C009C, 0xFC7F00,
    0xFFFF00, 0x00FC00, 0x009393, 0x00FFFF, 0x0000FC, 0xFF00FF, 0x7F7F7F, 0xD2D2D2,
    0x470000, 0x472100, 0x474700, 0x324700, 0x004700, 0x00472C, 0x004747, 0x002747,
    0x000047, 0x2E0047, 0x470047, 0x47002A,
    0x740000, 0x743A00, 0x747400, 0x517400, 0x007400, 0x007449, 0x007474, 0x004074,
    0x000074, 0x4B0074, 0x740074, 0x740045,
    0xB50000, 0xB56300, 0xB5B500, 0x7DB500, 0x00B500, 0x00B571, 0x00B5B5, 0x0063B5,
    0x0000B5, 0x7500B5, 0xB500B5, 0xB5006B,
    0xFF0000, 0xFF8C00, 0xFFFF00, 0xB2FF00, 0x00FF00, 0x00FFA0, 0x00FFFF, 0x008CFF,
    0x0000FF, 0xA500FF, 0xFF00FF, 0xFF0098,
    0xFF5959, 0xFFB459, 0xFFFF71, 0xCFFF60, 0x6FFF6F, 0x65FFC9, 0x6DFFFF, 0x59B4FF,
    0x5959FF, 0xC459FF, 0xFF66FF, 0xFF59BC,
    0xFF9C9C, 0xFFD39C, 0xFFFF9C, 0xE2FF9C, 0x9CFF9C, 0x9CFFDB, 0x9CFFFF, 0x9CD3FF,
    0x9C9CFF, 0xDC9CFF, 0xFF9CFF, 0xFF94D3,
    0x000000, 0x131313, 0x282828, 0x363636, 0x4D4D4D, 0x656565, 0x818181, 0x9F9F9F,
    0xBCBCBC, 0xE2E2E2, 0xFFFFFF,
};

constexpr std::array<Rgb, 8> kDiscord = {0x4F545C, 0xDC322F, 0x859900, 0xB58900,
                                         0x268BD2, 0xD33682, 0x2AA198, 0xFFFFFF};

constexpr std::array<Rgb, 240> kXterm = [] {
    constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    std::array<Rgb, 240> colors{};
    std::size_t i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) colors[i++] = MakeRgb(kLevels[r], kLevels[g], kLevels[b]);
    for (int step = 0; step < 24; ++step) {
        const int level = 8 + 10 * step;
        colors[i++] = MakeRgb(level, level, level);
    }
    return colors;
}();

}  // namespace

std::span<const Rgb> IrcColors() { return kIrc; }
std::span<const Rgb> DiscordColors() { return kDiscord; }
std::span<const Rgb> XtermColors() { return kXterm; }

namespace {

const std::vector<Oklab>* OklabPalette(std::span<const Rgb> palette) {
    static std::mutex guard;
    static std::map<const Rgb*, std::unique_ptr<std::vector<Oklab>>> computed;
    const std::lock_guard<std::mutex> lock(guard);
    auto& entry = computed[palette.data()];
    if (!entry) {
        entry = std::make_unique<std::vector<Oklab>>();
        for (const Rgb color : palette) entry->push_back(ToOklab(color));
    }
    return entry.get();
}

using Answers = std::array<std::uint32_t, NearestColor::kAnswerSlots>;

std::uint32_t* AnswersFor(const std::vector<Oklab>* palette) {
    thread_local std::map<const std::vector<Oklab>*, std::unique_ptr<Answers>> memories;
    auto& answers = memories[palette];
    if (!answers) {
        answers = std::make_unique<Answers>();
        for (std::uint32_t slot = 0; slot < answers->size(); ++slot) (*answers)[slot] = (slot ^ 1) << 8;
    }
    return answers->data();
}

}  // namespace

NearestColor::NearestColor(std::span<const Rgb> palette)
    : palette_(OklabPalette(palette)), answers_(AnswersFor(palette_)) {}

std::size_t NearestColor::Find(Rgb color) {
    const Oklab wanted = ToOklab(color);
    const std::vector<Oklab>& entries = *palette_;
    std::size_t best = 0;
    double best_distance = OklabDistanceSquared(wanted, entries[0]);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const double distance = OklabDistanceSquared(wanted, entries[i]);
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    // A colour beyond 24 bits has no room in a slot; it is worked out every time.
    if (color <= 0xFFFFFF) answers_[color % kAnswerSlots] = (color << 8) | static_cast<std::uint32_t>(best);
    return best;
}

}  // namespace lumivex
