#pragma once
#include <windows.h>

#include <optional>

namespace lumivex::test_support {

// The screen density (dots per inch) Wine gives the programs it starts from now on: the
// prefix's "LogPixels" setting, put back as it was however the test ends. A test that
// uses it must run alone (RUN_SERIAL): every program started meanwhile gets the density.
class ScreenDensity {
  public:
    explicit ScreenDensity(DWORD dpi) {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        DWORD old = 0;
        DWORD size = sizeof old;
        if (::RegQueryValueExA(key_, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old),
                               &size) == ERROR_SUCCESS) {
            old_ = old;
        }
        Set(dpi);
    }
    ~ScreenDensity() {
        if (old_) {
            Set(*old_);
        } else {
            ::RegDeleteValueA(key_, "LogPixels");
        }
        ::RegCloseKey(key_);
    }
    ScreenDensity(const ScreenDensity&) = delete;
    ScreenDensity& operator=(const ScreenDensity&) = delete;

  private:
    void Set(DWORD dpi) {
        ::RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                         sizeof dpi);
    }
    HKEY key_ = nullptr;
    std::optional<DWORD> old_;
};

}  // namespace lumivex::test_support
