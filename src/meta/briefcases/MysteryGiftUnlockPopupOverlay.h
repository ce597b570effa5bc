#pragma once

#include "backend/models/LevelUpModels.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// The gift that comes with some levels. It holds the slot machine until its briefcase has been opened.
class MysteryGiftUnlockPopupOverlay : public BaseGameBundleOverlay<MysteryGiftUnlockPopupOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    void Open(const AWSResponseModels::MysteryGiftDataModel& _mysteryGiftData);
    void OnTapCollect();
    void Close() override;

private:
    bool OpensWhileClosing() const override { return true; }
    int MetalAt(int level) const;

    Label m_level{this, "m_level"};
    Button m_collectButton{this, "m_collectButton", &MysteryGiftUnlockPopupOverlay::OnTapCollect};
    Label m_messageText{this, "m_messageText"};
    AWSResponseModels::MysteryGiftDataModel mysteryGiftData;
    bool m_collected = false;
};
