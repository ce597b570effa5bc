#include "backend/login/CasinoServer.h"
#include "backend/login/LoginModels.h"
#include "backend/models/BatchModels.h"
#include "backend/models/CollectiblesModels.h"
#include "backend/models/FreeCoinsModels.h"
#include "backend/models/FriendModels.h"
#include "backend/models/FurnitureModels.h"
#include "backend/models/InstantWinModels.h"
#include "backend/models/LevelUpModels.h"
#include "backend/models/RewardModels.h"
#include "backend/models/SpinModels.h"
#include "bingo/data/BingoListModels.h"
#include "bingo/data/BingoRoundModels.h"
#include "core/Amount.h"
#include "core/TypeName.h"
#include "lobby/legacy/MainMenuOverlay.h"
#include "lobby/news/FeaturedDataModel.h"
#include "lobby/news/News.h"
#include "player/PlayerDataModel.h"
#include "player/avatars/AvatarManager.h"
#include "prizes/GenericRowModels.h"
#include "prizes/PrizeDataModel.h"
#include "prizes/sweepstakes/SweepstakesModels.h"
#include "slots/engine/SlotsStripDataHolder.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/engine/catalogue/SlotsUnlockedDataModel.h"
#include "slots/engine/tables/PayoutTable.h"
#include "social/broadcasts/BroadcastProgressDataModel.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "social/friends/FriendDataModel.h"
#include "social/inbox/InboxModels.h"
#include "store/IAPValuesDataModel.h"
#include "store/PurchaseRules.h"
#include "store/catalogue/IAPDataModel.h"
#include "tests/support/AppTest.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentModels.h"
#include "tournaments/TournamentPlayerData.h"
#include "tournaments/TournamentReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using namespace AWSResponseModels;

// The members of replies that stay plain numbers, by model and key, since none of them is a figure that is shown,
// sent back, or decides what the player gets, pays or may open. Each group says why; a new model's member of the same
// name is not let through.
const std::map<std::string, std::set<std::string>> plainByRight = {
    {"a time, read as a date or a clock",
     {"ActiveTournamentDataModel.endEpoch",
      "ActiveTournamentDataModel.startEpoch",
      "BingoHistoryItemDataModel.created",
      "BingoItemDataModel.startEpoch",
      "BingoProgressWinnerDataModel.epochWon",
      "BingoTournamentHistoryItemDataModel.created",
      "BingoTournamentItemDataModel.endEpoch",
      "BingoTournamentItemDataModel.startEpoch",
      "BingoTournamentWinnerItemDataModel.dateWon",
      "BingoWinnerItemDataModel.dateWon",
      "BoosterDataModel.expires",
      "BroadcastsDataModel.endEpoch",
      "BroadcastsDataModel.startEpoch",
      "FeaturedDataModel.endEpoch",
      "FeaturedDataModel.startEpoch",
      "FeaturedSlotMachineDataModel.endEpoch",
      "FeaturedSlotMachineDataModel.startEpoch",
      "FriendDataModel.created",
      "GenericHistoryDataModel.created",
      "GenericWinnerDataModel.dateWon",
      "IAPBoosterDataModel.expires",
      "IAPVIPDataModel.endEpoch",
      "IAPVIPDataModel.startEpoch",
      "InboxDataModel.claimedDate",
      "InboxDataModel.created",
      "PastTournamentDataModel.created",
      "PlayerVIPDataModel.endEpoch",
      "PlayerVIPDataModel.startEpoch",
      "PromoCodeDataModel.claimedDate",
      "ReceivedGiftDataModel.dateReceived",
      "SweepstakesDataModel.subEndDate",
      "SweepstakesDataModel.subStartDate",
      "SweepstakesWinnerDataModel.dateWon",
      "TournamentWinnerDataModel.dateWon"}},
    {"a time: milliseconds until the free coins are due, or their speed-up offered",
     {"PlayerDataModel.freeCoinsLobbySpeedUpShowIn", "PlayerDataModel.freeCoinsLobbyTimeRemaining",
      "PlayerRecordModel.freeCoinsLobbySpeedUpShowIn", "PlayerRecordModel.freeCoinsLobbyTimeRemaining"}},
    {"an id: the key of the player's avatar, never shown or counted",
     {"PlayerDataModel.avatar", "PlayerRecordModel.avatar"}},
    {"a version, compared only for equality",
     {"BingoProgressTournamentDataModel.tournamentVersion", "BingoTournamentHistoryItemDataModel.tournamentVersion",
      "PastTournamentDataModel.tournamentVersion", "SlotsStripDataHolder.version"}},
};

bool PlainByRight(const std::string& member) {
    return std::ranges::any_of(plainByRight, [&](const auto& group) { return group.second.contains(member); });
}

// The keys of every member whose type is a plain number, or a list, map or optional of them, through nested models.
class PlainFigures {
public:
    template <class Model>
    void Visit(const std::string& path) {
        // A model that holds itself, or one met before on another path, says nothing new.
        if (!m_seen.insert(typeid(Model)).second) return;
        Model model{};
        Visitor visitor{*this, TypeName<Model>()};
        model.VisitFields(visitor);
        (void)path;
    }

    std::vector<std::string> found;

private:
    struct Visitor {
        PlainFigures& figures;
        std::string model;

        void operator()(const model_detail::Keys& keys, auto&... fields) {
            auto key = keys.begin();
            (figures.Check(model + "." + *key++, fields), ...);
        }
    };

    template <class T>
    struct Inner {
        using Type = T;
    };
    template <class T>
    struct Inner<std::optional<T>> : Inner<T> {};
    template <class T>
    struct Inner<std::shared_ptr<T>> : Inner<T> {};
    template <class T>
    struct Inner<std::vector<T>> : Inner<T> {};
    template <class Key, class T>
    struct Inner<std::map<Key, T>> : Inner<T> {};

    template <class Field>
    void Check(const std::string& path, Field&) {
        using Type = typename Inner<Field>::Type;
        if constexpr (std::is_arithmetic_v<Type> && !std::is_same_v<Type, bool>) {
            if (!PlainByRight(path)) found.push_back(path);
        } else if constexpr (model_detail::Model<Type>) {
            Visit<Type>(path);
        }
    }

    std::set<std::type_index> m_seen;
};

template <class... Models>
struct ModelList {};

// Every model that a reply is read into.
using ReplyModels = ModelList<
    // The login and the player's own record.
    CasinoServer::LoginResponseModel, CasinoServer::BatchLoginResponseModel, CasinoServer::PlayerRecordModel,
    PlayerDataModel, BatchActiveResponseModel, BatchPlayerHistoryResponseModel, BatchRecentWinnerResponseModel,
    BatchBadgeResponseModel,
    // Slots.
    SpinResponseModel, SpinDataModel, InvalidBetAmountErrorResponseModel, PiggyBankClaimResponseModel,
    SlotsDataManager::SlotsResponseModel, SlotsDataManager::SlotsUnlockResponseModel, SlotsStripDataHolder,
    SlotsUnlockedDataModel, PayoutTable,
    // Rewards, level-ups and prizes.
    LevelUpRewardDataModel, LevelUpRewardBoosterDataModel, MysteryGiftDataModel, VirtualRewardDataModel,
    BriefcasePurchaseResponseModel, VIPRewardDataModel, EntriesSubmittedDataModel, LobbyCoinsDoubleResponseModel,
    DailyBonusResponseModel, FreeCoinsResponseModel, LobbyCoinsSpeedUpResponseModel, ShopCoinsResponseModel,
    InstantWinPrizeDataModel, MinigameInstantWinDataModel, JackpotInstantWinDataModel, PrizeDataModel,
    GenericHistoryDataModel, GenericWinnerDataModel, SweepstakesDataModel, SweepstakesWinnerDataModel,
    // Collections, furniture and friends.
    CollectiblesResponseModel, CollectiblesSubmitResponseModel, ShowtimeCardPurchaseResponseDataModel,
    FurnitureCountResponseModel, FurnitureHistoryResponseModel, FurnitureSubmitResponseModel, AllFriendsResponseModel,
    FriendResponseModel, FriendDataModel,
    // The inbox, broadcasts and news.
    InboxResponseModel, ReceivedGiftsResponseModel, GiftClaimResponseModel, BatchGiftClaimResponseModel,
    CashPrizeConvertDataModel, BroadcastsDataModel, BroadcastProgressDataModel, FeaturedDataModel,
    NewsFeedItems::PromoCodesResponseModel, MainMenuOverlay::BannerResponseModel,
    // Bingo.
    BingoDataModel, BingoDetailsDataModel, BingoHotSquareDataModel, BingoProgressDataModel, BingoCallBingoDataModel,
    BingoNextRoundDataModel, BingoProgressTournamentDataModel, BingoProgressWinnerDataModel,
    BingoProgressMoneyBallDataModel, BingoResponseModel, BingoTournamentResponseModel,
    BingoTournamentRankingResponseModel, BingoHistoryResponseModel, BingoTournamentHistoryResponseModel,
    BingoWinnerResponseModel, BingoTournamentWinnerResponseModel,
    // Tournaments.
    ActiveTournamentsResponseModel, TournamentRankingResponseModel, PastTournamentsResponseModel,
    TournamentWinnersResponseModel, TournamentDetailsReponseModel, BuyInResponseModel, PastTournamentDataModel,
    TournamentRankingDataModel, TournamentPlayerData, TournamentHUD::TournamentData,
    // The store.
    IAPResponseModel, IAPValuesDataModel, IAPValidationResponseModel, AvatarManager::AvatarResponseModel>;

template <class... Models>
std::vector<std::string> PlainFiguresOf(ModelList<Models...>) {
    PlainFigures figures;
    (figures.Visit<Models>(TypeName<Models>()), ...);
    return figures.found;
}

/// Fails, naming each member found, unless none was.
void ExpectNone(const std::vector<std::string>& found, const std::string& what) {
    std::string list;
    for (const std::string& member : found)
        list += "\n  " + member;
    EXPECT_TRUE(found.empty()) << found.size() << " " << what << ":" << list;
}

// Every figure that a reply gives the player is read by a type that knows when the reply spoilt it, so that none can
// reach a screen as 0, below zero or garbage: a plain number keeps its default where the reply gave one it cannot read.
TEST(ReplyFigures, NoFigureOfAReplyIsAPlainNumber) {
    ExpectNone(PlainFiguresOf(ReplyModels{}), "figures of replies are plain numbers");
}

// A model of a reply to come, whose members are named like members let through on other models.
struct NewReplyModel {
    int64_t created = 0;
    int version = 0;
    JSON_FIELDS(created, version)
};

TEST(ReplyFigures, AMemberIsLetThroughOnlyOnTheModelThatNamesIt) {
    EXPECT_EQ(PlainFiguresOf(ModelList<NewReplyModel>{}),
              (std::vector<std::string>{"NewReplyModel.created", "NewReplyModel.version"}));
}

// A reply that gives null for every figure of a model, at any depth: one item in each list and one entry in each map,
// so that the figures inside them are reached too.
class NullFigures {
public:
    template <class T>
    std::optional<Json> Reply() {
        using namespace model_detail;
        if constexpr (IsFigure<T>) {
            return Json(nullptr);
        } else if constexpr (Enumeration<T>) {
            return std::nullopt;
        } else if constexpr (Nullable<T>) {
            return Reply<std::remove_cvref_t<decltype(*std::declval<T>())>>();
        } else if constexpr (List<T>) {
            const std::optional<Json> item = Reply<typename T::value_type>();
            return item ? std::optional(Json::array({*item})) : std::nullopt;
        } else if constexpr (Map<T>) {
            const std::optional<Json> item = Reply<typename T::mapped_type>();
            if (!item) return std::nullopt;
            Json object = Json::object();
            object[KeyOf<typename T::key_type>()] = *item;
            return object;
        } else if constexpr (Model<T>) {
            // A model that holds itself is given once on each path.
            if (m_open.contains(typeid(T))) return std::nullopt;
            m_open.insert(typeid(T));
            Json object = Json::object();
            T model{};
            auto visitor = [&](const Keys& keys, auto&... fields) {
                auto key = keys.begin();
                (
                    [&](const std::string& name, auto& field) {
                        if (const auto member = Reply<std::remove_cvref_t<decltype(field)>>()) object[name] = *member;
                    }(*key++, fields),
                    ...);
            };
            model.VisitFields(visitor);
            m_open.erase(typeid(T));
            return object.empty() ? std::nullopt : std::optional(object);
        } else {
            return std::nullopt;
        }
    }

    // Where a figure that was sent as null reads as none: the path of each figure that is not spoilt, of each that
    // its model declares optional and that null left with a value, and of each list or map whose null figures were
    // dropped.
    template <class T>
    void Check(const T& value, const std::string& path) {
        using namespace model_detail;
        if constexpr (IsFigure<T>) {
            if (!value.Spoilt()) wrong.push_back(path);
        } else if constexpr (Enumeration<T>) {
        } else if constexpr (Nullable<T>) {
            using Content = std::remove_cvref_t<decltype(*value)>;
            if constexpr (IsFigure<Content>) {
                if (value) wrong.push_back(path + " (optional)");
            } else if (value) {
                // Empty, it was refused whole, which is the safe side.
                Check(*value, path);
            }
        } else if constexpr (List<T>) {
            if (value.empty() && Reply<typename T::value_type>()) wrong.push_back(path + "[]");
            for (const auto& item : value)
                Check(item, path + "[]");
        } else if constexpr (Map<T>) {
            if (value.empty() && Reply<typename T::mapped_type>()) wrong.push_back(path + "{}");
            for (const auto& [key, item] : value)
                Check(item, path + "{}");
        } else if constexpr (Model<T>) {
            if (m_open.contains(typeid(T))) return;
            m_open.insert(typeid(T));
            auto visitor = [&](const Keys& keys, const auto&... fields) {
                auto key = keys.begin();
                ([&](const std::string& name, const auto& field) { Check(field, path + "." + name); }(*key++, fields),
                 ...);
            };
            const_cast<T&>(value).VisitFields(visitor); // The visitor only reads.
            m_open.erase(typeid(T));
        }
    }

    std::vector<std::string> wrong;

private:
    template <class T>
    static constexpr bool IsFigure = requires(const T& figure) {
        T::Unreadable();
        figure.Spoilt();
    };

    template <class Key>
    static std::string KeyOf() {
        if constexpr (Enumeration<Key>)
            return EnumMembers<Key>().front().name;
        else if constexpr (std::is_integral_v<Key>)
            return "1";
        else
            return "key";
    }

    std::set<std::type_index> m_open;
};

template <class... Models>
std::vector<std::string> FiguresThatNullLeavesReadable(ModelList<Models...>) {
    NullFigures figures;
    (
        [&]<class Model>(std::type_identity<Model>) {
            Model model{};
            // A model refused whole shows none of its figures.
            if (ReadJson(figures.Reply<Model>().value_or(Json::object()), model))
                figures.Check(model, TypeName<Model>());
        }(std::type_identity<Models>{}),
        ...);
    return figures.wrong;
}

// A figure that a reply gives as null is no figure that the reply gave, and read as left out it would stand at its
// default 0 on a screen, unlock or price something, or divide: it is spoilt, unless its model declares it optional
// (none of the replies' models does: a null in them means none only for a record or a list).
// The login logs the records that it refuses, which needs the platform.
using ReplyFiguresRead = AppTest;

TEST_F(ReplyFiguresRead, AFigureGivenAsNullIsSpoilt) {
    ExpectNone(FiguresThatNullLeavesReadable(ReplyModels{}), "figures given as null read as none");
}

} // namespace
