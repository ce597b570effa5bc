#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

/// The analytics and crash-report service.
class AnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };

    virtual ~AnalyticsSdk() = default;

    /// Answers later, on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashUserId(const std::string& userId) = 0;
    /// A line that goes out with the next report.
    virtual void Log(const std::string& line) = 0;
    /// A non-fatal report.
    virtual void LogException(const std::exception& exception) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};
