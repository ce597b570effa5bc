/*
 * Turns each analytics and crash call into a record with its arguments as JSON. The collection
 * switches are recorded like the rest and hold nothing back, so events logged after switching off
 * are recorded too.
 */
#include "platform/standins/AnalyticsStandIn.h"

#include "core/Model.h"
#include "engine/world/Application.h"

void AnalyticsStandIn::Stage(const Json& orders) {
    const auto status = ParseEnum<DependencyStatus>(FromJson<std::string>(Member(orders, "dependencies")));
    // An order that yields no status goes to the base class, and the earlier status stays in
    // force.
    if (!status) return StandIn::Stage(orders);
    m_status = *status;
}

void AnalyticsStandIn::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Record("check", {{"status", EnumName(m_status)}});
    // The status is copied now, so the answer matches the one just recorded even if another is
    // staged before the posted call runs.
    Application::Post([done = std::move(done), status = m_status] { done(status); });
}

void AnalyticsStandIn::SetCrashCollectionEnabled(bool enabled) {
    Record("crashCollection", {{"enabled", enabled}});
}

void AnalyticsStandIn::SetCrashUserId(const std::string& userId) {
    Record("crashUser", {{"id", userId}});
}

void AnalyticsStandIn::Log(const std::string& line) {
    Record("log", {{"line", line}});
}

void AnalyticsStandIn::LogException(const std::exception& exception) {
    Record("exception", {{"message", exception.what()}});
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("analyticsCollection", {{"enabled", enabled}});
}

void AnalyticsStandIn::SetAnalyticsUserId(const std::string& userId) {
    Record("analyticsUser", {{"id", userId}});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    // When two parameters share a name, the later value wins.
    for (const Parameter& parameter : parameters)
        values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    RecordEvent(name, std::move(values));
}
