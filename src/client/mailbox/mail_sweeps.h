#pragma once
#include <string_view>

#include "client/mailbox/mail_sweep.h"
#include "platform/window_handle.h"
#include "util/wait_limit.h"

namespace lumivex {

// Clean-up sweeps over the client's mail lists, deleting rows as a person does (select
// the row, click the delete icon) and examining the same row number again after each
// deletion. The count of rows is read once at the start. Each delete is pressed once and
// then the list is counted again (from a client that answered): a list as long as before
// stops the sweep, a count that cannot be read stops it as unknown; nothing is pressed a
// second time. The limit bounds the whole sweep (a long list may need a longer one than
// the default). The report tells how many rows went and why the sweep stopped early.

// Deletes every row of the mailbox's first page from `name` (letter case ignored).
Waited<SweepReport> DeleteMailFrom(std::string_view name, WaitLimit limit = {});

// Deletes every row of the mailbox's first page not from `name` (letter case ignored),
// up to the first row without a sender, where the sweep ends.
Waited<SweepReport> KeepOnlyMailFrom(std::string_view name, WaitLimit limit = {});

// Deletes the later rows of every group with the same sender and subject (letter case
// counts) from the mailbox's first page. With `show_progress` the caption of
// `progress_window` (one of this program's windows) reads "Now checking #i for match
// with #j" while rows i and j are compared, and gets its own caption back at the end,
// however the sweep ends; without it the caption is not touched.
Waited<SweepReport> DeleteDuplicateMail(WindowHandle progress_window, bool show_progress,
                                        WaitLimit limit = {});

// The same on the "Incoming/Saved Mail" list, the caption reading "Checking #i with #j".
// A list of fewer than two rows ends the sweep before the caption is read.
Waited<SweepReport> DeleteDuplicateSavedMail(WindowHandle progress_window, bool show_progress,
                                             WaitLimit limit = {});

}  // namespace lumivex
