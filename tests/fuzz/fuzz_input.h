#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivex::fuzz {

// Takes numbers off the front of a fuzz input; the rest is the text under test.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size)
        : data_(reinterpret_cast<const char*>(data), size) {}

    uint8_t Byte() {
        if (data_.empty()) return 0;
        const auto b = static_cast<uint8_t>(data_.front());
        data_.remove_prefix(1);
        return b;
    }
    int32_t Int() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return static_cast<int32_t>(v);
    }
    // Up to `limit` bytes ended by a zero byte (or the input's end).
    std::string_view Field(std::size_t limit = 64) {
        std::size_t end = data_.find('\0');
        if (end == std::string_view::npos || end > limit) end = std::min(limit, data_.size());
        const std::string_view field = data_.substr(0, end);
        data_.remove_prefix(std::min(end + 1, data_.size()));
        return field;
    }
    std::string_view Rest() const { return data_; }

private:
    std::string_view data_;
};

}  // namespace lumivex::fuzz
