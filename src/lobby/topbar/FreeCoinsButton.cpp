/*
 * Runs the countdown on the bonus button and picks what a tap does. UpdateFreeCoins loads the
 * waits and starts a tick each second; every tick goes through CheckTime, which sets the status
 * that OnTap later reads.
 */
#include "lobby/topbar/FreeCoinsButton.h"

#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "shell/audio/AudioManager.h"

void FreeCoinsButton::OnCreate() {
    Button(GetNode()).OnClick(Guard(&FreeCoinsButton::OnTap));
}

void FreeCoinsButton::UpdateFreeCoins() {
    const auto player = PlayerDataManager::Instance();
    m_spanSpeedUp = TimeSpan::FromMilliseconds(player->FreeCoinLobbySpeedUpTimeRemaining());
    GetNode().Set("tierIndex", player->GetTierIndex());
    GetNode().Set("tierIcon", player->GetTierIcon());
    GetNode().Set("tierClaimButton", player->GetTierClaimButton());
    CheckTime();
    // Drops the earlier tick, or each update would add another and m_spanSpeedUp would shrink too
    // fast.
    CancelInvoke();
    InvokeRepeating("DecreaseTime", 1, 1, [this] { DecreaseTime(); });
}

void FreeCoinsButton::DecreaseTime() {
    m_spanSpeedUp = m_spanSpeedUp - TimeSpan::FromSeconds(1);
    CheckTime();
}

void FreeCoinsButton::CheckTime() {
    // This wait is read anew from the player's record, while m_spanSpeedUp is counted down here.
    // With 61.2 seconds left the label reads 01:02.
    const auto left = TimeSpan::FromMilliseconds(PlayerDataManager::Instance()->FreeCoinLobbyTimeRemaining());
    // Rounded up, so that a wait never reads 00:00.
    m_span = TimeSpan::FromSeconds(std::ceil(left.TotalSeconds()));
    // An elapsed wait wins over both others; in the timer state a tap only makes its sound.
    currentStatus = m_span <= TimeSpan() ? Status::claim : m_spanSpeedUp > TimeSpan() ? Status::timer : Status::speed;
    GetNode().Set("currentStatus", EnumName(currentStatus));
    UpdateText();
}

void FreeCoinsButton::UpdateText() {
    const std::string minutes = ToText(m_span.Minutes(), "00");
    const std::string seconds = ToText(m_span.Seconds(), "00");
    m_timerTextNormal.SetText(Format("{0}:{1}", minutes, seconds));
    m_timerTextSpeedUp.SetText(Format("<size=30>SPEED UP?</size>\n{0}:{1}", minutes, seconds));
}

void FreeCoinsButton::OnTap() {
    AudioManager::PlayDefaultTapSound();
    if (currentStatus == Status::claim)
        OnTapClaimBonus();
    else if (currentStatus == Status::speed)
        OnTapSpeedUp();
}
