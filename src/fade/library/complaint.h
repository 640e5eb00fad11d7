#pragma once
#include <functional>
#include <string_view>

namespace lumivex {

// The fade library's one complaint to the user (a colour count below one). The portable
// code only reports it here; the Windows layer installs a handler that shows it in a
// message box with an OK button, and tests install their own to see it.
using ComplaintHandler = std::function<void(std::string_view message)>;

// Installs `handler` and returns the one it replaces. An empty handler restores the
// default, which writes the message to standard error.
ComplaintHandler InstallComplaintHandler(ComplaintHandler handler);

// Hands `message` to the installed handler.
void Complain(std::string_view message);

}  // namespace lumivex
