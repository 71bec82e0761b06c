/*
 * Converts the engine's universal time from seconds to whole ticks, dropping any fraction, and
 * describes a span by its raw tick count.
 */
#include "core/framework/date_time.h"

#include "engine/engine.h"

void SerializableTimeSpan::Describe(Fields& fields) {
    fields("_ticks", _ticks);
}

DateTime CurrentDateTime() {
    return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(Time::Utc())));
}
