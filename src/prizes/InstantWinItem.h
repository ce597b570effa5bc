/*
 * Declares a card that shows a featured machine and can be turned over to its other side. `Init`
 * gives it the machine's data; `flip` turns the card, while `countdown` writes the time left into
 * the banner label. The count stops when the card is hidden, so `OnEnable` resumes it.
 */
#pragma once

#include "prizes/cards/CardCountdown.h"
#include "prizes/cards/CardFlip.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

/// The card of a featured machine, on which any spin can win cash for a limited time.
class InstantWinItem : public Component {
public:
    void Init(const SlotsDataManager::FeaturedSlotMachineDataModel& machine, bool fromWhatsHot);
    void SetDisabledImagesAndTexts(bool disabled);
    void OnJoin();
    void OnInfo();

    // Handed to `countdown` as its wording, which is a plain function pointer, so it has to stay
    // static.
    static std::string EndsInString(TimeSpan left);

    std::optional<SlotsDataManager::FeaturedSlotMachineDataModel> data;

private:
    void OnEnable() override { countdown.Resume(); }
    bool IsLocked() const;

    Button joinButton{this, "joinButton", &InstantWinItem::OnJoin};
    Button infoButton{this, "infoButton", &InstantWinItem::OnInfo};
    Label joinText{this, "joinText"};
    Node tierStateGroup{this, "tierStateGroup"};
    Image tierIcon{this, "tierIcon"};
    Label tierText{this, "tierText"};
    const std::vector<Node> toDisable = Field("toDisable");
    Image icon{this, "icon"};
    Node instantCashGroup{this, "instantCashGroup"};
    Label instantCashText{this, "instantCashText"};
    Image symbol{this, "symbol"};
    Label prizeText{this, "prizeText"};
    CardFlip flip{this};
    CardCountdown countdown{this, "bannerText", EndsInString};
    bool m_fromWhatsHot = false;
};
