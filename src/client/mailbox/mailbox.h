#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/window_handle.h"
#include "util/wait_limit.h"

namespace lumivex {

// The client's mailbox window: the first document window whose first "_AOL_TabControl"
// child has an "_AOL_TabPage" child. nullptr when there is none.
WindowHandle LocateMailbox();

// The mail list of tab page `page` (1 to 3): the first "_AOL_Tree" of the tab control's
// page-th "_AOL_TabPage". nullptr without a mailbox window, or for another page number.
WindowHandle MailboxList(int page);

// The operations on the mailbox's lists, each finding the mailbox window again. Without
// a mailbox window (or for a page other than 1 to 3) they count 0, read empty text and
// do nothing. Rows count from 0.

// The number of rows on the page's list; nullopt when the client did not answer within
// the limit (a busy client is waited for).
std::optional<int> CountMail(int page, WaitLimit limit = {});
// Selects the row and posts Enter to the list, as a person opens a mail; the client's
// answer is not waited for. False for a row outside the list.
bool OpenMail(int page, int row);
// Appends the subject of every row of the page, in row order, to `subjects` (which is not
// cleared first). False (nothing appended) when the count was not answered.
bool ListMailSubjects(int page, std::vector<std::string>& subjects);
// The sender and the subject of a row of the first page; empty text for a row outside
// the list.
std::string ReadMailSender(int row);
std::string ReadMailSubject(int row);

}  // namespace lumivex
