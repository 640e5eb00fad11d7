#include "fade/announcement_fade.h"

#include "util/rounding.h"

namespace lumivex {

FadedText AnnouncementMarkup(std::string_view line) {
    FadedText out(kAnnouncementHeader);
    out.reserve(out.size() + line.size() * 21);
    const double step = 255.0 / static_cast<double>(line.size());  // the quotient first
    for (std::size_t i = 1; i <= line.size(); ++i) {
        const int v = static_cast<int>(RoundHalfEven(static_cast<double>(i) * step));
        out += "<Font Color=#";
        AppendWebColorHex(out, 0, v, v);
        out += '>';
        out += line[i - 1];
    }
    return out;
}

}  // namespace lumivex
