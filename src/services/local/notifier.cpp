/*
 * Holds the schedule as one JSON document in memory and writes the whole of it to disk after a
 * change. Initialize has to come first, since it brings back the entries of an earlier run, which
 * the next Store would otherwise overwrite. Entries are keyed by notification id.
 */
#include "services/local/notifier.h"

#include "engine/application.h"
#include "engine/platform/files.h"
#include "services/local/journal.h"

namespace {

constexpr const char* SCHEDULE_FILE = "notifications.json";
constexpr int DEFAULT_IMPORTANCE = 3;

std::int64_t WholeSeconds(TimeSpan span) {
    // The cast cuts towards zero: 1.9 s becomes 1.
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

void AndroidLocalPushNotifierProxy::Initialize() {
    // A file that is missing or does not parse counts as an empty schedule.
    const Json stored = Json::Parse(Files::Read(ServiceFilePath(SCHEDULE_FILE)).value_or("")).value_or(Json());
    m_Schedule.Set("channel", Json::Object({{"id", ChannelIdDefault},
                                            {"name", "Default"},
                                            {"description", "Velmoor Ember Vow Default Channel"},
                                            {"importance", DEFAULT_IMPORTANCE}}));
    // Only the scheduled entries are carried over; the channel is always written from the values
    // above.
    m_Schedule.Set("scheduled", Json::Object(stored["scheduled"].Members()));
}

void AndroidLocalPushNotifierProxy::RegisterNotification(int id, const std::string& text, DateTime fireTime,
                                                         TimeSpan repeatInterval) {
    m_Schedule.At("scheduled")
        .Set(std::to_string(id), Json::Object({{"channel", ChannelIdDefault},
                                               {"title", Application::Options().title},
                                               {"text", text},
                                               {"smallIcon", "notification_small_icon"},
                                               {"largeIcon", "notification_large_icon"},
                                               {"fireTime", WholeSeconds(fireTime.time_since_epoch())},
                                               {"repeatInterval", WholeSeconds(repeatInterval)}}));
    Store();
}

void AndroidLocalPushNotifierProxy::CancelNotification(int id) {
    // An unknown id changes nothing, so the file is not written again.
    if (m_Schedule.At("scheduled").Remove(std::to_string(id))) Store();
}

void AndroidLocalPushNotifierProxy::Store() const {
    Files::Write(ServiceFilePath(SCHEDULE_FILE), m_Schedule.Dump(2));
}
