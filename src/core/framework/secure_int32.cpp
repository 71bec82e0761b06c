/*
 * Keeps an integer as its sum with a random offset; each operation decodes, computes and encodes
 * the result under a fresh draw.
 */
#include "core/framework/secure_int32.h"

#include <limits>

namespace {

/// Results are worked out in 64 bits, where none can overflow, and then wrapped.
int Wrap(std::int64_t value) {
    // The low 32 bits survive: 2147483647 + 1 becomes -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

}  // namespace

// The offset must stay declared before the value, whose initialiser reads it.
SecureInt32::SecureInt32(int value)
    : _offset(
          static_cast<std::uint32_t>(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))),
      _value(static_cast<std::uint32_t>(value) + _offset) {}

SecureInt32 SecureInt32::Add(int other) const {
    return Wrap(std::int64_t{int{*this}} + other);
}

SecureInt32 SecureInt32::Subtract(int other) const {
    return Wrap(std::int64_t{int{*this}} - other);
}

SecureInt32 SecureInt32::Multiply(int other) const {
    return Wrap(std::int64_t{int{*this}} * other);
}

SecureInt32 SecureInt32::Divide(int other) const {
    // In 64 bits even the lowest int divided by -1 is defined; it wraps to itself.
    return other == 0 ? 0 : Wrap(std::int64_t{int{*this}} / other);
}

SecureInt32 SecureInt32::Remainder(int other) const {
    return other == 0 ? int{*this} : Wrap(std::int64_t{int{*this}} % other);
}
