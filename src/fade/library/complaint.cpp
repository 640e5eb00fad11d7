#include "fade/library/complaint.h"

#include <cstdio>
#include <utility>

namespace lumivex {
namespace {

void WriteToStandardError(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

ComplaintHandler& InstalledHandler() {
    static ComplaintHandler handler = WriteToStandardError;
    return handler;
}

}  // namespace

ComplaintHandler InstallComplaintHandler(ComplaintHandler handler) {
    if (!handler) {
        handler = WriteToStandardError;
    }
    return std::exchange(InstalledHandler(), std::move(handler));
}

void Complain(std::string_view message) {
    InstalledHandler()(message);
}

}  // namespace lumivex
