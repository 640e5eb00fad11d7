#pragma once
#include <string>

#include "platform/window_handle.h"

namespace lumivex {

// Saving this program's text boxes, list boxes and combo boxes to text files and
// loading them back. Forgiving: a step that fails (the file cannot be created or
// opened, the control is not usable) is skipped without a message.
//
// Savers create the file or empty it, then write one entry a line, each line ended by
// CR LF, unchanged: no quotes, no escaping. Loaders read an items file: entries split
// at commas and line ends, leading spaces skipped, double quotes around an entry
// removed (so an entry saved with a comma in it comes back as two). A loader whose file
// cannot be opened leaves its control unchanged. Loaders read the whole file and close
// it before adding entries; while adding they pump messages before each entry, so other
// handlers run in the middle of a load and find no file held open by it.

// The text box's text and one more line break.
void SaveTextToFile(WindowHandle text_box, const std::string& path);
// The whole file, line breaks included, becomes the text; when the file cannot be read
// the text box is emptied.
void LoadFileIntoText(WindowHandle text_box, const std::string& path);

void SaveListToFile(const std::string& path, WindowHandle list);
void SaveComboToFile(const std::string& path, WindowHandle combo);
// Line i: the left list's entry i, "*", the right list's entry i (empty text when the
// right list is shorter). The left list decides how many lines are written.
void SavePairsToFile(const std::string& path, WindowHandle left, WindowHandle right);

// Adds the file's items after the control's entries (in order, unless the control keeps
// its entries sorted); entries already there stay.
void LoadListFromFile(const std::string& path, WindowHandle list);
void LoadComboFromFile(const std::string& path, WindowHandle combo);

}  // namespace lumivex
