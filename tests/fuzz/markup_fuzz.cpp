// The markup reader of the rich-text conversion on any markup, and the writer back.
#include "fade/library/in_memory_rich_text_box.h"
#include "fade/library/rich_text_markup.h"
#include "fade/library/replace_all_exact.h"
#include "fade/library/color_conversions.h"
#include "fuzz_input.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string find(in.Field(4));
    const std::string with(in.Field(8));
    const std::string markup(in.Rest());
    InMemoryRichTextBox box;
    MarkupToRichText(box, markup);
    const std::size_t length = box.Text().size();
    if (length > 0) RichTextToMarkup(box, 0, length - 1);
    ReplaceAllExact(markup, find, with);
    HexValue(markup);
    ChatColorToColorValue(markup);
    return 0;
}
