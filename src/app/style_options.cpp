#include "app/style_options.h"

namespace lumivex {

const StyleOption& StyleOptionFor(TextStyle style) {
    for (const StyleOption& option : kStyleOptions) {
        if (option.style == style) {
            return option;
        }
    }
    return kStyleOptions.front();  // every TextStyle has a row; kept for the compiler
}

}  // namespace lumivex
