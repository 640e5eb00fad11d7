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

bool DeleteRow(WindowHandle list, WindowHandle delete_icon, int row) {
    const int count = MailListCount(list);
    if (row < 0 || row >= count)
        return false;
    SendToWindow(list, Message::kListSetCurSel, static_cast<uintptr_t>(row));
    SentClick(delete_icon);
    return MailListCount(list) < count;
}

}  // namespace

WindowHandle MailboxDeleteIcon(WindowHandle mailbox) {
    return mailbox ? NthChild(mailbox, kIconClass, kMailboxDeleteIcon) : nullptr;
}

WindowHandle SavedMailDeleteIcon(WindowHandle saved_mail) {
    return saved_mail ? NthChild(saved_mail, kIconClass, kSavedMailDeleteIcon) : nullptr;
}

bool DeleteMail(int row) {
    const WindowHandle mailbox = LocateMailbox();
    if (mailbox == nullptr)
        return false;
    return DeleteRow(MailboxList(kFirstMailboxPage), MailboxDeleteIcon(mailbox), row);
}

bool DeleteSavedMail(int row) {
    return DeleteRow(SavedMailList(), SavedMailDeleteIcon(LocateSavedMail()), row);
}

}  // namespace lumivex
