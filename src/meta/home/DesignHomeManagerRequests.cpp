/*
 * Exchanges the player's furniture with the backend. The two refresh routines each fetch one
 * category and rebuild that part of the record from the text of the reply. A submitted room is
 * posted, and a good reply replaces counts and history before OnSubmitted pays or offers the
 * reward; otherwise OnSubmitFailed takes the design back out of the history. Results land in
 * PlayerDataManager, where DesignHomeManager's getters read them.
 */
#include "backend/AWSController.h"
#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/FurnitureRules.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

using namespace AWSResponseModels;

namespace {

/// Takes the text of a reply to rebuild what the player holds from it, unless `readable` refuses it.
template <class Response>
Routine Refresh(std::string query, std::string Response::* text, void (PlayerDataModel::*rebuild)(const std::string&),
                bool (*readable)(const std::string&) = nullptr) {
    // Two member pointers let one body serve both refreshes: `text` picks the field of the reply,
    // and `rebuild` the method of the record that takes it.
    const auto player = PlayerDataManager::Instance();
    // Captures by value, since the reply arrives after this function has returned.
    const auto onReply = player->Guard([=](const Json& reply) {
        const auto response = FromJson<Response>(reply);
        if (!response.status) return NoInternetOverlay::Instance()->Open("VEROVA VORE ERROR");
        if (readable && !readable(response.*text)) {
            Tarvel::Log("DesignHomeManager: kept the furniture held, since a count of the reply cannot be read", "WARN",
                        "red", true);
            return;
        }
        (player->Player().*rebuild)(response.*text);
    });
    return AWSController::Instance()->SignedGetAsync(FormatPath("player/{0}", player->PlayerId()), std::move(query),
                                                     onReply);
}

} // namespace

Routine DesignHomeManager::UpdateFurnitureCountRoutine() {
    return Refresh("category=furniture-count", &FurnitureCountResponseModel::furnitureCount,
                   &PlayerDataModel::InitFurnitureInventory, [](const std::string& counts) {
                       // A trial conversion: the inventory it makes is dropped, and only whether
                       // there is one decides if the rebuild runs.
                       return InventoryOf(FromJsonText<FurnitureCounts>(counts)).has_value();
                   });
}

Routine DesignHomeManager::UpdateFurnitureHistoryRoutine() {
    // Passes no check, so the text of a reply with a good status goes straight to the rebuild.
    return Refresh("category=furniture-history", &FurnitureHistoryResponseModel::furnitureHistory,
                   &PlayerDataModel::InitFurnitureHistory);
}

void DesignHomeManager::SubmitFurnitureHistory(const FurnitureDesign& setting, SubmitCallback onComplete) {
    const auto player = PlayerDataManager::Instance();
    const auto onReply = Guard([player, onComplete](const Json& reply) {
        const auto response = FromJson<FurnitureSubmitResponseModel>(reply);
        // A good status without data counts as a failure too, since everything below reads the
        // data.
        if (!response.status || !response.data) return Call(onComplete, false, SubmitResult());
        // Counts that cannot be read whole leave the pieces held as they were, until the next refresh of them.
        if (const auto counts = InventoryOf(response.data->furnitureCount)) player->FurnitureCount() = *counts;
        // Replaced before the callback runs, so OnSubmitted records the size of the history as the
        // backend returned it.
        player->HistoryFurnitures() = response.data->furnitureHistory;
        Call(onComplete, true, *response.data);
    });
    // Despite the key's name, the body carries only this one design and not the whole list.
    const std::string body = R"({ "furnitureHistory": )" + JsonText(DesignToJson(setting)) + "}";
    LoadingIndicatorOverlay::Instance()->OpenWithAction(
        AWSController::Instance()->SignedPostAsync(FormatPath("player/update/{0}", player->PlayerId()), body, onReply));
}

void DesignHomeManager::SubmitSetting(const FurnitureDesign& p_setting) {
    // The design is captured as a copy, because OnTapSubmit passes a local that is gone when the
    // reply comes.
    SubmitFurnitureHistory(p_setting, [this, p_setting](bool success, const SubmitResult& result) {
        if (success)
            OnSubmitted(p_setting, result);
        else
            OnSubmitFailed();
    });
}

void DesignHomeManager::OnSubmitFailed() {
    // OnTapSubmit added the design before the request went out, so the last entry is the one to
    // undo. The check matters because pop_back on an empty vector is undefined.
    if (!GetFurnitureHistory().empty()) GetFurnitureHistory().pop_back();
    // Must follow the removal: the lounge shows the last design in the history, which is now the
    // room before the failed one.
    if (DesignHomeOverlay::IsShown()) DesignHomeOverlay::Exist()->OpenLoungeMode();
    PromptOverlay::Instance()->Open("Room Submission", "Failed to submit your room, please try again.");
}

void DesignHomeManager::OnSubmitted(const FurnitureDesign& design, const SubmitResult& result) {
    const auto [style, highestSame] = LeadingStyle(design);
    const int furnitureCount = static_cast<int>(design.size());
    const auto tutorial = DesignHomeTutorialOverlay::Exist();
    const Payment payment{.coins = result.prizeValue};
    // Serves both ways below: the direct payment, when the tutorial is running or the screen is
    // gone, and the offer that opens the reward screen.
    const Payment::Pending pending{"Room Submission",
                                   "Your reward is pending, you'll receive your reward at a later time."};
    // The back key can close the screen during the request.
    if ((tutorial && tutorial->isOnTutorial) || !DesignHomeOverlay::IsShown())
        payment.Pay(pending, {});
    else
        payment.Offer(pending, [&] {
            // Offered only once the wallet would take it whole, so it can be read.
            DesignHomeOverlay::Exist()->OpenRewardScreen(result.prizeValue.Number().value_or(0), result.items,
                                                         furnitureCount, highestSame, style);
        });
    // A reward that cannot be read, or is past the record's width, is no figure to record; nor is it cut to one.
    const std::optional<int> recorded = Amount<int>(result.prizeValue).Number();
    // The reward has been handed to the payment by now, so skipping the event changes only what is
    // recorded.
    if (recorded)
        EventManager::Instance()->Record_DesignHome_SubmitShowroom(static_cast<int>(GetFurnitureHistory().size()),
                                                                   highestSame, furnitureCount, *recorded);
}
