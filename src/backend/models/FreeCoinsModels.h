#pragma once

#include "backend/models/RewardModels.h"

namespace AWSResponseModels {

/// A multiplier that comes as text, such as "x3" or "3x", or as a number. Its factor is read as a count once the "x" is
/// taken from either end; one that is no whole number above zero is spoilt. It is written back as it came.
class MultiplierText {
public:
    /// What a reply gives in place of a multiplier that cannot be read.
    static MultiplierText Unreadable() {
        MultiplierText multiplier;
        multiplier.m_wire = "unreadable";
        multiplier.m_factor = Count<int>::Unreadable();
        return multiplier;
    }

    /// The factor: none when the reply left it out or spoilt it.
    std::optional<int> Factor() const;
    bool Given() const { return m_factor.Given(); }
    bool Spoilt() const { return m_factor.Spoilt(); }

    bool ReadJson(const Json& json);
    Json WriteJson() const { return m_wire; }

private:
    Json m_wire = "";
    Count<int> m_factor;
};

inline std::optional<int> MultiplierText::Factor() const {
    const std::optional<int> factor = m_factor.Known();
    return factor && *factor > 0 ? factor : std::nullopt;
}

inline bool MultiplierText::ReadJson(const Json& json) {
    m_wire = json;
    m_factor = {};
    if (json.is_null()) return true;
    const Json figure = json.is_string() ? Json(Text::Trim(json.get<std::string>(), "x")) : json;
    m_factor.ReadJson(figure);
    // A streak has no day 0.
    if (m_factor.Number() == 0) m_factor = Count<int>::Unreadable();
    return true;
}

struct DailyBonusRewardDataModel : BaseInstantWinDataModel {
    std::vector<Amount<int64_t>> prizeList;
    /// The day of the streak, which multiplies the prize.
    MultiplierText multiplier;
    MultiplierText entriesMultiplier;
    Amount<int64_t> cur3;
    JSON_FIELDS_AFTER(BaseInstantWinDataModel, prizeList, multiplier, entriesMultiplier, cur3)
};

struct DailyBonusDataModel : BaseResponseModel {
    std::optional<DailyBonusRewardDataModel> rewardData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardData)
};

struct DailyBonusResponseModel : BaseResponseModel {
    std::optional<DailyBonusDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

/// Times are in milliseconds.
struct FreeCoinsInstantWinDataModel : BaseInstantWinDataModel {
    Count<int64_t> freeCoinsLobbyTimeRemaining;
    Count<int64_t> freeCoinsLobbySpeedUpShowIn;
    JSON_FIELDS_AFTER(BaseInstantWinDataModel, freeCoinsLobbyTimeRemaining, freeCoinsLobbySpeedUpShowIn)
};

struct FreeCoinsDataModel : BaseResponseModel {
    std::optional<FreeCoinsInstantWinDataModel> rewardData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardData)
};

struct FreeCoinsResponseModel : BaseResponseModel {
    std::optional<FreeCoinsDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct LobbyCoinsSpeedUpResponseModel : BaseResponseModel {
    struct LobbyCoinsSpeedUpDataModel {
        Count<int64_t> freeCoinsLobbyTimeRemaining;
        JSON_FIELDS(freeCoinsLobbyTimeRemaining)
    };

    std::optional<LobbyCoinsSpeedUpDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct ShopCoinsResponseModel : BaseResponseModel {
    struct ShopCoinsDataModel : BaseInstantWinDataModel {};

    std::optional<ShopCoinsDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
