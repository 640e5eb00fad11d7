#include "common/standard_output.h"

#include <cstdio>

#ifdef _WIN32
#include "platform/console_output.h"
#endif

namespace lumivex::cli {

bool WriteStandardOutput(std::string_view bytes, bool utf8) {
#ifdef _WIN32
    if (utf8 && StandardOutputIsConsole()) {
        // What went through the C library before stays before it.
        if (std::fflush(stdout) != 0) return false;
        return WriteUtf8ToConsole(bytes);
    }
#else
    (void)utf8;
#endif
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace lumivex::cli
