/*
 * Takes a briefcase from an order, or from contents already at hand, to a row of prizes and a
 * summary. Both OpenBriefcase overloads restart the screen and end in StartBriefcaseAnimation,
 * which pays first and lays out the prizes only if the wallet agrees. The box's animation then
 * calls ShowPrize, and the buttons move on from there. The callback rests in `onComplete` until
 * Close runs it.
 */
#include "meta/briefcases/GachaOverlay.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "meta/briefcases/BriefcaseRewards.h"
#include "meta/briefcases/GachaBox.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "store/IAPManager.h"

namespace {

// In the order of the metals, since IndexOf turns metal 1, 2 or 3 into position 0, 1 or 2.
constexpr std::array sortKeys{"briefcase-bronze", "briefcase-silver", "briefcase-gold"};
// One past the three single prizes, which makes it the end of the search in ShowPrize.
constexpr int summaryPanel = 4;
constexpr double secondsToName = 0.7;
constexpr double secondsToNextButton = 0.2;
const Payment::Pending pending{"Briefcase", "Your briefcase is pending, you'll receive its rewards at a later time."};

/// A membership without a metal gets bronze.
size_t IndexOf(int metal) {
    return std::clamp<int>(metal, 1, sortKeys.size()) - 1;
}

void ReportFailure(bool isGift) {
    if (const auto screen = GachaOverlay::Exist()) screen->Close();
    if (isGift)
        PromptOverlay::Instance()->Open(
            "Mystery Gift", "Something went wrong. You will receive your mystery gift rewards at a later time.");
    else
        PromptOverlay::Instance()->Open("Briefcase Purchase", "Something went wrong, please try again.");
}

} // namespace

GachaOverlay::GachaOverlay() = default;

void GachaOverlay::OpenBriefcase(int metal, bool isGift, Action _onComplete) {
    // The screen is opened and given its callback before the order is known, so that ReportFailure
    // can close it and the callback still runs.
    Restart(metal, std::move(_onComplete));
    const Order order = OrderFor(metal, isGift);
    if (order.id.empty()) return ReportFailure(isGift);
    // On the player, since the back key can close this screen while the backend charges.
    const auto player = PlayerDataManager::Instance();
    player->StartRoutine(
        AWSController::Instance()->SignedPostAsync(FormatPath("purchase/{0}/{1}", player->PlayerId(), order.id), "",
                                                   [order](const Json& reply) { OnPurchased(order, reply); }));
}

bool GachaOverlay::OpenBriefcase(int metal, const Contents& briefcaseData, Action _onComplete) {
    Restart(metal, std::move(_onComplete));
    return StartBriefcaseAnimation(metal, briefcaseData);
}

GachaOverlay::Order GachaOverlay::OrderFor(int metal, bool isGift) {
    if (isGift) return {metal, true, "mystery-gift"};
    for (const auto& product : IAPManager::Instance()->GetProductsFromCategory("briefcase")) {
        if (product.sortKey != sortKeys[IndexOf(metal)]) continue;
        // A briefcase whose price cannot be read, or is past what the wallet counts, is not sold.
        const std::optional<int> price = Amount<int>(product.Cost()).Number();
        // Leaving the loop here yields the order without an id below, which OpenBriefcase reports
        // as a failure before anything is sent.
        if (!price) break;
        return {metal, false, product.id, product.title, product.currency, *price};
    }
    return {metal, false};
}

void GachaOverlay::OnPurchased(const Order& order, const Json& reply) {
    const auto response = FromJson<AWSResponseModels::BriefcasePurchaseResponseModel>(reply);
    if (!response.status) return ReportFailure(order.isGift);

    const auto screen = Instance();
    // If the player closed the screen during the request, Close has already run the callback. The
    // screen therefore starts afresh with an empty one.
    if (!screen->IsActive() || screen->IsClosing()) screen->Restart(order.metal, {});
    // The backend took the price whatever became of the contents, which the wallet may refuse as pending.
    if (order.currency == "cur3") PlayerDataManager::Instance()->MinusCoins(order.price);
    if (order.currency == "cur4") PlayerDataManager::Instance()->MinusDiamonds(order.price);
    if (!order.isGift) EventManager::Instance()->Record_Briefcase_Purchase(order.title, order.currency, order.price);
    screen->StartBriefcaseAnimation(order.metal, response.data.value_or(Contents()));
}

void GachaOverlay::Restart(int metal, Action _onComplete) {
    SetActive(false);
    ResetObjects();
    Open();
    m_box.SetSprite(m_boxImage[IndexOf(metal)]);
    m_box.SetActive(true);
    m_titleImg.SetSprite(m_titleImage[IndexOf(metal)]);
    onComplete = std::move(_onComplete);
}

void GachaOverlay::ResetObjects() {
    // A DelayDetails still waiting would otherwise bring the text and the next button back after
    // they are hidden here.
    m_details.Stop();
    for (const auto& box : m_boxesObj)
        box->SetActive(false);
    ::SetActive(m_prizesObj, false);
    ::SetActive<Node>({m_box, m_textHandler, m_skipButton, m_nextButton}, false);
}

bool GachaOverlay::StartBriefcaseAnimation(int metal, const Contents& briefcaseData) {
    // Whole or not at all: of a briefcase that the wallet refuses nothing is given or shown, and what was to follow
    // it waits until the player has read that it is pending.
    Action then = Take(onComplete);
    // The callback is out of `onComplete` while the wallet decides, so the Close after a refusal
    // cannot run it early. Once the wallet has agreed it is put back, for the Close that ends the
    // reveal.
    const bool taken =
        BriefcaseRewards::PaymentOf(briefcaseData).Pay(pending, [&] { LayOut(metal, briefcaseData); }, then);
    if (taken)
        onComplete = std::move(then);
    else
        Close();
    return taken;
}

void GachaOverlay::LayOut(int metal, const Contents& briefcaseData) {
    // Read once for each briefcase, so that the single prizes and the summary leave out the same
    // rewards.
    isIARCReview = RemoteSettings::IsIARCReview();
    m_title.clear();
    m_description.clear();
    for (const auto& reward : briefcaseData.items) {
        const auto reveal = BriefcaseRewards::Give(reward, m_coinSprite, m_diamondSprite);
        // The next free panel is the number of titles so far, so a skipped reward leaves no gap:
        // if the second of three is unknown, the third takes panel 1.
        const int panel = static_cast<int>(m_title.size());
        // Give has already run at this point, so a reward beyond the last panel is still credited
        // and merely not shown.
        if (!reveal || panel == std::ssize(m_prizesImage)) continue;
        m_prizesImage[panel].SetSprite(reveal->picture);
        m_resultImages[panel].SetSprite(reveal->picture);
        BindData(reveal->name, reveal->description, panel);
    }
    // This also hides the still picture of the box that Restart put up, and must come before the
    // animated box and the skip button are switched on.
    ResetObjects();
    m_boxesObj[IndexOf(metal)]->SetActive(true);
    m_skipButton.SetActive(true);
}

// Title and description are appended together, and `p_index` must equal their size before the
// call, so that one index finds a reward's texts and its panel.
void GachaOverlay::BindData(const std::string& p_name, const std::string& p_description, int p_index) {
    m_title.push_back(Text::ToUpper(p_name));
    m_description.push_back(p_description);
    m_resultTexts[p_index].SetText(p_name);
}

// Takes an index from 0, unlike ShowPrize. During an IARC review coin rewards are left out,
// recognised by their picture.
bool GachaOverlay::CanShow(int index) const {
    return index < std::ssize(m_title) && !(isIARCReview && m_prizesImage[index].GetSprite() == m_coinSprite);
}

// Moves forward from the wanted panel to the first that can be shown, or to the summary. With two
// rewards, asking for 3 fails at CanShow(2), steps to 4 and shows the summary. With none, asking
// for 1 ends there too.
void GachaOverlay::ShowPrize(int p_index) {
    if (IsClosing()) return;
    currentPrizePanel = std::max(p_index, 1);
    while (currentPrizePanel < summaryPanel && !CanShow(currentPrizePanel - 1))
        ++currentPrizePanel;
    if (currentPrizePanel >= summaryPanel) return ShowSummary();

    ::SetActive(m_prizesObj, false);
    m_prizesObj[currentPrizePanel - 1].SetActive(true);
    // The previous prize's routine must not go on, or it would write its own name under this one.
    m_details.Stop();
    m_details = StartRoutine(DelayDetails(currentPrizePanel));
}

// The name appears after 0.7 seconds and the next button 0.2 seconds later, while the skip button
// stays hidden. `p_index` counts from 1 and must have passed CanShow, since the texts are read
// without a check.
Routine GachaOverlay::DelayDetails(int p_index) {
    ::SetActive<Node>({m_textHandler, m_skipButton, m_nextButton}, false);
    co_await Seconds(secondsToName);
    m_nameText.SetText(m_title[p_index - 1]);
    m_descriptionText.SetText(m_description[p_index - 1]);
    m_textHandler.SetActive(true);
    co_await Seconds(secondsToNextButton);
    m_nextButton.SetActive(true);
}

void GachaOverlay::ShowSummary() {
    ResetObjects();
    // Each result is set either way, so pictures left on by an earlier briefcase disappear.
    for (int index = 0; index < std::ssize(m_resultImages); ++index)
        m_resultImages[index].SetActive(CanShow(index));
    m_prizesObj.back().SetActive(true);
}

void GachaOverlay::NextPrize() {
    AudioManager::PlayDefaultTapSound();
    ShowPrize(currentPrizePanel + 1);
}

void GachaOverlay::Skip() {
    AudioManager::PlayDefaultTapSound();
    ShowPrize(summaryPanel);
}

void GachaOverlay::Close() {
    // Repeated calls stop here, so the sound and the callback come once for each closing.
    if (!IsActive() || IsClosing()) return;
    Preferences::SetString("MysteryGiftLevelIdle", "false");
    AudioManager::PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    Call(Take(onComplete));
}
