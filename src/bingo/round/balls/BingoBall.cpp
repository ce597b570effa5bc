/*
 * Dresses a view as a given ball and, unless silent, calls it. A moneyball shows prize art and
 * plays a single sound; a numbered ball shows its letter and number and plays both.
 */
#include "bingo/round/balls/BingoBall.h"

#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoController.h"
#include "core/Text.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr float numberDelay = 0.75f;

Sprite PrizeArt(B_ModelType type, const BingoController& round) {
    const auto sprites = SpriteStorage::Instance();
    if (type == B_ModelType::PRIZEBALL) return sprites->GetCurrencySprite(round.currentPrizeBallCurrency);
    if (type == B_ModelType::VIPBALL) return sprites->GetCurrencySprite("cur10_VIP", round.currentVipBallMetal);
    return sprites->m_prizeCashIcon;
}

void Announce(const BingoModel& ball) {
    const auto audio = AudioManager::Instance();
    if (ball.IsMoneyball()) return audio->PlaySound("result5");
    audio->PlaySound("bingo-" + Text::ToLower(ball.Letter()));
    // Held back so that it follows the letter: 17 plays "bingo-i" and then "17".
    audio->PlaySound(std::to_string(ball.Value()), false, numberDelay);
}

} // namespace

void BingoBall::BindData(const BingoModel& ball, bool silent) {
    const bool hasPrize = ball.IsMoneyball();
    m_valueImg.SetActive(hasPrize);
    m_moneyballEffects.SetActive(hasPrize);
    // A prize needs the view to sit beneath a `BingoController`, which knows the current currency
    // and VIP metal.
    if (hasPrize) m_valueImg.SetSprite(PrizeArt(ball.Type(), *GetNode().GetComponentInParent<BingoController>()));
    GetNode().Set("largePrize", ball.Type() == B_ModelType::VIPBALL);
    m_columnText.SetText(ball.Letter());
    m_valueText.SetText(hasPrize ? "" : std::to_string(ball.Value()));
    // The sprites must stand in the order of `B_ModelType`.
    m_ballImg.SetSprite(BingoDataManager::Instance()->bingoBalls.at(static_cast<size_t>(ball.Type())));
    if (!silent) Announce(ball);
}
