/*
 * Turns the command-line arguments into Options, or into an error text, and gives the usage text.
 * --empty and --version stand alone. Every other option takes the next argument as its value.
 */
#include "options.h"

#include <string_view>

namespace lumivex::practice {

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Later --instance, --ready-event, --transcript or --screen-name values replace earlier ones;
    // --scenario and --do add to their lists in the order given.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--empty") {
            options.empty = true;
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        // The value is checked before the name, so a lone unknown "--bogus" at the end reports
        // "missing value after --bogus", not an unknown option.
        if (i + 1 >= arguments.size())
            return {std::nullopt, "missing value after " + std::string(name)};
        const std::string& value = arguments[++i];
        if (name == "--instance") {
            options.instance = value;
        } else if (name == "--ready-event") {
            options.ready_event = value;
        } else if (name == "--transcript") {
            options.transcript_path = value;
        } else if (name == "--screen-name") {
            options.screen_name = value;
        } else if (name == "--scenario") {
            options.scenario_files.push_back(value);
        } else if (name == "--do") {
            options.commands.push_back(value);
        } else {
            return {std::nullopt, "unknown option " + std::string(name)};
        }
    }
    // Only an explicit empty value can get here, such as --instance "".
    if (options.instance.empty())
        return {std::nullopt, "the instance name is empty"};
    return {options, {}};
}

std::string UsageText() {
    return "practice-client [options]\n"
           "  --empty               start signed off with no document windows\n"
           "  --screen-name NAME    the sample desktop's screen name\n"
           "  --transcript PATH     append one JSON record a line for every event\n"
           "  --ready-event NAME    set this named event once the windows are ready\n"
           "  --instance NAME       caption of the control window (default practice-client)\n"
           "  --scenario FILE       run the control commands in FILE, one a line\n"
           "  --do COMMAND          run one control command (fields separated by TAB)\n"
           "  --version             print the version and end\n";
}

}  // namespace lumivex::practice
