#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The support service's own views. None of them reports back.
class HelpDesk {
public:
    /// By the ids of the account's custom fields.
    using Fields = std::vector<std::pair<int64_t, std::string>>;

    virtual ~HelpDesk() = default;
    virtual void OpenHelpCenter() = 0;
    virtual void OpenArticle(int64_t articleId) = 0;
    /// The player sees neither the tags nor the fields.
    virtual void OpenTicketForm(const std::string& tags, const Fields& hiddenFields) = 0;
};
