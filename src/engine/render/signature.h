#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// A running sum of bytes (FNV-1a): two equal sums stand, in practice, for equal inputs.
class Signature {
public:
    void Add(const void* bytes, size_t size) {
        for (const auto* byte = static_cast<const uint8_t*>(bytes); size > 0; --size, ++byte) {
            m_Sum = (m_Sum ^ *byte) * 0x100000001b3ull;
        }
    }

    void Add(std::string_view text) {
        Add(text.data(), text.size());
        Add(text.size());
    }

    /// Plain values only, which own nothing elsewhere. Padding bytes must be zero: only types without any, or values
    /// made with `{}`.
    template <typename T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& value) { Add(&value, sizeof(value)); }

    uint64_t Value() const { return m_Sum; }

private:
    uint64_t m_Sum = 0xcbf29ce484222325ull;
};
