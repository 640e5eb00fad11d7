#include "client/mailbox/mail_deletion.h"

#include "chatlink/client_tree.h"
#include "client/mailbox/mail_list_steps.h"
#include "client/shared/client_classes.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

PressOutcome DeleteRow(WindowHandle list, WindowHandle delete_icon, int row, WaitLimit limit) {
    const int count = MailListCount(list);
    if (row < 0 || row >= count)
        return PressOutcome::kNotDone;
    SendToWindow(list, Message::kListSetCurSel, static_cast<uintptr_t>(row));
    // Answered in time or late, the list's length tells whether the row went.
    const auto shorter = [list, count] { return MailListCount(list) < count; };
    const PressOutcome clicked = SettledClick(delete_icon, limit, shorter);
    if (clicked != PressOutcome::kDone)
        return clicked;
    return shorter() ? PressOutcome::kDone : PressOutcome::kNotDone;
}

}  // namespace

WindowHandle MailboxDeleteIcon(WindowHandle mailbox) {
    return mailbox ? NthChild(mailbox, kIconClass, kMailboxDeleteIcon) : nullptr;
}

WindowHandle SavedMailDeleteIcon(WindowHandle saved_mail) {
    return saved_mail ? NthChild(saved_mail, kIconClass, kSavedMailDeleteIcon) : nullptr;
}

PressOutcome DeleteMail(int row, WaitLimit limit) {
    const WindowHandle mailbox = LocateMailbox();
    if (mailbox == nullptr)
        return PressOutcome::kNotDone;
    return DeleteRow(MailboxList(kFirstMailboxPage), MailboxDeleteIcon(mailbox), row, limit);
}

PressOutcome DeleteSavedMail(int row, WaitLimit limit) {
    return DeleteRow(SavedMailList(), SavedMailDeleteIcon(LocateSavedMail()), row, limit);
}

}  // namespace lumivex
