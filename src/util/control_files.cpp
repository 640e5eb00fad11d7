#include "util/control_files.h"

#include <optional>
#include <vector>

#include "platform/list_controls.h"
#include "platform/message_pump.h"
#include "platform/window_messages.h"
#include "util/items_file.h"
#include "util/lines_file.h"
#include "util/text_file.h"
#include "util/window_commands.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

std::vector<std::string> ListEntries(WindowHandle list) {
    std::vector<std::string> entries(static_cast<std::size_t>(ListEntryCount(list)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = ReadListItemText(list, static_cast<int>(i));
    }
    return entries;
}

std::vector<std::string> ComboEntries(WindowHandle combo) {
    std::vector<std::string> entries(static_cast<std::size_t>(ComboEntryCount(combo)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = ReadComboItemText(combo, static_cast<int>(i));
    }
    return entries;
}

template <typename AddEntry>
void LoadItems(const std::string& path, AddEntry add_entry) {
    const std::optional<std::string> contents = ReadWholeFile(path);
    if (!contents)
        return;  // the control stays as it was
    for (const std::string& item : ParseItemsFile(*contents)) {
        PumpMessages();
        add_entry(item);
    }
}

}  // namespace

void SaveTextToFile(WindowHandle text_box, const std::string& path) {
    WriteWholeFile(path, ReadControlText(text_box) + kLineBreak);
}

void LoadFileIntoText(WindowHandle text_box, const std::string& path) {
    SetControlText(text_box, ReadWholeFile(path).value_or(std::string()));
}

void SaveListToFile(const std::string& path, WindowHandle list) {
    WriteWholeFile(path, LinesFileText(ListEntries(list)));
}

void SaveComboToFile(const std::string& path, WindowHandle combo) {
    WriteWholeFile(path, LinesFileText(ComboEntries(combo)));
}

void SavePairsToFile(const std::string& path, WindowHandle left, WindowHandle right) {
    WriteWholeFile(path, PairsFileText(ListEntries(left), ListEntries(right)));
}

void LoadListFromFile(const std::string& path, WindowHandle list) {
    LoadItems(path, [list](const std::string& item) { AddListEntry(list, item); });
}

void LoadComboFromFile(const std::string& path, WindowHandle combo) {
    LoadItems(path, [combo](const std::string& item) { AddComboEntry(combo, item); });
}

}  // namespace lumivex
