/*
 * Claims a daubed hot square and turns the reply into a grant, a toast, an addition to the shared
 * prize track and an event. `Post` hands a copy of the claim to the reply handler, so the claim
 * itself may be a temporary. `Grant` chooses the kind of prize from the reply, but coins,
 * diamonds, tournament points, furniture and collectibles take their amount or item from the
 * square. Cash, VIP time, entries and experience are read from the reply. The event goes out last,
 * because the grants fill in its record.
 */
#include "bingo/round/HotSquareClaim.h"

#include "backend/AWSController.h"
#include "bingo/data/BingoRoutes.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"

namespace {

constexpr auto claimLater = "Claim After Round Ends";
constexpr auto pending = "You'll receive it at a later time.";
constexpr int noMultiplier = -1;

void Toast(const std::string& message, const std::string& title, const std::string& currency, int iconIndex = -1) {
    const Sprite icon = SpriteStorage::Instance()->GetCurrencySprite(currency, iconIndex);
    TopBarHUD::Instance()->SpawnGenericToast(message, title, icon, currency, noMultiplier);
}

} // namespace

// The record reads `m_square` because `square` has been moved from by then, which relies on
// `m_square` being declared before `m_record`. A card that is not known leaves the number at 0.
HotSquareClaim::HotSquareClaim(const BingoItemDataModel& round, BingoDetailsHotSquareDataModel square,
                               std::shared_ptr<PrizeDataModel> prizesTrack)
    : m_square(std::move(square)),
      m_track(std::move(prizesTrack)),
      m_record{round.reportingShortCode, round.bingoId, 0, m_square.location} {
    // Numbered from the squares' list.
    if (const std::optional<int> card = m_square.card.Known()) m_record.cardNumber = *card;
}

// The handler is mutable because granting writes to the record, and it writes to the copy's.
void HotSquareClaim::Post() const {
    // After a reload the wallet comes from the login, with this prize already in it.
    const auto onReply = PlayerDataManager::Instance()->Guard([claim = *this](const Json& reply) mutable {
        const auto response = FromJson<BingoHotSquareResponseModel>(reply);
        if (!response.HasData()) return;
        claim.Grant(*response.data);
        // Sent after a pending prize too, with the award fields left as they were built.
        EventManager::Instance()->Record_Bingo_ClaimHotSquareReward(claim.m_record);
    });
    AWSController::Instance()->SignedPost(
        BingoRoutes::HotSquare(m_record.bingoId, m_record.cardNumber, m_square.location), "", onReply);
}

// The order of the tests decides when a reply carries several kinds: 3000 coins and 5 diamonds
// grant the coins alone. A reply that matches none passes without a toast.
void HotSquareClaim::Grant(const BingoHotSquareDataModel& won) {
    // Unreadable cash stops here, or it would pass for no cash and a later kind would be granted
    // in its place.
    if (won.cur1.Spoilt()) return SayPending("cur1");
    if (const auto dollars = won.cur1.Number(); dollars > 0.f) return HoldCash(*dollars);
    // The first submission of the list is the one that counts.
    if (!won.submittedEntriesList.empty()) return GrantEntries(won.submittedEntriesList.front());
    // A reply that spoils what it pays is refused, and a round goes on: a toast says so, where a payment's prompt would
    // stop the play.
    const std::optional<int64_t> coins = won.cur3.Number();
    const std::optional<int> diamonds = won.cur4.Number();
    if (!coins || *coins < 0) return SayPending("cur3");
    // Both amounts are checked before either is granted, so good coins beside unreadable diamonds
    // are refused as well.
    if (!diamonds || *diamonds < 0) return SayPending("cur4");
    if (*coins >= 1) return GrantCoins();
    if (*diamonds >= 1) return GrantDiamonds();
    if (!won.tournamentData.empty()) return GrantPoints(won.tournamentData);
    if (!won.Items().empty() && won.Items().front().type == "VIP") return HoldVip(won.Items().front());
    if (won.furniture) return GrantFurniture();
    if (won.collectibles) return GrantCollectible();
    // An unreadable award is let in too, as the new totals beside it may still be good and are
    // applied there.
    if (won.expAwarded.Spoilt() || won.expAwarded.Number() > 0) GrantExperience(won);
}

void HotSquareClaim::HoldCash(float dollars) {
    Toast(claimLater, Format("YOU WON ${0}", dollars), "cur1");
    m_track->cur1 = Together(m_track->cur1, Amount<float>(dollars));
    m_record.dollarsAwarded = dollars;
}

void HotSquareClaim::HoldVip(const Cur10DataModel& vip) {
    Toast(claimLater, "YOU WON VIP", "cur10_VIP", vip.GetMetalInt());
    m_track->AddCur10(vip);
    m_record.vipMetal = vip.metal;
    // Time that cannot be read is recorded as 0, while the track above has the prize as it came.
    m_record.vipDays = vip.days.Number().value_or(0);
    m_record.vipHours = vip.hours.Number().value_or(0);
}

void HotSquareClaim::GrantEntries(const AWSResponseModels::EntriesSubmittedDataModel& entries) {
    // Entries that cannot be read whole are neither added nor shown.
    const std::optional<int> count = entries.submittedCount.Known(), base = entries.baseEntries.Number(),
                             multiplier = entries.entriesMultiplier.Number();
    if (!count || !base || !multiplier) return;
    // The count alone is credited; the base and the multiplier serve the toast.
    PlayerDataManager::Instance()->AddEntries(*count);
    TopBarHUD::Instance()->SpawnEntryWithToast(*count, *base, *multiplier);
    m_track->cur2 = Together(m_track->cur2, Amount<int>(*count));
    m_record.entriesAwarded = *count;
}

void HotSquareClaim::SayPending(const std::string& currency) {
    Toast(pending, "REWARD PENDING", currency);
}

void HotSquareClaim::GrantCoins() {
    // The reply's coins led here, but the square's value is what is credited. A refused credit
    // leaves the track and the record untouched.
    if (!PlayerDataManager::Instance()->Credit(m_square.value)) return SayPending("cur3");
    // Taken, so it can be read.
    const int64_t coins = *m_square.value.Number();
    TopBarHUD::Instance()->SpawnCoinWithToast(coins);
    m_track->cur3 = Together(m_track->cur3, m_square.value);
    m_record.coinsAwarded = coins;
}

void HotSquareClaim::GrantDiamonds() {
    // The first argument is the coins, so none are added here.
    if (!PlayerDataManager::Instance()->Credit(0, m_square.value)) return SayPending("cur4");
    // Taken, so it can be read and fits the count.
    const int diamonds = static_cast<int>(*m_square.value.Number());
    TopBarHUD::Instance()->SpawnDiamondWithToast(diamonds);
    m_track->cur4 = Together(m_track->cur4, Amount<int>(diamonds));
    m_record.diamondsAwarded = diamonds;
}

void HotSquareClaim::GrantPoints(const std::vector<BingoProgressTournamentDataModel>& totals) {
    // Totals that cannot be read whole leave the player's as they were.
    if (!AreTotalsKnown(totals)) return SayPending("cur5");
    // The reply carries new totals and not the points won, so they replace the player's instead of
    // being added.
    PlayerDataManager::Instance()->SetTournamentPoints(totals);
    // The totals hold them either way; of points that cannot be read nothing shows.
    const std::optional<int> points = Amount<int>(m_square.value).Number();
    if (!points) return;
    Toast(std::to_string(*points), "TOURNAMENT POINTS EARNED", "cur5");
    m_track->cur5 = Together(m_track->cur5, Amount<int>(*points));
}

void HotSquareClaim::GrantFurniture() {
    // A piece that cannot be read is none to give.
    if (!m_square.item || !m_square.item->type.Number() || !m_square.item->index.Number()) return;
    // The item's type gives the style and its index the piece.
    const auto style = static_cast<FurnitureType>(*m_square.item->type.Number());
    const auto piece = static_cast<FurnitureClass>(*m_square.item->index.Number());
    DesignHomeManager::Instance()->AddFurniture(style, piece, 1);
    TopBarHUD::Instance()->SpawnFurnitureWithToast(style, piece);
    TrackItem(*m_square.item);
    m_record.furnitureAwarded = DesignHomeManager::Instance()->GetFurnitureFullName(style, piece);
    m_record.furnitureClass = EnumName(piece);
    m_record.furnitureType = EnumName(style);
}

void HotSquareClaim::GrantCollectible() {
    if (!m_square.item || !m_square.item->type.Number() || !m_square.item->index.Number()) return;
    const auto collection = static_cast<CollectiblesType>(*m_square.item->type.Number());
    const int index = *m_square.item->index.Number();
    CollectiblesManager::Instance()->AddCollectible(collection, index, 1);
    TopBarHUD::Instance()->SpawnCollectibleWithToast(collection, index);
    TrackItem(*m_square.item);
    m_record.collectibleAwarded = CollectiblesManager::Instance()->GetCollectionNames(collection, index);
    m_record.collectibleType = EnumName(collection);
}

void HotSquareClaim::TrackItem(const CollectibleDataModel::CollectibleItemDataModel& item) {
    // `type` is the square's kind of prize, while `cType` and `cIndex` single out the item within
    // it.
    m_track->AddCur10({.type = m_square.type, .cType = item.type, .cIndex = item.index});
}

// Sets the new totals, tells of the award and queues a level-up, each judged apart from the
// others. An unreadable award still applies readable totals, and unreadable totals still let the
// award show.
void HotSquareClaim::GrantExperience(const BingoHotSquareDataModel& won) {
    const auto player = PlayerDataManager::Instance();
    const std::optional<int64_t> exp = won.playerExp.Known(), toLevel = won.playerExpNextLevel.Known();
    const std::optional<int> level = won.playerLevel.Known();
    // The three go together: one that the reply leaves out or spoils leaves the player's all as they were.
    const Action apply = exp && toLevel && level
                             ? player->Guard([player, exp = *exp, toLevel = *toLevel, level = *level] {
                                   // The numbers are captured by value, so this does not depend on
                                   // the reply when the toast is given it to run.
                                   player->SetExperience(exp, toLevel, level);
                               })
                             : Action([] {});
    const std::optional<int64_t> awarded = won.expAwarded.Known();
    if (!awarded) {
        SayPending("XP");
        apply();
    } else if (RemoteSettings::UseXPToast()) {
        // The award already includes the booster's doubling, so the toast takes it apart: 500
        // shows as "500 = 250 x 2".
        const bool isBoosted = player->XPBoosterExpirationDate() > Clock::UtcNow();
        const std::string total = Grouped(*awarded);
        TopBarHUD::Instance()->SpawnGenericToast(
            isBoosted ? Format("{0} = {1} x 2", total, Grouped(*awarded / 2)) : total, "XP EARNED",
            SpriteStorage::Instance()->GetCurrencySprite("XP"), "XP", isBoosted ? 2 : 1, apply);
        // A sum that cannot be read would wipe out what the track holds, so the old value stays.
        if (const auto tracked = Together(m_track->xp, won.expAwarded); !tracked.Spoilt()) m_track->xp = tracked;
    } else {
        // With no toast to hand the totals to, they are set at once, and the track is left without
        // this award.
        apply();
    }
    // Queued whatever became of the experience above.
    if (won.levelUp) player->AddLevelUpToQueue(won.levelUpRewardData, won.levelUpRewardBoosterData, won.mysteryBoxData);
}
