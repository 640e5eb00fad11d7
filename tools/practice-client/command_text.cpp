/*
 * Turns control text into command fields. SplitCommand cuts one command at a separator, and
 * SplitScenario cuts a scenario into lines, passing each kept line to SplitCommand with TAB.
 */
#include "command_text.h"

namespace lumivex::practice {

CommandFields SplitCommand(std::string_view text, char separator) {
    CommandFields fields;
    // Empty text gives no fields, not one empty field, so RunCommand answers it with 0.
    if (text.empty())
        return fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // At the last field end is npos, and end - start still reaches the text's end; a trailing
        // separator leaves a final empty field.
        fields.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

std::vector<CommandFields> SplitScenario(std::string_view text) {
    std::vector<CommandFields> commands;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one CR is dropped, the one a CR LF ending leaves.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            commands.push_back(SplitCommand(line, '\t'));
        // After the last line start passes text.size(), so a final newline adds no empty command.
        start = end + 1;
    }
    return commands;
}

}  // namespace lumivex::practice
