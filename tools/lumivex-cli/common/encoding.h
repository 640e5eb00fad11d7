#pragma once

namespace lumivex::cli {

// How text crosses the tool's boundary: UTF-8 terminals are converted to and from
// Windows-1252; a Windows-1252 stream passes unchanged.
enum class Encoding { kUtf8, kWindows1252 };

}  // namespace lumivex::cli
