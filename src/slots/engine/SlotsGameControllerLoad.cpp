/*
 * Opens a machine, from the request for its data to the moment the player can spin. `Init` clears
 * the previous machine and sends the request; `OnMachineData` checks the whole reply before any of
 * it is kept, and `FinishInit` then hands it to the bet tables, the HUD, the stage, the reels and
 * the machine's special mechanic. Free spins left from an earlier visit are taken up last, and
 * start by themselves after a short delay. A theme without a record or a reply that fails the
 * checks ends in the failure popup instead.
 */
#include "slots/engine/SlotsGameController.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "platform/Device.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/rules/JackpotPrize.h"
#include "slots/view/cells/SlotsCellAnimation.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/effects/SlotsMessageOverlay.h"
#include "slots/view/effects/WheelAnimations.h"
#include "slots/view/effects/WildConverterEffects.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/lines/LineCountButton.h"
#include "slots/view/lines/SlotsLineController.h"
#include "slots/view/stage/SlotsBGAdjuster.h"
#include "slots/view/stage/SlotsBoxAdjuster.h"
#include "slots/view/stage/WheelAdjuster.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentModels.h"

namespace {

constexpr float voiceDelay = 1;
constexpr float resumeDelay = 2;

// A tournament fixes the category whatever the profile has stored, so the request and the check of
// its reply agree.
int BetCategory() {
    return SlotsSession::InTournament() ? SlotsConstants::tournamentCategory : Profile::GetBetCategory();
}

void ReportLoadFailure() {
    NoInternetOverlay::Instance()->Open("SLOT LOADING FAILED");
}

// A machine needs paylines and bets for the category in use. Free spins left over bring a category
// of their own, which must be readable and on offer too, because `ResumeFreeSpins` dereferences it
// without a test.
bool IsPlayable(const SlotsStripDataHolder& machine) {
    const bool inTournament = SlotsSession::InTournament();
    const auto& freeSpins = machine.playerFreeSpinData;
    return !machine.Paylines().empty() && machine.OffersCategory(BetCategory(), inTournament) &&
           (!freeSpins ||
            (freeSpins->category.Number() && machine.OffersCategory(*freeSpins->category.Number(), inTournament)));
}

} // namespace

void SlotsGameController::PrepareMachine(const Node& parent) {
    SlotsHUD::Prepare();
    Prepare(parent);
    // The count is the animated cells of one reel times the five reels; where the first animated
    // cell lies depends on the machine's type. A theme without a record prepares no cells, and
    // `Init` reports the failure later.
    if (const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(Profile::CurrentTheme))
        SlotsCellAnimation::Prepare(SlotsConstants::reelCount *
                                    (SlotsWheel::animatedCellCount - SlotsWheel::FirstAnimatedCell(record->type)));
}

Wait SlotsGameController::MachinePrepared(const Node& parent) {
    // `parent` is captured by value because the condition is checked long after this call has
    // returned.
    return Until(
        [parent] { return !SlotsHUD::IsPreparing() && !IsPreparing(parent) && !SlotsCellAnimation::IsPreparing(); });
}

void SlotsGameController::Init(std::shared_ptr<ActiveTournamentDataModel> tournamentDetails) {
    SetActive(true);
    // Comes before anything is set for the new machine, and before `m_visit` is captured for the
    // request, since it changes that number.
    Reset();
    // Details are kept only in a tournament, so later code can take a non-null pointer to mean
    // that one is being played.
    m_tournamentDetails = SlotsSession::InTournament() ? std::move(tournamentDetails) : nullptr;
    cumulativeProgress = 0;
    cumulativeReward = 0;
    jackpotShowType.clear();
    jackpotShowValue = -1;

    const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(Profile::CurrentTheme);
    if (!record) return ReportLoadFailure();
    m_themeType = record->type;

    std::string query = FormatPath("type={0}&theme={1}&playerid={2}&category={3}", Text::ToLower(EnumName(m_themeType)),
                                   Text::ToLower(Profile::CurrentTheme.Name()),
                                   PlayerDataManager::Instance()->PlayerId(), BetCategory());
    if (m_tournamentDetails) query += FormatPath("&tidvr={0}", m_tournamentDetails->tournamentId);
    // The visit number is copied into the callback. If it was 4 and the machine is closed
    // meanwhile, `Reset` makes it 5 and the late reply is ignored, even when another machine is
    // open by then.
    AWSController::Instance()->SignedGet("slots", query, Guard([this, visit = m_visit](const Json& reply) {
                                             if (visit == m_visit) OnMachineData(reply);
                                         }));
}

// Works on a local copy until every check has passed, so a refused reply leaves `m_dataHolder` as
// it was. Spent free spins are removed before `IsPlayable` runs, so that their category cannot
// keep the machine from opening.
void SlotsGameController::OnMachineData(const Json& reply) {
    auto machine = FromJson<SlotsStripDataHolder>(Member(reply, "data"));
    // Free spins whose count cannot be read are none to resume; the backend still holds them.
    if (machine.playerFreeSpinData && machine.playerFreeSpinData->count.Number().value_or(0) <= 0)
        machine.playerFreeSpinData.reset();
    const auto tournament = FromJson<std::optional<TournamentHUD::TournamentData>>(Member(reply, "tournamentData"));
    // In a tournament the reply must also carry the tournament's data; without it the panel could
    // not be filled.
    if (!AWSResponseModels::Succeeded(reply) || !IsPlayable(machine) || (m_tournamentDetails && !tournament))
        return ReportLoadFailure();

    m_dataHolder = std::move(machine);
    if (m_tournamentDetails && tournament) {
        SlotsSession::TournamentPanel()->Init(m_tournamentDetails, *tournament);
        if (const auto& progress = tournament->cumulativeProgress) {
            // A count that cannot be read is stored as no value, which `InitMechanic` tells apart
            // from 0.
            cumulativeProgress = progress->cumulativeCount.Number();
            cumulativeReward = progress->totalReward;
        }
    }
    FinishInit();
    // Closes only after the stage and reels are set up, so the player does not see them half
    // built.
    if (const auto loading = LoadingOverlay::Exist()) loading->Close();
}

// The order matters. The shared bet and payline tables are replaced first, since the HUD and the
// line controls are set up from them, and free spins come last, because resuming them turns off
// the input enabled here.
void SlotsGameController::FinishInit() {
    // The last machine's count must not show here; `ResumeFreeSpins` sets the new one if there is
    // any.
    m_freeSpinCounter = 0;
    ShowFreeSpinBanner();
    EventManager::Instance()->RecordGameEntered(Profile::CurrentTheme.Name());

    SlotsConstants::SLOTS_BET_VALUES = m_dataHolder.BetLadders();
    SlotsConstants::LinePatterns = m_dataHolder.Paylines();
    // Taken from the patterns themselves, so loops over `m_totalLines` cannot run past the table.
    m_totalLines = static_cast<int>(SlotsConstants::LinePatterns.size());
    Profile::SetLineCount(m_totalLines);

    const auto hud = SlotsHUD::Instance();
    hud->InitStartingBet();
    hud->InitBetCountBtn();
    hud->InitPaytable();
    hud->UpdateWinnings(0);

    InitStage();
    InitReels();
    InitMechanic();

    hud->ShowBonus(false);
    // Delayed by a second; `Reset` cancels it if the player leaves sooner.
    Invoke("PlayThemeVoice", voiceDelay, [this] { PlayThemeVoice(); });
    hud->EnableInput(true);
    hud->UpdateMessage("Press SPIN to play");
    Service<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
    hud->InitPiggyBankProgress(m_dataHolder.piggyBankFillPercentage.Number(), m_dataHolder.piggyBankCanOpen);
    if (m_dataHolder.playerFreeSpinData) ResumeFreeSpins(*m_dataHolder.playerFreeSpinData);
}

// Takes its sprites from the shared storage, so the machine's art must be loaded by now.
// `m_totalLines` must be set as well, for the line buttons and the line controller.
void SlotsGameController::InitStage() {
    const auto art = SpriteStorage::Instance();
    m_BG.SetSprite(art->m_slotsbBG);
    m_fullBG.SetSprite(art->m_slotsfullBG);
    m_cellBG.SetSprite(art->m_slotsfBG);
    m_minigameBG.SetSprite(art->m_slotsfBG);
    m_freeSpinAnimation.SetSprite(art->m_freeAnimSprite);
    m_bgAdjuster->Init();
    m_slotsBoxAdjuster->Init();

    // The plaque follows the theme's chapter: chapter 2 looks up "level2_line_button".
    const Sprite plaque = art->slotsAtlas.GetSprite(Format("level{0}_line_button", Profile::CurrentTheme.Chapter()));
    for (const auto& button : m_lineButtons) {
        button->UpdateSprite(plaque);
        button->UpdateLineCount(m_totalLines);
    }
    m_lineController->Init(m_totalLines);
}

void SlotsGameController::InitReels() {
    m_wheelAdjuster->InitWheel(m_themeType);
    for (const auto& reel : m_spinWheels)
        reel->Init(m_themeType);
    for (const auto& effects : m_wheelAnimations)
        effects->Init();

    if (!SlotsSession::InTutorial()) return;
    // The tutorial points at these two.
    jackpotShowType = JackpotPrize::cash;
    jackpotShowValue = 1;
    Profile::SetBetCategory(0);
    // Reels count from 0, so these are the fourth and the fifth, the last one. The symbols are
    // placed after the reels' own `Init`, which would otherwise have the final say over them.
    Reel(3)->ReelWheel()->OpeningMiddleCell()->SetSymbol(SlotSymbol::Minor, true, true);
    Reel(4)->ReelWheel()->OpeningMiddleCell()->SetSymbol(SlotSymbol::Bonus, true, true);
}

void SlotsGameController::InitMechanic() {
    switch (m_themeType) {
    case ThemeType::Cumulative: {
        const auto bar = CumulativeOverlay::Instance();
        bar->Open();
        bar->SetTargetProgress(m_dataHolder.cumulativeProgressTarget.Number());
        // No value compares unequal to 0, so a count that could not be read is passed on to the
        // bar, while a plain 0 is left to the bar's own start.
        if (cumulativeProgress != 0) bar->SetProgress(cumulativeProgress);
        // A reward that cannot be read shows as nothing, where the bar's own start would show 0.
        if (cumulativeReward.Number() != 0) bar->SetReward(cumulativeReward);
        break;
    }
    case ThemeType::WildConverter:
        m_wildConverterEffects->Init();
        m_wildConverterEffects->Close();
        // The converter shows the same message overlay as the two wild machines below, on top of
        // its own effects.
        [[fallthrough]];
    case ThemeType::ExpandedWild:
    case ThemeType::StickyWild: SlotsMessageOverlay::Instance()->Open(); break;
    default: break;
    }
}

// Takes up free spins won on an earlier visit. It restores their count, category and bet, then
// starts the run without the player pressing anything.
void SlotsGameController::ResumeFreeSpins(const FreeSpinData& freeSpins) {
    // Both readable, as the load has tested.
    m_freeSpinCounter = *freeSpins.count.Number();
    // Set now and not when the reels start, so the machine already counts as spinning during the
    // two seconds before the first spin.
    m_isSpinning = true;
    // The category goes first, as bets belong to a category's ladder and the HUD is given the bet
    // by its value.
    Profile::SetBetCategory(*freeSpins.category.Number());

    const auto hud = SlotsHUD::Instance();
    hud->UpdateFreeSpinLabel(m_freeSpinCounter);
    // A bet that cannot be read leaves the one chosen; the backend plays the spins at its own.
    if (const auto bet = freeSpins.betAmount.Number()) hud->SetBetByValue(*bet);
    hud->RefreshBetValuesAndCurrentBet();
    hud->EnableInput(false);
    // Leaves time to see the machine before it moves. `Reset` cancels the call, so closing within
    // the two seconds starts no spin.
    Invoke("CoroutineSpinWheel", resumeDelay, [this] { CoroutineSpinWheel(); });
}
