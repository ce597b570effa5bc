/*
 * Runs the avatar picker. Opening it or switching a toggle on picks a list from AvatarManager,
 * which BindToItem keeps as the overlay's own copy and cuts into pages. ShowPage then hands one
 * page of it to the tiles, and the plus and minus buttons move between pages through the same
 * method.
 */
#include "player/avatars/AvatarOverlay.h"

#include "backend/login/GoogleSignInManager.h"
#include "platform/Device.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarManager.h"
#include "shell/audio/AudioManager.h"

void AvatarOverlay::OnCreate() {
    std::vector<Toggle> toggles = rangeToggles;
    toggles.insert(toggles.end(), {m_faceTog, m_flagTog, m_cuteTog});
    // Tabs and letter ranges share one handler, which reads the toggles afresh. A toggle going off
    // is ignored, so moving from one to another does not load the list for both changes.
    for (const Toggle& toggle : toggles)
        toggle.OnChange(Guard([this](bool on) {
            if (on) GetAvatarFromTab();
        }));
}

void AvatarOverlay::Open() {
    BaseGameBundleOverlay::Open();
    GetAvatarFromTab();
}

void AvatarOverlay::Close() {
    AudioManager::PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    Service<Device>().ShowActivityIndicator(false);
}

void AvatarOverlay::GetAvatarFromTab() {
    if (m_faceTog.IsOn())
        GetFaceAvatar();
    else if (m_flagTog.IsOn())
        GetFlagAvatar();
    else
        GetCuteAvatar();
}

void AvatarOverlay::GetFaceAvatar() {
    BindToItem(AddSocialAvatar());
}

void AvatarOverlay::GetCuteAvatar() {
    BindToItem(AvatarManager::Instance()->m_cuteItem);
}

// Works on a copy of the face list, so the account's picture never gets into AvatarManager's own
// list. Its model is made anew on each call and so starts without a downloaded sprite.
AvatarList AvatarOverlay::AddSocialAvatar() const {
    AvatarList faces = AvatarManager::Instance()->m_faceItem;
    if (GoogleSignInManager::Instance()->IsLoggedIn())
        faces.insert(faces.begin(),
                     std::make_shared<AvatarModel>("", "0.00", "free", PlayerDataManager::Instance()->DefaultAvatar(),
                                                   AvatarModel::accountTitle));
    return faces;
}

// The order of the ranges has to match rangeToggles, since one index serves both. The search ends
// at the first switched-on range that has flags; if there is none, the picker shows an empty page.
void AvatarOverlay::GetFlagAvatar() {
    constexpr AvatarList AvatarManager::* ranges[] = {&AvatarManager::m_AtoF, &AvatarManager::m_GtoK,
                                                      &AvatarManager::m_LtoP, &AvatarManager::m_QtoU,
                                                      &AvatarManager::m_VtoZ};
    AvatarList flags;
    for (size_t index = 0; index < std::size(ranges) && flags.empty(); ++index)
        if (rangeToggles.at(index).IsOn()) flags = (*AvatarManager::Instance()).*ranges[index];
    BindToItem(std::move(flags));
}

// Signed-out players lose any entry with the account title here, whichever list it came from.
void AvatarOverlay::BindToItem(AvatarList avatars) {
    if (!GoogleSignInManager::Instance()->IsLoggedIn())
        std::erase_if(avatars, [](const auto& avatar) { return avatar->Title == AvatarModel::accountTitle; });
    m_avatarModel = std::move(avatars);
    // Rounds up: 20 avatars on 8 tiles give (20 + 7) / 8 = 3 pages. An empty list still counts as
    // one page, or ShowPage would refuse page 1 and leave the old tiles standing. There must be at
    // least one tile, as their number is the divisor.
    m_maxPanel = std::max(1, static_cast<int>((m_avatarModel.size() + m_avatarItem.size() - 1) / m_avatarItem.size()));
    ShowPage(1);
}

void AvatarOverlay::ShowPage(int page) {
    // A page out of range changes nothing, so the increment and decrement methods need no checks
    // of their own.
    if (page < 1 || page > m_maxPanel) return;
    m_currentPanel = page;
    HideItems();
    // With 8 tiles, page 3 starts at avatar 16. If the list holds 20, four tiles are filled and
    // the other four stay hidden.
    const size_t startIndex = (page - 1) * m_avatarItem.size();
    for (size_t tile = 0; tile < m_avatarItem.size() && startIndex + tile < m_avatarModel.size(); ++tile) {
        m_avatarItem[tile]->SetActive(true);
        m_avatarItem[tile]->BindData(m_avatarModel[startIndex + tile]);
    }
    PlusMinusToggle();
}

void AvatarOverlay::HideItems() {
    // Hiding a tile ends its download, so that a late picture never lands on another avatar.
    for (const Weak<AvatarItem>& tile : m_avatarItem)
        tile->SetActive(false);
}

void AvatarOverlay::PlusMinusToggle() {
    m_incrementButton.SetActive(m_currentPanel < m_maxPanel);
    m_decrementButton.SetActive(m_currentPanel > 1);
}

void AvatarOverlay::UpdateItems() {
    for (const Weak<AvatarItem>& tile : m_avatarItem)
        tile->UpdateData();
}
