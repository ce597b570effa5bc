#pragma once

#include "engine/Singleton.h"

#include <map>

/// Opens the help desk's views, and describes the device and the player on every ticket.
class HelpDeskManager : public ComponentSingleton<HelpDeskManager> {
public:
    void OnClickHelpCenter();
    /// `isRMA`: the ticket comes from the rate prompt.
    void OnClickContactUs(bool isRMA);
    void OnClickArticleDeepLink(int64_t articleId);
    void OnClickTermsAndPrivacy();

    static std::string ReturnTagsForTicket(bool isRMA);
    static std::vector<std::pair<int64_t, std::string>> ReturnCustomFieldsForTicket();
    static std::map<std::string, std::string> ReturnUserFields();
    static std::vector<int64_t> ReturnSectionIdsForHelpCenter();
    static std::vector<int64_t> ReturnSectionIdsForLegal();
};
