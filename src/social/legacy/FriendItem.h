#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "engine/Widgets.h"

/// A friend known by a social-network id, with the coins that the older backend knows of. A friend that it
/// cannot find takes the row away.
class FriendItem : public Component {
public:
    void Init(const std::string& p_id, const std::string& p_name, const std::string& p_url);
    const std::string& Id() const { return m_id; }
    void FacebookUserCallback(const TarvelClient::TarvelCallbackReturn& dict);
    void DelayedLoadAvatar() {}

private:
    Image avatarImage{this, "avatarImage"};
    Label nameText{this, "nameText"};
    Label chipsText{this, "chipsText"};
    std::string m_id;
    std::string m_url;
};
