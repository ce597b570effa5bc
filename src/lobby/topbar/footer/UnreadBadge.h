#pragma once

#include "engine/Component.h"
#include "engine/widgets/Label.h"

/// The count of unread items on the corner of a button.
class UnreadBadge : public Component {
public:
    // Without a flag, these leave the badge as it is.
    void Update(std::optional<bool> shown, int amount);
    void Decrement(std::optional<bool> staysShown);

private:
    Label m_text{GetNode()};
    int m_amount = -1;
};
