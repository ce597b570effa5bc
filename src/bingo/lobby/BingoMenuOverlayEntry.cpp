/*
 * Takes a press on a card button through the steps that lead into a game. OpenBingoGame switches
 * the buttons off and checks in turn for a required ticket, a ticket round, videos owed and enough
 * coins. A qualifier that passes goes to ConfirmEntry, and a yes there leads to Enter, which hands
 * the choices to BingoDataManager. Finished or failed ads, a declined bet and a lack of coins go
 * back through InitCardSelection, which is what makes the buttons usable again.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/support/Tools.h"
#include "store/IAPManager.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"

namespace {

// Indexed by the card selection from 0, so it needs an entry for each card button. One and two
// cards share a placement.
constexpr const char* videoPlacements[] = {"BINGO_2CARD_ENTRY", "BINGO_2CARD_ENTRY", "BINGO_3CARD_ENTRY",
                                           "BINGO_4CARD_ENTRY"};

void CountVideos(int videos) {
    constexpr auto key = "BingoRewardAdsWatched";
    const auto player = PlayerDataManager::Instance();
    // Read before the new expire date is set, so that the test concerns the old window. With 1
    // video stored and 2 just watched, 3 are kept if that window still counts, and 2 if it does
    // not.
    const int earlier = player->HasWatchedBingoRewardAds() ? Preferences::GetInt(key) : 0;
    // The window starts afresh from now with each set of videos and is not added to the time that
    // was left.
    player->SetBingoRewardExpireDate(Clock::UtcNow().AddSeconds(player->BingoRewardCooldown()));
    Preferences::SetInt(key, earlier + videos);
}

void ExplainVideoFailure(const std::string& status) {
    using namespace RemoteSettings;
    const bool wasDismissed = status == "dismissed";
    // Any other status passes without a prompt. WatchVideos redraws the menu in either case.
    if (!wasDismissed && status != "load_failed" && status != "display_failed") return;
    // With no VIP for sale, the prompt uses words of its own and has no button to the shop.
    if (!IAPManager::Instance()->ShowVIP)
        return PromptOverlay::Instance()->Open("Bingo Error", wasDismissed ? BingoPromptDidNotWatchNoVIP()
                                                                           : BingoPromptCouldNotWatchNoVIP());
    PromptQuestionOverlay::Instance()->Open(
        "Bingo Error", wasDismissed ? BingoPromptDidNotWatch() : BingoPromptCouldNotWatch(), "Join VIP", "No Thanks",
        [] { ShopOverlay::Instance()->OpenTab("vip", "bingo_cards"); });
}

} // namespace

void BingoMenuOverlay::OnVIPShop() {
    ShopOverlay::Instance()->OpenTab("vip", "Bingo");
}

void BingoMenuOverlay::OpenBingoGame(int cardSelection) {
    AudioManager::PlayDefaultTapSound();
    // Switched off before anything else, so that a second press cannot start another entry while a
    // prompt or an ad is up.
    SetCardButtonsInteractable(false);
    if (RequiresTicket() && !goldenTicketSidebetActivated) return AskForTicket();
    // A ticket round has neither videos nor a coin price to settle, so it is entered without a
    // question.
    if (data->IsTicketRound()) return Enter(cardSelection);
    if (!data->IsQualifier()) return;
    // After the videos the menu is only redrawn. The player has to press again, and that press
    // goes on to the price.
    if (const int videos = NeededVideos(cardSelection); videos > 0) return WatchVideos(cardSelection, videos);

    // No bet that the ladder does not offer is sold.
    const std::optional<int64_t> total = Price(cardSelection).Number();
    if (!total) return InitCardSelection();
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    // Holding exactly the total is enough. The cast lets the signed total be compared with the
    // unsigned coins.
    if (coins >= static_cast<uint64_t>(*total)) return ConfirmEntry(cardSelection);
    ShopOverlay::Instance()->OpenTab("coins", "Bingo Entry - Not Enough Coins");
    EventManager::Instance()->Record_Player_TrackOutOfCoins(coins, *total);
    // Redrawn behind the shop, so that the buttons work when the player comes back from it.
    InitCardSelection();
}

void BingoMenuOverlay::AskForTicket() {
    constexpr auto title = "Bingo Tournament";
    if (!RemoteSettings::ShopShowGoldenTickets(true))
        return PromptOverlay::Instance()->Open(title, RemoteSettings::BingoGoldenTicketRequiredShopGTDisabled(),
                                               [] { TopBarHUD::Instance()->OnClickBack(); });
    // OpenBingoGame may have switched the card buttons off before it asked, so going to the shop
    // has to switch them on again.
    const Action openShop = Guard([this] {
        ShopOverlay::Instance()->OpenTab("credits", "");
        SetCardButtonsInteractable(true);
    });
    PromptQuestionOverlay::Instance()->Open(title, RemoteSettings::BingoGoldenTicketRequiredShopGTEnabled(),
                                            "OPEN SHOP", "RETURN TO LOBBY", openShop,
                                            [] { TopBarHUD::Instance()->ReturnToLobby(true, true, "unspecified"); });
}

void BingoMenuOverlay::WatchVideos(int cardSelection, int videos) {
    // The ad's result arrives later, so the callback holds this guarded action and the count, but
    // not the overlay itself.
    const Action redraw = Guard(&BingoMenuOverlay::InitCardSelection);
    AdsManager::Instance()->ShowMultipleRewardAd(videoPlacements[cardSelection], videos,
                                                 [videos, redraw](bool success, int, const std::string& status) {
                                                     // Counting comes before the redraw, because
                                                     // InitCardSelection reads the expire date that
                                                     // CountVideos has just set.
                                                     success ? CountVideos(videos) : ExplainVideoFailure(status);
                                                     redraw();
                                                 });
}

void BingoMenuOverlay::ConfirmEntry(int cardSelection) {
    // Asked only for a price that can be read.
    const int64_t total = *Price(cardSelection).Number();
    const float pool = goldenTicketTourneyPrizePoolSum;
    const bool withSideBet = goldenTicketSidebetActivated && pool > 0;
    // The placeholders are not in reading order: {3} is the ticket and {4} the extra pool. Two
    // cards with a pool of 100 read "Bet ... coins & a Golden Ticket for 2 cards + play for $100
    // extra?".
    const std::string question =
        Format("Bet {0} coins{3} for {1} card{2}{4}?",
               RemoteSettings::UsePromptConvert() ? Tools::ConvertChips(total) : Grouped(total), cardSelection + 1,
               cardSelection > 0 ? "s" : "", withSideBet ? " & a Golden Ticket" : "",
               withSideBet ? Format(" + play for ${0} extra", pool) : "");
    PromptQuestionOverlay::Instance()->Open("Bingo Entry", question, "Yes", "No",
                                            Guard([this, cardSelection] { Enter(cardSelection); }),
                                            Guard(&BingoMenuOverlay::InitCardSelection));
}

void BingoMenuOverlay::Enter(int cardSelection) {
    // Inside a tournament the ticket plays for that tournament, so the biggest one is passed along
    // only when the round was opened without one.
    const bool playsForExtra = !tournament && goldenTicketSidebetActivated && goldenTicketTourneyPrizePoolSum > 0;
    // A ticket round is played for no coins; a qualifier only at a bet that its ladder offers.
    const std::optional<int64_t> bet = data->IsTicketRound() ? std::optional<int64_t>(0) : Price(0).Number();
    if (!bet) return InitCardSelection();
    // The bet handed over is the price of one card, with the card count beside it, not the total
    // that the prompt showed. currentTier is still -1 where no tier was chosen and must not be
    // used as an index then.
    BingoDataManager::Instance()->SelectCardsAndContinue(
        data, tournament, cardSelection + 1, currentTier < 0 ? "STANDARD" : data->betAmounts[currentTier].bingoTier,
        *bet, goldenTicketSidebetActivated, playsForExtra ? biggestActiveTournament : nullptr);
}
