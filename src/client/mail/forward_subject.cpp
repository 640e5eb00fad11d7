#include "client/mail/forward_subject.h"

namespace lumivex {

std::string SubjectWithoutForwardPrefix(std::string_view subject) {
    if (subject.size() <= kForwardPrefixLength)
        return {};
    return std::string(subject.substr(kForwardPrefixLength));
}

}  // namespace lumivex
