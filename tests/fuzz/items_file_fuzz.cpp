// The items-file parser on any file contents.
#include "fuzz_input.h"
#include "util/items_file.h"
#include "util/windows1252.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    ParseItemsFile(contents);
    Utf8ToWindows1252(contents);
    Windows1252ToUtf8(contents);
    return 0;
}
