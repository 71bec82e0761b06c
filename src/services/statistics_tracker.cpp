/*
 * Writes each event as one line of "analytics.jsonl", marked with the service it is meant for. The
 * first frame records the start of the three services, and later events go through the overloads
 * of SendStatisticsEvent, where the type of the map decides the service.
 */
#include "services/statistics_tracker.h"

#include "services/local/journal.h"

namespace {

constexpr const char* ATTRIBUTION = "attribution";
constexpr const char* EVENT_ANALYTICS = "events";
constexpr const char* SOCIAL_PLATFORM = "social";

template <class Value>
void Record(const char* service, const std::string& eventId, const std::map<std::string, Value>& parameters) {
    // The parameters start as an empty object, so an event without any still has that entry.
    Json entry = Json::Object({{"service", service}, {"event", eventId}, {"parameters", Json::Object()}});
    for (const auto& [name, value] : parameters) entry.At("parameters").Set(name, value);
    AppendToJournal("analytics.jsonl", std::move(entry));
}

/// The journal only says whether a service has its settings, never what they are.
void RecordStart(const char* service, bool configured) {
    // The type is spelled out because it cannot be deduced from a braced list.
    Record<Json>(service, "start", {{"configured", configured}});
}

}  // namespace

REGISTER_TYPE(StatisticsTracker);

void StatisticsTracker::Describe(Fields& fields) {
    fields("m_AttributionKey", m_AttributionKey);
    fields("m_AnalyticsAppId", m_AnalyticsAppId);
    fields("m_AnalyticsServer", m_AnalyticsServer);
}

void StatisticsTracker::OnFirstFrame() {
    InitializeAttribution();
    InitializeEventAnalytics();
    InitializeSocialPlatform();
}

void StatisticsTracker::SendStatisticsEvent(const std::string& eventId, const std::string& value) {
    // The map types are named to pick the two overloads below. SendStatisticsEvent("tap_start",
    // "1") writes two lines, one for "attribution" and one for "events", both with {"result":
    // "1"}.
    SendStatisticsEvent(eventId, std::map<std::string, std::string>{{StatisticsTrackerType::Result, value}});
    SendStatisticsEvent(eventId, std::map<std::string, Json>{{StatisticsTrackerType::Result, value}});
}

void StatisticsTracker::SendStatisticsEvent(const std::string& eventId,
                                            const std::map<std::string, std::string>& parameters) {
    Record(ATTRIBUTION, eventId, parameters);
}

void StatisticsTracker::SendStatisticsEvent(const std::string& eventId, const std::map<std::string, Json>& parameters) {
    Record(EVENT_ANALYTICS, eventId, parameters);
}

void StatisticsTracker::InitializeAttribution() {
    RecordStart(ATTRIBUTION, !m_AttributionKey.empty());
}

void StatisticsTracker::InitializeEventAnalytics() {
    // Counts as configured only with both settings; one alone records false.
    RecordStart(EVENT_ANALYTICS, !m_AnalyticsAppId.empty() && !m_AnalyticsServer.empty());
}

void StatisticsTracker::InitializeSocialPlatform() {
    Record<Json>(SOCIAL_PLATFORM, "activate", {});
}
