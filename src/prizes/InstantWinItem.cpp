/*
 * Shows one featured slot machine as a card and handles taps on it. Init stores the machine's data
 * and fills in the art, prize, lock state and countdown; OnJoin later works from the stored data.
 * Both ask IsLocked, which compares the player's level with the level that the machine's tier
 * needs.
 */
#include "prizes/InstantWinItem.h"

#include "core/Format.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "shell/support/Tarvel.h"

namespace {

struct Tier {
    const char* name;
    int unlockLevel;
};

// The position is the tier number, and JackpotSymbol lists its sprites in the same order, so a new
// tier needs an entry in both.
constexpr Tier tiers[] = {{"standard", 0}, {"highLimit", 20}, {"highRoller", 50}};
constexpr int highestTier = std::size(tiers) - 1;

Sprite JackpotSymbol(int tier) {
    const auto art = SpriteStorage::Instance();
    return std::array{art->m_minorJackpotSprite, art->m_majorJackpotSprite, art->m_megaJackpotSprite}[tier];
}

} // namespace

void InstantWinItem::Init(const SlotsDataManager::FeaturedSlotMachineDataModel& machine, bool fromWhatsHot) {
    data = machine;
    m_fromWhatsHot = fromWhatsHot;
    // The catalogue keeps no featured machine whose tier cannot be read.
    const int artTier = std::clamp(machine.tier.Number().value_or(0), 0, highestTier);
    // The clamped number keeps the table lookups in range: a tier of 5 is drawn as 2.
    GetNode().Set("tier", artTier);
    icon.SetSprite(Theme::FromString(machine.theme).ToThemeSprite());
    symbol.SetSprite(JackpotSymbol(artTier));
    // The catalogue keeps no featured machine whose cash prize cannot be read.
    const int cash = machine.maxCashAmount.Number().value();
    instantCashGroup.SetActive(cash > 0);
    instantCashText.SetText(Format("${0}", Grouped(cash)));
    prizeText.SetText(Format("Win up to ${0}\ninstantly on any spin!", cash));

    // IsLocked reads the stored data, so the assignment at the top of Init has to come before this
    // call.
    const bool isLocked = IsLocked();
    joinText.SetText("PLAY NOW!");
    joinText.SetActive(!isLocked);
    // The unlock notice and the play caption exclude each other.
    tierStateGroup.SetActive(isLocked);
    tierIcon.SetSprite(PlayerDataManager::Instance()->GetTierIcon(tiers[artTier].name));
    tierText.SetText(Format("UNLOCKS AT\nLEVEL {0}", tiers[artTier].unlockLevel));
    SetDisabledImagesAndTexts(isLocked);
    countdown.Start(machine.endEpoch);
}

bool InstantWinItem::IsLocked() const {
    if (!data || RemoteSettings::UnlockAllFeaturedSlotTiers()) return false;
    // A tier that cannot be read opens nothing.
    const std::optional<int> tier = data->tier.Number();
    if (!tier) return true;
    if (*tier > highestTier) return false;
    // Reaching the level is enough: tier 1 is locked at level 19 and open at level 20.
    return PlayerDataManager::Instance()->Level() < tiers[*tier].unlockLevel;
}

void InstantWinItem::SetDisabledImagesAndTexts(bool disabled) {
    for (const Node& part : toDisable)
        part.SetShade(disabled ? Color::Grey() : Color::White());
    GetNode().Set("locked", disabled);
}

std::string InstantWinItem::EndsInString(TimeSpan left) {
    // With 2 days and 5 hours left this gives "2 Days", and with 1 day and 3 hours "1 Day". From
    // exactly 24 hours down the clock text takes over, and at zero or below the result is "N/A".
    if (left.TotalDays() > 1) return Format("{0} {1}", left.Days(), left.Days() > 1 ? "Days" : "Day");
    return left > TimeSpan() ? CardCountdown::ClockText(left) : "N/A";
}

void InstantWinItem::OnJoin() {
    // The catalogue keeps no featured machine whose tier cannot be read, and one would open nothing.
    const std::optional<int> tier = data ? data->tier.Number() : std::nullopt;
    if (!tier) return;
    if (IsLocked()) {
        // A tap on a locked card opens no machine. It only logs and records a campaign named after
        // the tier, such as "instantwin_1".
        const std::string campaignId = Format("instantwin_{0}", *tier);
        Tarvel::Log(Format("InstantWinItem||OnClick campaignID: {0}", campaignId), "INFO", "NONE", false);
        return EventManager::Instance()->Record_Player_OpenInAppMessage(campaignId);
    }
    const Theme theme = Theme::FromString(data->theme);
    if (theme == Theme::None) return;
    AudioManager::PlayDefaultTapSound();
    TopBarHUD::HasNavigatedFromWhatsHot = m_fromWhatsHot;
    // The tier number also serves as the bet category, and it is set before the lobby is asked to
    // open the machine.
    Profile::SetBetCategory(*tier);
    MainLobbyOverlay::Instance()->OnMachineButton(theme.Chapter(), true, false);
}

void InstantWinItem::OnInfo() {
    AudioManager::PlayDefaultTapSound();
    flip.Start();
}
