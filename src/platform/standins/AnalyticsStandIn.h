#pragma once

#include "platform/AnalyticsSdk.h"
#include "platform/standins/StandIn.h"

/// Staged with `{"dependencies": "Missing"}`, or any other `DependencyStatus`.
class AnalyticsStandIn : public AnalyticsSdk, public StandIn {
public:
    AnalyticsStandIn() : StandIn("analytics") {}

    void Stage(const Json& orders) override;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetCrashUserId(const std::string& userId) override;
    void Log(const std::string& line) override;
    void LogException(const std::exception& exception) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetAnalyticsUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    // Checks report this until another status is staged.
    DependencyStatus m_status = DependencyStatus::Available;
};
