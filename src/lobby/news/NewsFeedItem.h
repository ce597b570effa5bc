/*
 * Declares a feed row that keeps its own copy of the record, so that a later tap does not depend
 * on the list it came from.
 */
#pragma once

#include "engine/Widgets.h"
#include "lobby/news/FeaturedDataModel.h"

/// One row of the news feed.
class NewsFeedItem : public Component {
public:
    void BindData(const FeaturedDataModel& record);
    void SetButtonState(bool claimed, bool started, bool expired);
    /// A claimed row stays switched off.
    void SetInteractable(bool status) { m_button.SetInteractable(status && !m_isClaimed); }
    void TakeAction();

private:
    void BindPicture(const std::string& url);
    void ClaimPromo();

    Label m_from{this, "m_from"};
    Label m_sent{this, "m_sent"};
    Label m_message{this, "m_message"};
    Image m_image_message{this, "m_image_message"};
    Button m_button{this, "m_button", &NewsFeedItem::TakeAction};
    // Bound to the same node as the button, so the caption is that node's text.
    Label m_actionText{this, "m_button"};

    FeaturedDataModel m_newsFeedItem;
    bool m_isClaimed = false;
};
