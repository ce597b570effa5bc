#pragma once

#include "social/inbox/InboxTab.h"

/// The tab of players whom the backend suggests as friends, under a row that invites someone new.
class SuggestedFriends : public InboxTab {
    Routine Load() override;
};
