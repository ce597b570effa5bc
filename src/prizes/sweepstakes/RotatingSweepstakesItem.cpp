/*
 * Turns through the sweepstakes with two stacked cards. `infoCard` holds the current page;
 * `OnPage` puts the next one on `fadeCard`, fades it in, and `FinishFade` copies it to `infoCard`
 * and hides `fadeCard` again. `FadeInterval` waits, reads the list anew and calls `OnPage`, and
 * `RestartRotation` sets up the next wait. `currentPage` must stay a valid index into `data`,
 * which `ReadList` ensures after each read.
 */
#include "prizes/sweepstakes/RotatingSweepstakesItem.h"

#include "core/Format.h"
#include "engine/Tween.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Extension.h"

namespace {

constexpr float defaultIntervalSeconds = 10;
constexpr float fadeSeconds = 0.5f;

} // namespace

void RotatingSweepstakesItem::OnCreate() {
    infoCard->onInfo = [this] { RestartRotation(); };
    // During a fade the tap lands on `fadeCard`, which flips itself. `infoCard` has to flip along,
    // or the wrong side would show once the fade ends.
    fadeCard->onInfo = [this] {
        infoCard->flip.Start();
        RestartRotation();
    };
}

void RotatingSweepstakesItem::Init(std::optional<std::string> apart) {
    shownApart = std::move(apart);
    if (!ReadList()) return;
    SetActive(true);

    // Starts on the first giant one: if it is third in the list, the page is 2. Without one the
    // page is 0.
    const auto giant = std::ranges::find_if(data, [](const auto& item) { return item.IsOfKind("GIANT"); });
    currentPage = giant == data.end() ? 0 : static_cast<int>(giant - data.begin());
    ShowCurrentPageOn(*infoCard);
    RestartRotation();
}

bool RotatingSweepstakesItem::ReadList() {
    const auto store = SweepstakesDataManager::Instance();
    auto list = store ? store->sweepstakes : std::vector<SweepstakesDataModel>();
    // An empty `shownApart` equals no `gameId`, so it leaves out nothing.
    std::erase_if(
        list, [this](const SweepstakesDataModel& item) { return item.prizeList.empty() || item.gameId == shownApart; });
    // Compared before `data` is replaced. Buttons hold just a page number, so a list of three
    // swapped for another three keeps them, while a fourth item rebuilds them.
    const bool isRecounted = list.size() != data.size();
    data = std::move(list);
    if (data.empty()) {
        SetActive(false);
        return false;
    }
    if (currentPage >= std::ssize(data)) currentPage = 0;
    if (isRecounted) MakePageButtons();
    return true;
}

void RotatingSweepstakesItem::MakePageButtons() {
    Extension::DestroyChildren(pageItemParent);
    pageItemParent.SetActive(data.size() > 1);
    for (int page = 0; page < std::ssize(data); ++page)
        Button(pageItem.With("page", page).Instantiate(pageItemParent)).OnClick(Guard([this, page] { OnPage(page); }));
}

void RotatingSweepstakesItem::ShowCurrentPageOn(SweepstakesItem& card) const {
    card.Init(data[currentPage]);
    card.payoutTitle.SetPlainText(Format("{0} Prize Pool", data[currentPage].gameTitle));
    GetNode().Set("currentPage", currentPage);
}

void RotatingSweepstakesItem::RestartRotation() {
    fadeIntervalRoutine.Stop();
    // The old wait is stopped first, so two never run side by side. While the card turns to its
    // back no new wait starts; the tap that turns it forward calls this again.
    if (IsActive() && data.size() > 1 && !infoCard->flip.IsHeadingForBack())
        fadeIntervalRoutine = StartRoutine(FadeInterval());
}

Routine RotatingSweepstakesItem::FadeInterval() {
    co_await Seconds(RemoteSettings::SweepstakesLobbyRotatingInterval(defaultIntervalSeconds));
    if (!ReadList()) co_return;
    // Wraps around: with four items, page 3 is followed by (3 + 1) % 4 = 0.
    if (data.size() > 1)
        OnPage((currentPage + 1) % static_cast<int>(data.size()));
    else // A refill left one, with nothing to turn to.
        ShowCurrentPageOn(*infoCard);
}

void RotatingSweepstakesItem::OnPage(int page) {
    if (page == currentPage || page < 0 || page >= std::ssize(data)) return;
    fadeIntervalRoutine.Stop();
    currentPage = page;
    ShowCurrentPageOn(*fadeCard);
    // The new card takes the side that `infoCard` is on or turning to, so a page button also works
    // while the prize table is shown.
    fadeCard->flip.Show(infoCard->flip.IsHeadingForBack());

    // Made transparent before it is activated, or it would flash at the full alpha of the last
    // fade.
    UpdateFade(0);
    fadeCardCanvasGroup.SetActive(true);
    // A fade still running must not reach its `FinishFade` and hide the card in the middle of this
    // one.
    Tween::Stop(GetNode());
    Tween::Value(this, 0, 1, {.time = fadeSeconds, .ease = Ease::Linear, .onComplete = [this] { FinishFade(); }},
                 [this](float value) { UpdateFade(value); });
}

void RotatingSweepstakesItem::FinishFade() {
    // `infoCard` must have the new page before `fadeCard` goes, or the old page would show through
    // for a moment.
    ShowCurrentPageOn(*infoCard);
    fadeCardCanvasGroup.SetActive(false);
    RestartRotation();
}
