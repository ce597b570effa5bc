#pragma once

#include "engine/Widgets.h"
#include "lobby/news/legacy/NewsModel.h"

/// One row of an older news list, read or unread.
class NewsItem : public Component {
public:
    void BindData(const NewsModel& model);
    /// Shows `Status`, which writing alone does not.
    void UpdateStatus();

    int Id() const { return m_id; }
    const std::string& Title() const { return m_title; }
    const std::string& Message() const { return m_message; }
    const std::string& Status() const { return m_status; }
    void SetStatus(std::string status) { m_status = std::move(status); }
    const std::string& UserId() const { return user_id; }

private:
    Label m_titleUI{this, "m_titleUI"};
    Label m_messageUI{this, "m_messageUI"};
    Label m_dateUI{this, "m_dateUI"};
    Label m_buttonTxt{this, "m_buttonTxt"};
    Image m_iconUI{this, "m_iconUI"};
    Image m_rowUI{this, "m_rowUI"};
    Image m_readRow{this, "m_readRow"};
    Sprite m_readIcon = Field("m_readIcon");
    Sprite m_unreadIcon = Field("m_unreadIcon");
    Sprite m_unreadRow = Field("m_unreadRow");
    /// Matched place by place with the two lists of sprites.
    std::vector<Image> m_btnImage = Field("m_btnImage");
    std::vector<Sprite> m_unreadBtn = Field("m_unreadBtn");
    std::vector<Sprite> m_readBtn = Field("m_readBtn");

    std::string m_title;
    std::string m_message;
    std::string m_date;
    int m_id = 0;
    std::string m_type;
    std::string m_status;
    std::string user_id;
    NewsModel m_model;
};
