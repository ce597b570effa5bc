/*
 * Holds the state of the furnishing screen and the widgets bound to it. Pieces and nodes sit in
 * two maps keyed by furniture class, which the room methods change together, while m_mode tells
 * which footer is up. The setters range from a whole design down to a single piece or node. The
 * mode methods, by contrast, decide what surrounds the room.
 */
#pragma once

#include "backend/models/RewardModels.h"
#include "engine/Widgets.h"
#include "meta/home/widgets/DesignHomeFurniture.h"
#include "platform/AudioClip.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// Declarations are enough, since these types appear only in Weak members and reference parameters.
class DesignHomeDecorateFooter;
class DesignHomeDecorateItem;
class DesignHomeHistoryFooter;
class DesignHomeHistoryItem;
class DesignHomeInfo;
class DesignHomeLoungeFooter;
class DesignHomeNodeButton;
class DesignHomeReward;

// Each mode has its own footer. Lounge is the first on opening and the one the back button returns
// to.
enum class DesignHomeMode { Lounge, Decorate, History, Catalogue };

/// The room that the player furnishes and submits for a reward, with their past rooms and the style sets.
class DesignHomeOverlay : public BaseGameBundleOverlay<DesignHomeOverlay> {
public:
    // Defined in the .cpp, where the widget types that are only declared here are complete.
    DesignHomeOverlay();

    /// Opens the home's tutorial instead while that is still to be done.
    void Open() override;
    // Also drops the furniture bundle and lets a held slot machine go on. Later calls during the
    // closing are ignored.
    void Close() override;
    /// To the lounge, and from there out.
    void OnTapBackButton();
    void GoToSlots();
    void GoToShop();

    // Modes.
    DesignHomeMode GetMode() const { return m_mode; }
    void OpenLoungeMode();
    void OpenDecorateMode();
    void OpenHistoryMode();
    void OpenCatalogueMode();

    // The room. A placed piece hides its node, and an empty place shows it.
    const RoomPieces& Furnitures() const { return m_furnitures; }
    // Shows the last design of the history, or an empty room if there is none.
    void SetToCurrentSetup();
    // Clears the room first, so a class that the design lacks ends up unplaced.
    void SetSetting(const FurnitureDesign& p_setting);
    void SetSettingByCatalogue(int p_type);
    void SetSettingByHistory(const DesignHomeHistoryItem& p_item);
    void ResetFurnitures();
    // Changes the style only; SetFurnitureActive decides whether the piece is seen.
    void SetFurniture(FurnitureClass p_class, FurnitureType p_type);
    void SetFurnitureActive(FurnitureClass p_class, bool p_isActive);
    FurnitureClass GetSelectedFurniture() const { return m_selectedClass; }
    void SetSelectedFurniture(FurnitureClass p_class);
    void RemoveSelectedFurniture();
    // Judged by the table's node and not by the piece, so the answer holds only while decorating:
    // the other modes hide all nodes.
    bool IsTablePlaced() const;
    void SetNodeMode(FurnitureClass p_class, bool p_active);
    void SetNodeActive(FurnitureClass p_class, bool p_active);
    void SetAllNodesMode(bool p_isActive);
    void SetAllNodesActive(bool p_isActive);

    // Submitting.
    void OnTapSubmit();
    // Both counts are int, so the compiler cannot catch a swap: the pieces in the design come
    // first, then the most of one style.
    void OpenRewardScreen(uint64_t p_coinsReward,
                          const std::vector<AWSResponseModels::VirtualRewardDataModel>& p_rewards, int p_furnitureCount,
                          int p_highestSame, FurnitureType p_type);
    void CloseRewardScreen();

    // Panels.
    void OpenInfo(const DesignHomeDecorateItem& p_item);
    void OnClickInfoDesignHome();
    void OnClickInfoFurniture();
    void OnClickCloseInfo();
    Node DecorateFooter() const;
    Node InfoScreen() const;
    Node RewardScreen() const;
    Node DesignHomeInfo() const { return designHomeInfo; }
    Node FurnitureInfo() const { return furnitureInfo; }

    // Sharing.
    void ShowSharePreview();
    void CheckScreenshotConfirmation();
    /// Moves what is stored for each past room one place down.
    void UpdateIsSharedIndex(bool p_adjust);

    // The tutorial highlights these.
    Weak<DesignHomeDecorateFooter> m_decorateFooter = Field("m_decorateFooter");
    Button decorateButtonObject{this, "decorateButtonObject", &DesignHomeOverlay::OpenDecorateMode};
    Button sofaButtonObject{this, "sofaButtonObject"};
    Button submitButtonObject{this, "submitButtonObject", &DesignHomeOverlay::OnTapSubmit};

private:
    static constexpr const char* CURRENT_GALLERY_ROOM = "CurrentGalleryRoom";

    void OnCreate() override;
    void EnterMode(DesignHomeMode mode);
    void UpdateInfoButtonCount();
    void UpdateFurnitureButtonCount();
    void UpdateShareButtonCount();
    void ToggleRoomBackground(bool p_activate);
    Routine CaptureRoom(std::function<void(const Sprite&)> onCaptured);
    void TakeAndUploadScreenshot();

    Weak<DesignHomeLoungeFooter> m_loungeFooter = Field("m_loungeFooter");
    Weak<DesignHomeHistoryFooter> m_historyFooter = Field("m_historyFooter");
    // The same class as the history footer, but opened through OpenCatalogue to list the style
    // sets.
    Weak<DesignHomeHistoryFooter> catalogueFooter = Field("catalogueFooter");
    // The leading :: is needed because the method DesignHomeInfo() hides the class of that name in
    // here.
    Weak<::DesignHomeInfo> m_infoScreen = Field("m_infoScreen");
    Weak<DesignHomeReward> m_rewardScreen = Field("m_rewardScreen");
    // Looked up with at(), so placing a class that has no piece in the layout throws.
    RoomPieces m_furnitures = DesignHomeFurniture::ByClass(Field("m_furnitures"));
    // Filled in OnCreate, so the methods that look up a node must not run before it.
    std::map<FurnitureClass, Weak<DesignHomeNodeButton>> m_nodeButtons;
    Node designHomeInfo{this, "designHomeInfo"};
    Node furnitureInfo{this, "furnitureInfo"};
    Label catalogueText{this, "catalogueText"};
    Node roomScreen{this, "roomScreen"};
    Node watermark{this, "watermark"};
    // OnCreate also registers UpdateShareButtonCount for its click.
    Button shareBtn{this, "shareBtn", &DesignHomeOverlay::ShowSharePreview};
    Button historyButton{this, "historyButton", &DesignHomeOverlay::OpenHistoryMode};
    Button catalogueButton{this, "catalogueButton", &DesignHomeOverlay::OpenCatalogueMode};
    Button infoButton{this, "infoButton", &DesignHomeOverlay::OnClickInfoDesignHome};
    Button furnitureButton{this, "furnitureButton", &DesignHomeOverlay::OnClickInfoFurniture};
    Button slotsButton{this, "slotsButton", &DesignHomeOverlay::GoToSlots};
    Button shopButton{this, "shopButton", &DesignHomeOverlay::GoToShop};

    // The place that RemoveSelectedFurniture empties. It is the carpet until SetSelectedFurniture
    // names another.
    FurnitureClass m_selectedClass = FurnitureClass::Carpet;
    DesignHomeMode m_mode = DesignHomeMode::Lounge;
    // The looping music to go back to on leaving. While empty, the default lobby music is played
    // instead.
    AudioClip prevBGM;
    bool rewardScreenOpened = false;
};
