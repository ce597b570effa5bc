#pragma once

#include "backend/models/RewardModels.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

class GachaBox;

/// Opens a briefcase and reveals its rewards one by one. They are all credited before the first is shown, and only
/// if the wallet takes all of their coins and diamonds; else the player reads that the briefcase is pending.
/// Metals are 1 bronze, 2 silver and 3 gold.
class GachaOverlay : public BaseGameBundleOverlay<GachaOverlay> {
public:
    using Contents = AWSResponseModels::BriefcasePurchaseDataModel;

    GachaOverlay();

    /// Buys the briefcase, or asks for the mystery gift.
    void OpenBriefcase(int metal, bool isGift, Action _onComplete);
    /// Whether the wallet took its rewards. Of one that it refused, `_onComplete` runs once that has been read.
    bool OpenBriefcase(int metal, const Contents& briefcaseData, Action _onComplete);
    /// From 1; 4 is the summary.
    void ShowPrize(int p_index);
    void NextPrize();
    void Skip();
    void Close() override;

private:
    struct Order {
        int metal;
        bool isGift;
        std::string id;
        std::string title;
        std::string currency;
        int price = 0;
    };

    static Order OrderFor(int metal, bool isGift);
    static void OnPurchased(const Order& order, const Json& reply);
    void Restart(int metal, Action _onComplete);
    void ResetObjects();
    bool StartBriefcaseAnimation(int metal, const Contents& briefcaseData);
    void LayOut(int metal, const Contents& briefcaseData);
    void BindData(const std::string& p_name, const std::string& p_description, int p_index);
    bool CanShow(int index) const;
    void ShowSummary();
    Routine DelayDetails(int p_index);

    std::vector<Weak<GachaBox>> m_boxesObj = Field("m_boxesObj");
    /// The single rewards, then the summary.
    std::vector<Node> m_prizesObj = Field("m_prizesObj");
    std::vector<Image> m_prizesImage = Field("m_prizesImage");
    std::vector<Sprite> m_boxImage = Field("m_boxImage");
    std::vector<Sprite> m_titleImage = Field("m_titleImage");
    Label m_nameText{this, "m_nameText"};
    Label m_descriptionText{this, "m_descriptionText"};
    Sprite m_coinSprite = Field("m_coinSprite");
    Sprite m_diamondSprite = Field("m_diamondSprite");
    Button m_skipButton{this, "m_skipButton", &GachaOverlay::Skip};
    Button m_nextButton{this, "m_nextButton", &GachaOverlay::NextPrize};
    Button collectButton{this, "collectButton", &GachaOverlay::Close};
    Node m_textHandler{this, "m_textHandler"};
    Image m_box{this, "m_box"};
    Image m_titleImg{this, "m_titleImg"};
    std::vector<Image> m_resultImages = Field("m_resultImages");
    std::vector<Label> m_resultTexts = Field("m_resultTexts");

    /// One for each reward that has a panel.
    std::vector<std::string> m_title;
    std::vector<std::string> m_description;
    Action onComplete;
    RoutineHandle m_details;
    int currentPrizePanel = 0;
    bool isIARCReview = false;
};
