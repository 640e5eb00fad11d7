#include "fade/send_announcement.h"

#include "chatlink/chat_room.h"
#include "fade/announcement_fade.h"

namespace lumivex {

void SendAnnouncement(std::string_view line) { SendChatLine(AnnouncementMarkup(line)); }

}  // namespace lumivex
