#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "lobby/news/legacy/WelcomeData.h"
#include "shell/bases/MonoManager.h"

#include <map>

/// The welcome banners of the older backend, grouped by priority. Each session shows one banner of each group, turned
/// by a counter that goes back to 1 after the last session that the server names.
class BannerManager : public MonoManager<BannerManager> {
public:
    void LoadWelcomeScreensCallback(const TarvelClient::TarvelCallbackReturn& reply);
    void LoadFinalSession(const TarvelClient::TarvelCallbackReturn& reply);
    void LoadWelcomeScreens();
    /// One banner of each group, by ascending priority; then the next session.
    std::vector<WelcomeData> GetCurrentWelcome();
    void Init() { showfirstbanner = false; }

    void CompareTime();
    void CompareServerTimeCallback(const TarvelClient::TarvelCallbackReturn& reply);
    void GetResetTimer(DateTime now) { ResetTime = now.AddMinutes(ResetMin); }

    const std::map<int, std::vector<WelcomeData>>& WelcomeGroups() const { return m_welcomeData; }

    int m_currentSession = 1;
    int m_finalSession = 0;
    bool HasLoadedOne = false;
    std::string SessionKey;
    bool showfirstbanner = false;
    /// False from the start, until the first complete group.
    bool initial_show = false;
    DateTime ResetTime;
    float ResetMin = Field("ResetMin");

private:
    void OnUpdate() override;
    Routine DownloadImage(std::string url, int priority, int position);
    void OnGroupComplete();

    std::map<int, std::vector<WelcomeData>> m_welcomeData;
    /// Counts the banner replies, so that a picture meant for an earlier one is dropped.
    int m_reply = 0;
};
