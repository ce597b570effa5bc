#pragma once

#include "engine/Widgets.h"

/// A row that only says something.
class GiftResultItem : public Component {
public:
    void BindData(const std::string& p_info) { m_info.SetText(p_info); }

private:
    Label m_info{this, "m_info"};
};
