#include "app/scroll_steps.h"

#include <algorithm>

namespace lumivex {

int PositionAfterScroll(ScrollRequest request, int current, int thumb,
                        const ScrollBarRange& range) {
    long long wanted = current;
    switch (request) {
        case ScrollRequest::kLineLeft:
            wanted -= range.small_change;
            break;
        case ScrollRequest::kLineRight:
            wanted += range.small_change;
            break;
        case ScrollRequest::kPageLeft:
            wanted -= range.large_change;
            break;
        case ScrollRequest::kPageRight:
            wanted += range.large_change;
            break;
        case ScrollRequest::kToLeft:
            wanted = range.minimum;
            break;
        case ScrollRequest::kToRight:
            wanted = range.maximum;
            break;
        case ScrollRequest::kThumbPosition:
            wanted = thumb;
            break;
        case ScrollRequest::kThumbTrack:
        case ScrollRequest::kEndScroll:
            break;
    }
    return static_cast<int>(std::clamp<long long>(wanted, range.minimum, range.maximum));
}

}  // namespace lumivex
