/*
 * Sends the load and unload announcements, each as two lines: the credit line first, then, after a
 * one-second wait, the who-and-when line built from the signed-on name and today's date.
 */
#include "app/announcements.h"

#include "app/announcement_lines.h"
#include "app/date_phrase.h"
#include "util/wait_seconds.h"
#include "chatlink/captions.h"
#include "fade/send_announcement.h"

namespace lumivex {

void RunLoadSequence() {
    SendAnnouncement(kCreditLine);
    WaitSeconds(1);
    SendAnnouncement(LoadedByLine(ReadSignedOnName(), DatePhrase()));
}

void RunUnloadSequence() {
    SendAnnouncement(kCreditLine);
    WaitSeconds(1);
    SendAnnouncement(UnloadedByLine(ReadSignedOnName(), DatePhrase()));
}

}  // namespace lumivex
