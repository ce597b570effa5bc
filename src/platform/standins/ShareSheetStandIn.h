#pragma once

#include "platform/ShareSheet.h"
#include "platform/standins/StandIn.h"

#include <optional>

/// Shares nothing. Staged as "share" with {"next": "Unknown"}, which answers the next share without a sheet.
class ShareSheetStandIn : public ShareSheet, public StandIn {
public:
    ShareSheetStandIn() : StandIn("share") {}

    void Share(const Content& content, Callback callback) override;
    void Stage(const Json& orders) override;

private:
    std::optional<Result> m_next;
};
