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
    BindToItem(m_faceTog.IsOn()   ? GetFaceAvatar()
               : m_flagTog.IsOn() ? GetFlagAvatar()
                                  : AvatarManager::Instance()->m_cuteItem);
}

AvatarList AvatarOverlay::GetFaceAvatar() const {
    AvatarList faces = AvatarManager::Instance()->m_faceItem;
    if (GoogleSignInManager::Instance()->IsLoggedIn())
        faces.insert(faces.begin(),
                     std::make_shared<AvatarModel>("", "0.00", "free", PlayerDataManager::Instance()->DefaultAvatar(),
                                                   AvatarModel::accountTitle));
    return faces;
}

AvatarList AvatarOverlay::GetFlagAvatar() const {
    constexpr AvatarList AvatarManager::* ranges[] = {&AvatarManager::m_AtoF, &AvatarManager::m_GtoK,
                                                      &AvatarManager::m_LtoP, &AvatarManager::m_QtoU,
                                                      &AvatarManager::m_VtoZ};
    for (size_t index = 0; index < std::size(ranges); ++index)
        if (rangeToggles.at(index).IsOn()) return (*AvatarManager::Instance()).*ranges[index];
    return {};
}

void AvatarOverlay::BindToItem(AvatarList avatars) {
    if (!GoogleSignInManager::Instance()->IsLoggedIn())
        std::erase_if(avatars, [](const auto& avatar) { return avatar->Title == AvatarModel::accountTitle; });
    m_avatarModel = std::move(avatars);
    m_maxPanel = std::max(1, static_cast<int>((m_avatarModel.size() + m_avatarItem.size() - 1) / m_avatarItem.size()));
    ShowPage(1);
}

void AvatarOverlay::ShowPage(int page) {
    if (page < 1 || page > m_maxPanel) return;
    m_currentPanel = page;
    size_t next = (page - 1) * m_avatarItem.size();
    for (const Weak<AvatarItem>& tile : m_avatarItem) {
        tile->SetActive(false); // Ends its download, so that a late picture never lands on another avatar.
        if (next >= m_avatarModel.size()) continue;
        tile->SetActive(true);
        tile->BindData(m_avatarModel[next++]);
    }
    m_incrementButton.SetActive(page < m_maxPanel);
    m_decrementButton.SetActive(page > 1);
}

void AvatarOverlay::UpdateItems() {
    for (const Weak<AvatarItem>& tile : m_avatarItem)
        tile->UpdateData();
}
