// The command-line tool's argument parser (every command, CLI11 underneath), its HTML
// preview and its terminal drawing of markup.
#include <string>
#include <vector>

#include "command_line.h"
#include "fades/html_preview.h"
#include "fades/terminal_render.h"
#include "fuzz_input.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    std::vector<std::string> arguments;
    const int count = in.Byte() % 8;
    for (int i = 0; i < count; ++i) arguments.emplace_back(in.Field(24));
    cli::ParseArguments(arguments);
    cli::MarkupToHtml(in.Rest());
    cli::RenderForTerminal(in.Rest(), cli::ColorDepth::k256, cli::Encoding::kUtf8);
    return 0;
}
