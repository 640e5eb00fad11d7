#include "fade/library/win32/complaint_box.h"

#include "fade/library/complaint.h"
#include "platform/ok_message_box.h"

namespace lumivex {

void InstallMessageBoxComplaints() {
    InstallComplaintHandler(
        [](std::string_view message) { ShowOkMessageBox(message, kComplaintCaption); });
}

}  // namespace lumivex
