#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/unique_handle.h"
#include "platform/window_handle.h"

namespace lumivex {

// The open chat room's people list, opened for reading the client's records behind its
// entries. The process handle closes when this goes.
struct OpenedPeopleList {
    WindowHandle room = nullptr;  // nullptr: no chat room is open
    WindowHandle list = nullptr;  // the room's first "_AOL_Listbox"
    ProcessHandle process;        // empty: the list's process could not be opened
    std::int32_t count = 0;       // the entries, counted once when opened
};

// Finds the room and its people list, opens the process that owns the list for reading
// (PROCESS_VM_READ and STANDARD_RIGHTS_REQUIRED) and counts the entries.
OpenedPeopleList OpenPeopleList();

// The number of entries in the open chat room's people list; 0 when no room is open.
std::int32_t CountRoomMembers();

// The member name of entry `index`, read out of the client's memory: the entry's item
// data is the address of its record, the record holds the name block's address at
// offset 24, the block holds the name at offset 6, read through a 16-byte window. An
// address that cannot be read gives the empty name. std::nullopt when the list did not
// answer (it has gone, or the client hangs).
std::optional<std::string> TryReadMemberName(const ProcessHandle& process, WindowHandle list,
                                             std::int32_t index);
// The same with the empty name where the list did not answer.
std::string ReadMemberName(const ProcessHandle& process, WindowHandle list, std::int32_t index);

// Appends every member's name, in list order, to a list box of the caller (LB_ADDSTRING);
// with include_self false, a name equal to the signed-on name (letter case counting) is
// left out. Nothing is cleared first. No room, or a process that cannot be read: nothing
// is appended.
void FillMemberList(WindowHandle list_control, bool include_self);

// The same for a combo box of the caller (CB_ADDSTRING); then, when the combo box holds
// any item (old or new), its edit field shows item 0. No room: nothing at all happens.
void FillMemberCombo(WindowHandle combo_control, bool include_self);

}  // namespace lumivex
