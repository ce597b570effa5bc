/*
 * Claims the daily reward and presents what the reply brings. `GetDailyLoginReward` posts the
 * claim, and `OnDailyLoginReward` offers the wheel, updates the player and, for a VIP with
 * briefcases to open, starts the welcome. The briefcases then open one by one, each from the
 * callback of the one before. `fromLogin` is handed along that chain, because its end must also
 * end the loading when a login began it.
 */
#include "shell/startup/GameLoader.h"

#include "backend/AWSController.h"
#include "backend/models/FreeCoinsModels.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaOverlay.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "player/levels/PromptVIPOverlay.h"
#include "tutorials/MainLobbyTutorialOverlay.h"

using namespace AWSResponseModels;

Routine GameLoader::GetDailyLoginReward(bool fromLogin) {
    const auto player = PlayerDataManager::Instance();
    // Calendar days are compared, not hours: a claim at 23:50 makes the next one due at 00:10.
    const bool isDue = player->HasPlayer() && player->FreeSpinClaimed().Date() < Clock::Now().Date();
    // One claim at a time, and the loader's own, so that its reward is shown whatever becomes of the caller.
    if (isDue && !m_dailyRewardClaim) {
        m_dailyRewardClaim = StartRoutine(AWSController::Instance()->SignedPostAsync(
            FormatPath("rewards/{0}/DAILY_BONUS", player->PlayerId()), "",
            [this, fromLogin](const Json& reply) { OnDailyLoginReward(reply, fromLogin); }));
    }
    // A caller that arrives while a claim is running starts none of its own and waits for that
    // one.
    co_await m_dailyRewardClaim;
}

void GameLoader::OnDailyLoginReward(const Json& reply, bool fromLogin) {
    const auto bonus = FromJson<DailyBonusResponseModel>(reply);
    // Returning here leaves the claim date untouched, so the reward stays due and a later call
    // asks again.
    if (!bonus.status || !bonus.data || !bonus.data->status || !bonus.data->rewardData) return;
    const DailyBonusRewardDataModel& reward = *bonus.data->rewardData;

    // The wheel only presents a prize that the wallet will take, which its collect pays; it shows every prize that it
    // might have won, and the day of the streak that multiplied it, so one of those that cannot be read spoils it too.
    const Payment::Pending pending{FreeSpinOverlay::pendingTitle, FreeSpinOverlay::pendingMessage};
    // A prize of 0 passes. One that cannot be read counts as -1 and fails, as does a negative one.
    const auto payable = [](const Amount<int64_t>& prize) { return prize.Number().value_or(-1) >= 0; };
    const bool showable = payable(reward.prizeValue) && NumbersOf(reward.prizeList) && reward.multiplier.Factor();
    // If any shown figure fails, the total is replaced by an unreadable amount, so that the wheel
    // is held back even when the total itself can be read.
    const Payment payment{.coins = showable ? reward.totalPrize : Amount<int64_t>::Unreadable()};
    payment.Offer(pending, [&bonus, fromLogin] {
        if (fromLogin && MainLobbyTutorialOverlay::IsShown()) MainLobbyTutorialOverlay::Exist()->SkipTutorial();
        FreeSpinOverlay::Instance()->Init(*bonus.data);
        FreeSpinOverlay::Instance()->Open();
    });

    const auto player = PlayerDataManager::Instance();
    // Marked outside the offer, so the day counts as claimed even when the wheel is not shown.
    player->SetFreeSpinClaimed(Clock::Now());
    // One that cannot be read keeps the player's.
    if (const std::optional<int> multiplier = reward.entriesMultiplier.Factor())
        player->SetEntriesMultiplier(*multiplier);
    // After the multiplier is stored, so that the bar is refreshed with the new one in place.
    TopBarHUD::Instance()->UpdateDailyEntries();

    if (player->IsVIPOfMetalOrHigher(VIPType::BRONZE) && reward.vip && !reward.vip->briefcaseAwardList.empty())
        WelcomeBackVIP(*reward.vip, fromLogin);
}

void GameLoader::WelcomeBackVIP(const VIPRewardDataModel& reward, bool fromLogin) {
    const auto player = PlayerDataManager::Instance();
    const VIPType ownMetal = player->VIPMetal();
    // A metal outside BRONZE to GOLD gives way to the player's own in the prompt. The briefcases
    // go by the player's own metal in either case.
    const bool namesAMetal = reward.vipMetal >= VIPType::BRONZE && reward.vipMetal <= VIPType::GOLD;
    // Whole dates are subtracted, so the start day itself is day 0, and a start at 23:00 is day 1
    // two hours later.
    const int day = (Clock::UtcNow().Date() - player->VIPStartDate().Date()).Days();
    // The callback holds copies of the reward and its list, since the reply they came from may be
    // gone when the prompt is answered.
    PromptVIPOverlay::Instance()->Open("WELCOME BACK!", namesAMetal ? reward.vipMetal : ownMetal, day, Guard([=, this] {
                                           RewardNextVIPBriefcase(static_cast<int>(ownMetal), -1,
                                                                  reward.briefcaseAwardList, fromLogin);
                                       }));
}

void GameLoader::RewardNextVIPBriefcase(int metal, int last,
                                        const std::vector<BriefcasePurchaseDataModel>& briefcaseAwardList,
                                        bool fromLogin) {
    // With two briefcases, -1 opens index 0, 0 opens index 1, and 1 gives 2, which is past the end
    // and finishes the chain.
    const int next = last + 1;
    if (next < std::ssize(briefcaseAwardList)) {
        GachaOverlay::Instance()->OpenBriefcase(metal, briefcaseAwardList[next], Guard([=, this] {
                                                    RewardNextVIPBriefcase(metal, next, briefcaseAwardList, fromLogin);
                                                }));
    } else if (fromLogin) {
        EndLoadingEvent();
    }
}
