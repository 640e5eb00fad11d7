/*
 * Registers a copy of an existing window class under a new name, optionally with its own window
 * procedure, and hands back the base procedure so the new one can pass messages on.
 */
#include "superclass.h"

#include <mutex>

namespace lumivex::practice {

bool EnsureSuperclass(HINSTANCE instance, const char* name, const char* base, WNDPROC proc,
                      WNDPROC* base_proc) {
    // The function-level mutex keeps two threads from both finding the class missing and
    // registering it together.
    static std::mutex registering;
    const std::lock_guard lock(registering);
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    if (::GetClassInfoExA(instance, name, &info))
        return true;
    if (!::GetClassInfoExA(nullptr, base, &info))
        return false;
    if (base_proc != nullptr)
        *base_proc = info.lpfnWndProc;
    if (proc != nullptr)
        info.lpfnWndProc = proc;
    info.hInstance = instance;
    info.lpszClassName = name;
    info.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    return ::RegisterClassExA(&info) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace lumivex::practice
