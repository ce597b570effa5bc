/*
 * Shows a prize on digit reels, plays the reveal and then closes, apart from the mini-game's
 * reveal, which stays open. The `Open` methods choose the icon and the kind and meet in `Init`,
 * which resets the state of an earlier reveal and starts the animation. From there the end of each
 * animation drives it: `OnAnimationEnded` moves the mini-game on a step or starts the short wait
 * before closing. Callbacks gather in one list, so those of a replaced reveal still run.
 */
#include "prizes/cash/CashPrizeRevealOverlay.h"

#include "core/Format.h"
#include "shell/assets/SpriteStorage.h"

namespace {

constexpr int cashReels = 3;
/// A count gives up its last reel to the prize's icon.
constexpr int countReels = 2;
constexpr int blankDigit = -1;
constexpr float secondsBeforeClosing = 0.25f;

const char* UnitLabel(const Cur10DataModel& pass) {
    // A length of 0, or one that cannot be read, takes the singular here, unlike in
    // `GetDayOrHoursLabelString`.
    const bool isSingular = pass.GetDayOrHours().value_or(0) < 2;
    if (pass.IsDayOrHours()) return isSingular ? "D\nA\nY" : "D\nA\nY\nS";
    return isSingular ? "H\nO\nU\nR" : "H\nO\nU\nR\nS";
}

} // namespace

void CashPrizeRevealOverlay::OnCreate() {
    m_animator.OnEvent("OnAnimationEnded", Guard(&CashPrizeRevealOverlay::OnAnimationEnded));
}

void CashPrizeRevealOverlay::OpenJackpotReveal(Amount<int> p_value, Action p_onComplete) {
    Init(RevealType::Jackpot, p_value.Number(), std::move(p_onComplete));
}

void CashPrizeRevealOverlay::OpenMinigameReveal(Amount<int> p_value) {
    Init(RevealType::Minigame, p_value.Number(), {});
}

void CashPrizeRevealOverlay::OpenBingoMoneyballReveal(float /*p_value*/, Action p_onComplete) {
    Init(RevealType::Moneyball, 0, std::move(p_onComplete));
}

void CashPrizeRevealOverlay::OpenJackpotVIPReveal(const Cur10DataModel& cur10, Action p_onComplete) {
    InitVIP(RevealType::JackpotVIP, cur10, std::move(p_onComplete));
}

void CashPrizeRevealOverlay::OpenBingoVIPMoneyballReveal(const Cur10DataModel& cur10, Action p_onComplete) {
    InitVIP(RevealType::VIPMoneyball, cur10, std::move(p_onComplete));
}

void CashPrizeRevealOverlay::OpenJackpotGoldenTicketReveal(int value, Action p_onComplete) {
    prizeIcon.SetSprite(SpriteStorage::Instance()->GetCurrencySprite("cur10_BINGO_P_CARD"));
    Init(RevealType::JackpotGoldenTicket, value, std::move(p_onComplete));
}

void CashPrizeRevealOverlay::InitVIP(RevealType type, const Cur10DataModel& cur10, Action onComplete) {
    prizeIcon.SetSprite(SpriteStorage::Instance()->GetCurrencySprite("cur10_VIP", cur10.GetMetalInt()));
    m_vipDays.SetText(UnitLabel(cur10));
    Init(type, cur10.GetDayOrHours(), std::move(onComplete));
}

void CashPrizeRevealOverlay::Init(RevealType type, std::optional<int> amount, Action onComplete) {
    // The wait of an earlier reveal would otherwise close this one after a fraction of a second.
    m_ending.Stop();
    m_revealType = type;
    m_minigameStep = 0;
    // Added to the list, not put in its place, so that a replaced reveal's caller still hears
    // back.
    m_onComplete.push_back(std::move(onComplete));

    // A mini-game reveal shown earlier may have turned it off.
    m_scrim.SetActive(true);
    GetNode().Set("kind", EnumName(type));
    ShowOnReels(amount, type == RevealType::Jackpot || type == RevealType::Minigame ? cashReels : countReels);
    Open();
    m_animator.Play("Reveal");
}

// An empty amount compares as less than 0, so it fails the same test as a negative one.
void CashPrizeRevealOverlay::ShowOnReels(std::optional<int> amount, int reelCount) {
    const std::string digits = amount ? ToText(*amount) : "";
    // The digits stand to the right: 45 on three reels leaves 1 blank, then 4 and 5. On two reels
    // 250 gives -1, so it does not fit and goes to `plainAmount`.
    const int blanks = reelCount - static_cast<int>(digits.size());
    // Of a figure that cannot be read, or below nothing, neither reels nor text.
    const bool readable = amount >= 0;
    const bool fits = readable && blanks >= 0;
    plainAmount.SetActive(readable && !fits);
    plainAmount.SetText(readable ? Grouped(*amount) : "");
    // Goes over all the reels, not just `reelCount`, so that one lit by an earlier reveal is
    // turned off.
    for (int reel = 0; reel < std::ssize(m_reelAssets); ++reel) {
        const bool isUsed = fits && reel < reelCount;
        m_reelAssets[reel].SetActive(isUsed);
        m_reelAssets[reel].Set("digit", isUsed && reel >= blanks ? digits[reel - blanks] - '0' : blankDigit);
    }
}

void CashPrizeRevealOverlay::OnAnimationEnded() {
    // An animation that ends during the closing must not start another wait.
    if (IsClosing()) return;
    if (m_revealType == RevealType::Minigame) return EndMinigameStep();
    if (m_revealType == RevealType::Moneyball || m_revealType == RevealType::VIPMoneyball)
        m_animator.Play("Moneyball_ReelShrink");
    m_ending = StartRoutine(CloseSoon());
}

// The end of "Reveal" is step 0 and starts "Shrink", whose end is step 1 and frees the screen
// behind. Nothing here closes the overlay.
void CashPrizeRevealOverlay::EndMinigameStep() {
    if (m_minigameStep == 0) m_animator.Play("Shrink");
    if (m_minigameStep == 1) m_scrim.SetActive(false);
    ++m_minigameStep;
    CallBack(); // Those of a reveal that this one replaced.
}

Routine CashPrizeRevealOverlay::CloseSoon() {
    co_await Seconds(secondsBeforeClosing);
    Close();
}

void CashPrizeRevealOverlay::Close() {
    // Closed before the callbacks run, so that one of them may open the next reveal without this
    // call closing it.
    BaseGameBundleOverlay::Close();
    CallBack();
}

void CashPrizeRevealOverlay::CallBack() {
    // The list is emptied first: a callback that opens a new reveal adds to a fresh list, not to
    // the one being walked, and no callback runs twice.
    for (const Action& callback : std::exchange(m_onComplete, {}))
        Call(callback);
}
