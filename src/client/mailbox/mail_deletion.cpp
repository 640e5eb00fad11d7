#include "client/mailbox/mail_deletion.h"

#include "chatlink/client_press.h"
#include "client/mailbox/mail_list_steps.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

RowDeletion DeleteRow(WindowHandle list, WindowHandle delete_icon, int row, WaitLimit limit) {
    if (list == nullptr || delete_icon == nullptr)
        return RowDeletion::kNoSuchRow;
    const Deadline deadline(limit);
    const std::optional<int> before = MailListCount(list, RemainingLimit(deadline));
    if (!before)
        return RowDeletion::kNoAnswer;
    if (row < 0 || row >= *before)
        return RowDeletion::kNoSuchRow;
    if (!SendToWindow(list, Message::kListSetCurSel, static_cast<uintptr_t>(row)))
        return RowDeletion::kNoAnswer;  // nothing pressed: the selection did not get there
    // Answered in time or late, the count read next decides; the click's answer does not.
    const PressOutcome clicked =
        SettledClick(delete_icon, RemainingLimit(deadline), [] { return true; });
    if (clicked == PressOutcome::kNotDone)
        return RowDeletion::kNoAnswer;
    if (clicked == PressOutcome::kUnknown)
        return RowDeletion::kUnknown;
    const std::optional<int> after = MailListCount(list, RemainingLimit(deadline));
    if (!after)
        return RowDeletion::kUnknown;
    return *after < *before ? RowDeletion::kDeleted : RowDeletion::kKept;
}

}  // namespace

WindowHandle MailboxDeleteIcon(WindowHandle mailbox) {
    return mailbox ? NthChild(mailbox, kIconClass, kMailboxDeleteIcon) : nullptr;
}

WindowHandle SavedMailDeleteIcon(WindowHandle saved_mail) {
    return saved_mail ? NthChild(saved_mail, kIconClass, kSavedMailDeleteIcon) : nullptr;
}

RowDeletion DeleteMail(int row, WaitLimit limit) {
    const WindowHandle mailbox = LocateMailbox();
    if (mailbox == nullptr)
        return RowDeletion::kNoSuchRow;
    return DeleteRow(MailboxList(kFirstMailboxPage), MailboxDeleteIcon(mailbox), row, limit);
}

RowDeletion DeleteSavedMail(int row, WaitLimit limit) {
    return DeleteRow(SavedMailList(), SavedMailDeleteIcon(LocateSavedMail()), row, limit);
}

}  // namespace lumivex
