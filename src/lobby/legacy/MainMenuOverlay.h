#pragma once

#include "core/Model.h"
#include "shell/bases/BaseGameBundleOverlay.h"
#include "shell/support/GameMode.h"

#include <memory>

class BannerSideScroll;
struct RedirectionNews;

/// The older home screen: the ways to the slots, the prizes and the tournaments, beside a strip of banners that the
/// backend publishes for a time.
class MainMenuOverlay : public BaseGameBundleOverlay<MainMenuOverlay> {
public:
    struct BannerDataModel {
        /// Unix milliseconds as text; empty for no bound.
        std::string startDate;
        std::string endDate;
        std::string url;
        std::string redirection;
        std::string arg1;
        bool isCash = false;
        JSON_FIELDS(startDate, endDate, url, redirection, arg1, isCash)
    };
    struct BannerResponseModel {
        std::vector<BannerDataModel> items;
        JSON_FIELDS(items)
    };

    MainMenuOverlay();

    void Open() override;
    void OpenFromLaunch() { Open(); }
    /// Only hides it, at once.
    void Close() override;

    void OnClickSlots(bool silent = false);
    void OnClickSweepstakesLobby(bool silent = false, const std::string& tab = "sweepstakes");
    void OnClickTournament(bool silent = false);

    /// The banners that passed, in reply order; each gets its picture later.
    std::vector<std::shared_ptr<RedirectionNews>> news;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine LoadBanners();
    Routine LoadSideBannerImage(std::shared_ptr<RedirectionNews> banner);
    Routine SlotsCoroutine();
    Routine SweepstakesLobbyCoroutine(std::string tab);
    Routine TournamentHudCoroutine();
    /// Closes the menu behind the loading screen and sets the mode for what comes next.
    Routine Leave(GameMode mode);
    void ShiftForSafeArea();

    Weak<BannerSideScroll> sideBannerScroll;
    Node ivra{this, "ivra"};
    Node mainLobbyRect{this, "mainLobbyRect"};
    Button slotsButton{this, "slotsButton", [this] { OnClickSlots(); }};
    Button cashPrizesButton{this, "cashPrizesButton", [this] { OnClickSweepstakesLobby(); }};
    Button tablesGamesButton{this, "tablesGamesButton"};
    Button tournamentButton{this, "tournamentButton", [this] { OnClickTournament(); }};

    RoutineHandle m_loading;
    bool m_bannersLoaded = false;
    bool m_shifted = false;
};

/// How far a strip moves right for a notch: by the left edge of the safe area, in pixels, over 100.
float SafeAreaShift(Rect safeArea);

/// Unix milliseconds as text; an empty text gives `ifEmpty`, and anything else that is not a whole number nothing.
std::optional<DateTime> BannerDate(const std::string& text, DateTime ifEmpty);
