#pragma once
// Test support: windows that live on a thread of their own with its own message loop.
// They stand in for another program's windows: messages to them cross threads the way
// they cross programs, and a sender blocks until that thread has handled them.
#include <windows.h>

#include <functional>
#include <future>
#include <thread>
#include <type_traits>

namespace lumivex::testing {

class WindowThread {
  public:
    WindowThread() {
        std::promise<DWORD> started;
        auto id = started.get_future();
        thread_ = std::thread([&started] {
            MSG message;
            ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // make the queue
            started.set_value(::GetCurrentThreadId());
            while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
                if (message.hwnd == nullptr && message.message == kRunTask) {
                    (*reinterpret_cast<std::function<void()>*>(message.lParam))();
                    continue;
                }
                ::TranslateMessage(&message);
                ::DispatchMessageA(&message);
            }
        });
        thread_id_ = id.get();
    }
    ~WindowThread() {
        ::PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
        thread_.join();
    }
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // Runs `task` on the window thread and waits for it.
    template <typename Result>
    Result Run(const std::function<Result()>& task) {
        std::promise<Result> done;
        std::function<void()> job = [&] {
            if constexpr (std::is_void_v<Result>) {
                task();
                done.set_value();
            } else {
                done.set_value(task());
            }
        };
        ::PostThreadMessageA(thread_id_, kRunTask, 0, reinterpret_cast<LPARAM>(&job));
        return done.get_future().get();
    }

    // Starts `task` on the window thread and returns at once; while it runs, the thread
    // handles no messages. The caller must outlive the task.
    void Start(std::function<void()>* task) {
        ::PostThreadMessageA(thread_id_, kRunTask, 0, reinterpret_cast<LPARAM>(task));
    }

    HWND Create(const char* class_name, const char* text, DWORD style, int width = 200,
                int height = 100, HWND parent = nullptr) {
        return Run<HWND>([=] {
            return ::CreateWindowExA(0, class_name, text, style, 10, 10, width, height, parent,
                                     nullptr, nullptr, nullptr);
        });
    }

  private:
    static constexpr UINT kRunTask = WM_APP + 77;
    std::thread thread_;
    DWORD thread_id_ = 0;
};

}  // namespace lumivex::testing
