/*
 * Puts help desk calls on simulated sheets and keeps their records under "helpdesk", with no state
 * between calls.
 */
#pragma once

#include "platform/HelpDesk.h"
#include "platform/standins/StandIn.h"

class HelpDeskStandIn : public HelpDesk, public StandIn {
public:
    HelpDeskStandIn() : StandIn("helpdesk") {}

    void OpenHelpCenter() override;
    void OpenArticle(int64_t articleId) override;
    void OpenTicketForm(const std::string& tags, const Fields& hiddenFields) override;
};
