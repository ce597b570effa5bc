#pragma once

#include "core/Json.h"
#include "core/TimeSpan.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace AWSResponseModels {
struct BaseInstantWinDataModel;
}

/// The lobby's timed bonus. A video doubles it, and another shortens the wait for the next.
class FreeCoinsButton : public Component {
public:
    /// Takes both waits from the player's record and restarts the countdown.
    void UpdateFreeCoins();
    void OnTap();

private:
    using Reward = AWSResponseModels::BaseInstantWinDataModel;
    enum class Status { claim, timer, speed };

    void OnCreate() override;
    void DecreaseTime();
    void CheckTime();
    void UpdateText();

    void OnTapClaimBonus();
    void OnClaimReply(const Json& reply);
    void OfferDouble(const Reward& coinsData);
    void OnTapDouble(const Reward& coinsData);
    void OnDoubleReply(Reward coinsData, const Json& reply);
    void FlyCoins();
    /// Shows coins that the reply has already credited.
    void GiveCoins(const Reward& coinsData, bool doubled);

    void OnTapSpeedUp();
    void OnSpeedUpReply(const Json& reply);

    Label m_timerTextNormal{this, "m_timerTextNormal"};
    Label m_timerTextSpeedUp{this, "m_timerTextSpeedUp"};

    Status currentStatus = Status::claim;
    /// Until the bonus can be claimed.
    TimeSpan m_span;
    /// Until the shorter wait is offered.
    TimeSpan m_spanSpeedUp;
};
