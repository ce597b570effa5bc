#pragma once

#include "backend/models/LevelUpModels.h"
#include "shell/bases/BaseOverlay.h"

/// The free booster hours that come with a level-up. The backend has already granted them.
class SpecialOfferOverlay : public BaseOverlay<SpecialOfferOverlay> {
public:
    void Open() override;
    /// Offers the first of experience, drop and diamond that the record holds.
    void OpenWithGift(const AWSResponseModels::LevelUpRewardBoosterDataModel& _levelUpBoosterData);
    void Close() override;

    void OnClickPurchase();
    /// The same claim: no ad is shown.
    void OnClickAds() { OnClickPurchase(); }
    void setActiceObjs() { tapObj.SetActive(true); }

private:
    static constexpr int noOffer = -1;

    bool OpensWhileClosing() const override { return true; }

    std::vector<Template> UpdatedOffers = Field("UpdatedOffers");
    Node offerTransform{this, "offerTransform"};
    Button freeBtn{this, "freeBtn", &SpecialOfferOverlay::OnClickAds};
    Button buyBtn{this, "buyBtn", &SpecialOfferOverlay::OnClickPurchase};
    Button closeBtn{this, "closeBtn", &SpecialOfferOverlay::Close};
    Node tapObj{this, "tapObj"};
    float hintDelay = Field("hintDelay");

    int offerIndex = noOffer;
    AWSResponseModels::LevelUpRewardBoosterDataModel levelUpBoosterData;
};
