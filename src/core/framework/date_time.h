#pragma once

#include <chrono>
#include <cstdint>

class Fields;

/// Counted in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment in universal time.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

/// Changing the system clock while the game runs does not move it.
DateTime CurrentDateTime();

/// A time span as a data field.
class SerializableTimeSpan {
public:
    SerializableTimeSpan(TimeSpan span = {}) : _ticks(span.count()) {}
    operator TimeSpan() const { return TimeSpan(_ticks); }
    void Describe(Fields& fields);

private:
    std::int64_t _ticks;
};
