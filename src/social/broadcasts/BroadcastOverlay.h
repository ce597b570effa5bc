#pragma once

#include "shell/bases/BaseOverlay.h"
#include "social/broadcasts/BroadcastImage.h"
#include "social/broadcasts/BroadcastProgressDataModel.h"

/// The viewer of a live broadcast, with a promo button that the studio slides in and out.
class BroadcastOverlay : public BaseOverlay<BroadcastOverlay> {
public:
    void Open(const BroadcastsDataModel& data);
    /// Does nothing unless a broadcast is live.
    void OpenCurrent();
    void Close() override;

    void OnPromoButton();

private:
    bool OpensWhileClosing() const override { return true; }
    void ShowMessage(const std::string& message);
    void Unsubscribe();
    void OnBroadcastProgress(const Json& reply);
    void ShowHidePromoButton();
    void OnUpdatePromoButtonTween(float offset) const { broadcastPromoGroup.Set("rise", offset); }

    Weak<BroadcastImage> broadcastImage = Field("broadcastImage");
    Label broadcastMessage{this, "broadcastMessage"};
    Node broadcastPromoGroup{this, "broadcastPromoGroup"};
    Button broadcastPromoButton{this, "broadcastPromoButton", &BroadcastOverlay::OnPromoButton};
    Label broadcastPromoText{this, "broadcastPromoButton"};
    Button closeButton{this, "closeButton", &BroadcastOverlay::Close};

    std::string m_subscription;
    BroadcastProgressActionDataModel m_promo;
};
