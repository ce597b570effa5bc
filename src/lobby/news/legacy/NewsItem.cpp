/*
 * Copies a message into a row's fields and labels, then dresses the row as read or unread.
 * BindData sets m_status before it calls UpdateStatus, which takes the row's whole look from that
 * field.
 */
#include "lobby/news/legacy/NewsItem.h"

#include "backend/legacy/TarvelFacade.h"
#include "core/Text.h"

namespace {

/// Empty while no one is signed in to the older backend, which the app never does.
std::string LegacyUserId() {
    const auto& user = Tarvel::CurrentUser;
    return user && user->HasKey("id") ? TarvelClient::TextOf(user->GetField<Json>("id")) : "";
}

// Stops at the end of the shorter list; images beyond it keep the sprite they have.
void ShowSprites(const std::vector<Image>& images, const std::vector<Sprite>& sprites) {
    for (size_t place = 0; place < images.size() && place < sprites.size(); ++place)
        images[place].SetSprite(sprites[place]);
}

} // namespace

void NewsItem::BindData(const NewsModel& model) {
    m_model = model;
    user_id = LegacyUserId();
    m_title = model.title;
    m_titleUI.SetPlainText(m_title);
    m_message = Text::Replace(model.message, "|", "\n");
    m_messageUI.SetPlainText(m_message);
    m_id = model.id;
    m_type = model.type;
    m_status = model.status;
    m_date = model.datetime.ToString("MM-dd-yyyy");
    m_dateUI.SetText(m_date);
    UpdateStatus();
}

void NewsItem::UpdateStatus() {
    // Anything but exactly "read", an empty status included, counts as unread.
    const bool isRead = m_status == "read";
    GetNode().Set("read", isRead);
    m_iconUI.SetSprite(isRead ? m_readIcon : m_unreadIcon);
    if (!isRead) m_rowUI.SetSprite(m_unreadRow);
    m_readRow.SetActive(!isRead);
    ShowSprites(m_btnImage, isRead ? m_readBtn : m_unreadBtn);
    m_buttonTxt.SetText(isRead ? "READ" : "OPEN");
}
