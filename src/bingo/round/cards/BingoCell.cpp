/*
 * Turns called numbers and presses into daubs. BindData wipes the cell for a round, so a prize has
 * to be bound after it, and SetIsDrawn then opens the cell to presses. A daub runs through
 * DaubCell, which marks the cell, posts an unclaimed prize and has the parent card look for lines.
 */
#include "bingo/round/cards/BingoCell.h"

#include "bingo/round/BingoHUD.h"
#include "bingo/round/cards/BingoCard.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"

void BingoCell::OnCreate() {
    Button(GetNode()).OnClick(Guard(&BingoCell::OnCellPressed));
}

void BingoCell::BindData(Weak<BingoCard> parent, const BingoModel& ball) {
    parentCard = parent;
    m_model = ball;
    m_valueText.SetText(std::to_string(ball.Value()));
    SetDaubed(false);
    m_isDrawn = false;
    m_hint.SetActive(false);
    m_prize.reset();
    m_prizeIcon.SetActive(false);
}

void BingoCell::BindFree() {
    m_type = B_ModelType::SPECIAL;
    m_model = {};
    m_free.SetActive(true);
}

void BingoCell::BindPrizeData(const BingoDetailsHotSquareDataModel& prize) {
    m_prize = prize;
    const std::string currency = prize.type == "VIP" ? "cur10_VIP" : prize.type;
    m_prizeIcon.SetSprite(SpriteStorage::Instance()->GetCurrencySprite(currency, static_cast<int>(prize.metal)));
    // A cur2 prize hides its icon while sweepstakes are not displayed, but the prize is kept and a
    // daub still posts it.
    m_prizeIcon.SetActive(prize.type != "cur2" || RemoteSettings::ShouldDisplaySweepstakes());
}

void BingoCell::OnCellPressed() {
    if (m_model.Type() != B_ModelType::SPECIAL && m_isDrawn) DaubCell(false);
}

void BingoCell::DaubCell(bool silent) {
    if (m_isDaubed) return;
    // Marked before CheckCard runs, since CountsForLine reads this flag and would miss the line
    // that this daub completes.
    SetDaubed(true);
    if (!silent) AudioManager::Instance()->PlaySound("bingoDaub");
    if (const auto hud = BingoHUD::Exist(); hud && m_prize && !m_prize->claimed) hud->PostBingoSquareReward(*m_prize);
    parentCard->CheckCard();
}

void BingoCell::DaubHintCell() {
    m_hint.SetActive(PlayerDataManager::Instance()->IsVIPOfMetalOrHigher(VIPType::SILVER));
}

void BingoCell::SetDaubed(bool daubed) {
    m_isDaubed = daubed;
    GetNode().Set("daubed", daubed);
}
