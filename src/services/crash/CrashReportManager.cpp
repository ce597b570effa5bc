/*
 * Brings up crash reporting and analytics after a dependency check and passes errors on once that
 * has succeeded. Each report first tries to hand over the player id and to start a check. A failed
 * check leads to a pause, after which a timer calls Init again.
 */
#include "services/crash/CrashReportManager.h"

#include "core/Enum.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "shell/support/Tarvel.h"

namespace {

// The pauses run 1, 2, 4, 8, 16, 32 and then 60 seconds, since doubling 32 would pass this limit.
constexpr double longestPauseSeconds = 60;

} // namespace

void CrashReportManager::Init() {
    if (initialized || m_checksPaused) return;
    Service<AnalyticsSdk>().SetCrashCollectionEnabled(true);
    Service<AnalyticsSdk>().CheckDependencies([this](AnalyticsSdk::DependencyStatus status) { OnChecked(status); });
}

void CrashReportManager::OnChecked(AnalyticsSdk::DependencyStatus status) {
    initialized = status == AnalyticsSdk::DependencyStatus::Available;
    if (initialized) {
        Service<AnalyticsSdk>().SetAnalyticsCollectionEnabled(true);
        SetUserId();
        return;
    }
    // The error below comes back here as a report, which would start the next check at once, and so on for ever.
    PauseChecks();
    Tarvel::Log("The dependencies of the analytics SDK were not resolved: " + EnumName(status), "ERROR");
}

void CrashReportManager::PauseChecks() {
    // Sets the flag and reads its old value in one step, so only one timer is pending at a time
    // and the pause isn't doubled twice for it.
    if (std::exchange(m_checksPaused, true)) return;
    Application::PostAfter(m_pauseSeconds, [this] {
        m_checksPaused = false;
        // The flag must be cleared first, or Init would return at once.
        Init();
    });
    m_pauseSeconds = std::min(m_pauseSeconds * 2, longestPauseSeconds);
}

void CrashReportManager::SetUserId() {
    // Until an id is stored this does nothing and leaves the flag unset, so the next report tries
    // again.
    if (hasSetUserId || !Preferences::HasKey("playerId")) return;
    const std::string playerId = Preferences::GetString("playerId");
    Service<AnalyticsSdk>().SetCrashUserId(playerId);
    Service<AnalyticsSdk>().SetAnalyticsUserId(playerId);
    hasSetUserId = true;
}

bool CrashReportManager::ReadyToReport() {
    SetUserId();
    Init();
    return initialized;
}

void CrashReportManager::Log(const std::string& error) {
    if (ReadyToReport()) Service<AnalyticsSdk>().Log(error);
}

void CrashReportManager::LogException(const std::exception& exception) {
    if (ReadyToReport()) Service<AnalyticsSdk>().LogException(exception);
}
