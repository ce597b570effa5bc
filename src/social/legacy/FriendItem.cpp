/*
 * Fills a friend's row from separate sources: the name at once, the coins when the older backend
 * replies, and the picture when its routine delivers one.
 */
#include "social/legacy/FriendItem.h"

#include "backend/legacy/TarvelFacade.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"

void FriendItem::Init(const std::string& p_id, const std::string& p_name, const std::string& p_url) {
    nameText.SetPlainText(p_name);
    m_id = p_id;
    Tarvel::User.LoadByFacebook(p_id, Guard(&FriendItem::FacebookUserCallback));
    m_url = p_url;
    StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(p_url, [this](const Sprite& picture) {
        // Without a picture the image stays as it was.
        if (picture) avatarImage.SetSprite(picture);
    }));
}

void FriendItem::FacebookUserCallback(const TarvelClient::TarvelCallbackReturn& dict) {
    // A failed call and a success that carries an error both remove the row; only the second is
    // logged.
    if (dict.GetCallbackType() != TarvelClient::CallbackType::SUCCESS) return GetNode().Destroy();
    if (dict.HasError()) {
        Tarvel::Log(dict.GetError().value_or(""));
        return GetNode().Destroy();
    }
    uint64_t coins = 0;
    // Coins that are no whole number show none.
    dict.TryGetValue("coins", coins);
    chipsText.SetText(Tools::ConvertChips(coins, false));
}
