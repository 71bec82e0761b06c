#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "core/framework/observable.h"

/// An integer that never sits in memory as it is. Arithmetic wraps and never fails. Making one costs a random draw.
class SecureInt32 {
public:
    SecureInt32() = default;
    SecureInt32(int value);
    operator int() const { return static_cast<int>(_value - _offset); }

    // Templates, so that mixing with plain integers picks these over the built-in operators.
    template <std::convertible_to<int> T>
    SecureInt32 operator+(T other) const {
        return Add(other);
    }
    template <std::convertible_to<int> T>
    SecureInt32 operator-(T other) const {
        return Subtract(other);
    }
    template <std::convertible_to<int> T>
    SecureInt32 operator*(T other) const {
        return Multiply(other);
    }
    /// Zero when dividing by zero.
    template <std::convertible_to<int> T>
    SecureInt32 operator/(T other) const {
        return Divide(other);
    }
    /// Unchanged when dividing by zero.
    template <std::convertible_to<int> T>
    SecureInt32 operator%(T other) const {
        return Remainder(other);
    }
    SecureInt32& operator++() { return *this = Add(1); }
    SecureInt32& operator--() { return *this = Subtract(1); }

    bool Equals(SecureInt32 other) const { return int{*this} == int{other}; }
    std::string ToString() const { return std::to_string(int{*this}); }

private:
    SecureInt32 Add(int other) const;
    SecureInt32 Subtract(int other) const;
    SecureInt32 Multiply(int other) const;
    SecureInt32 Divide(int other) const;
    SecureInt32 Remainder(int other) const;

    std::uint32_t _offset = 0;
    std::uint32_t _value = 0;
};

class ObservableSecureInt32 final : public Observable<SecureInt32> {
public:
    using Observable::Observable;
    operator int() const { return Value(); }

protected:
    bool AreValuesEquals(const SecureInt32& a, const SecureInt32& b) const override { return a.Equals(b); }
};

/// A boolean kept as one of two marker values.
class SecureBoolean {
public:
    static const SecureBoolean True;
    static const SecureBoolean False;

    constexpr SecureBoolean(bool value) : _value(value ? TRUE_MARKER : FALSE_MARKER) {}
    constexpr explicit operator int() const { return _value; }
    bool operator==(const SecureBoolean&) const = default;

private:
    static constexpr int TRUE_MARKER = 0x5EB07A31;
    static constexpr int FALSE_MARKER = 0x21C4D96E;
    int _value;
};
inline constexpr SecureBoolean SecureBoolean::True{true};
inline constexpr SecureBoolean SecureBoolean::False{false};
