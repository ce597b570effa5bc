/*
 * Fills one news row from a record and carries out its button. BindData has to come first, as the
 * other steps read the stored record; SetButtonState then decides the caption and whether a tap is
 * possible. TakeAction either claims a promo code, whose answer comes back to SetButtonState, or
 * passes the record's action to DeepLinkManager.
 */
#include "lobby/news/NewsFeedItem.h"

#include "backend/AWSController.h"
#include "engine/world/Clock.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/links/DeepLinkManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"

namespace {

// The order decides: a claimed code reads "CLAIMED" even if it has expired too.
std::string ButtonCaption(const std::string& buttonText, bool claimed, bool started, bool expired) {
    if (claimed) return "CLAIMED";
    if (!started) return "CHECK LATER";
    if (expired) return "EXPIRED";
    return buttonText.empty() ? "CLAIM NOW!" : Text::ToUpper(buttonText);
}

} // namespace

void NewsFeedItem::BindData(const FeaturedDataModel& record) {
    m_newsFeedItem = record;
    const DateTime sent = Clock::ToLocal(DateTime::FromUnixMilliseconds(record.startEpoch.value_or(0)));
    // Appends to the label's present text, so a row is to be bound once; a second call would add
    // the sender again.
    m_from.SetText(m_from.Text() + RemoteSettings::NewsFeedItemFrom());
    m_sent.SetText(m_sent.Text() + sent.ToString("g"));
    m_message.SetText(record.content);
    m_button.SetActive(!record.buttonText.empty());
    m_actionText.SetText(Text::ToUpper(record.buttonText));
    if (!record.imagePath.empty()) BindPicture(AWSController::slotsDataStorageEndpoint() + record.imagePath);
}

void NewsFeedItem::BindPicture(const std::string& url) {
    StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(url, [this](const Sprite& picture) {
        if (!picture) return;
        m_image_message.SetSprite(picture);
        m_image_message.Set("aspect", picture.Size().x / picture.Size().y);
    }));
}

void NewsFeedItem::SetButtonState(bool claimed, bool started, bool expired) {
    m_isClaimed = claimed;
    // Reads m_isClaimed, so the flag has to be set first.
    SetInteractable(started && !expired);
    m_actionText.SetText(ButtonCaption(m_newsFeedItem.buttonText, claimed, started, expired));
}

void NewsFeedItem::TakeAction() {
    AudioManager::PlayDefaultTapSound();
    SetButtonState(false, true, false);
    const FeaturedDataModel& record = m_newsFeedItem;
    if (record.action == "claimpromo") return ClaimPromo();

    const bool staysOpen = record.action == "purchase" || record.action == "opennews";
    if (!staysOpen) NewsFeedOverlay::Instance()->Close();
    // If the feed stays open the record decides; otherwise the return home is asked for in game
    // modes other than Standby.
    const bool returnToHome = staysOpen ? record.returnToHome : Profile::GetGameMode() != GameMode::Standby;
    DeepLinkManager::Instance()->ProcessAction(record.action, record.arg1, record.arg2, returnToHome);
}

void NewsFeedItem::ClaimPromo() {
    // The row may be destroyed before the answer comes, hence the weak reference; the unread count
    // drops on success either way.
    const auto onAnswer = [row = Weak(this)](bool success, const std::string& error) {
        if (success) TopBarHUD::Instance()->DecrementAllUnreadIndicators(true, std::nullopt, std::nullopt);
        // An error other than these two leaves the button on for another try.
        if (row)
            row->SetButtonState(success || error == DeepLinkManager::promoAlreadyClaimed, true,
                                error == DeepLinkManager::promoNotAvailable);
    };
    DeepLinkManager::Instance()->HandlePromoCodeClaim(m_newsFeedItem.arg1, true, false, onAnswer);
}
