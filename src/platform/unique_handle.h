#pragma once
#include <utility>

namespace lumivex {

// One owner for one raw handle: closed when the owner goes, movable, not copyable.
// Each kind of handle is a Traits type with its invalid value and its close call.
template <typename Traits>
class UniqueHandle {
public:
    using Pointer = typename Traits::Pointer;

    UniqueHandle() = default;
    explicit UniqueHandle(Pointer handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Pointer get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Invalid(); }
    Pointer release() { return std::exchange(handle_, Traits::Invalid()); }
    void reset(Pointer handle = Traits::Invalid()) {
        if (handle_ != Traits::Invalid()) Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Pointer handle_ = Traits::Invalid();
};

// Kernel objects that CloseHandle ends (processes, events, files opened by CreateFile).
// Functions that fail with INVALID_HANDLE_VALUE are converted to nullptr by their wrapper.
struct KernelHandleTraits {
    using Pointer = void*;
    static Pointer Invalid() { return nullptr; }
    static void Close(Pointer handle);
};
using ProcessHandle = UniqueHandle<KernelHandleTraits>;
using EventHandle = UniqueHandle<KernelHandleTraits>;
using KernelHandle = UniqueHandle<KernelHandleTraits>;

}  // namespace lumivex
