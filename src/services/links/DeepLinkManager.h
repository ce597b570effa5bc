#pragma once

#include "engine/Singleton.h"

// TODO(links): the rest of the class.
class DeepLinkManager : public ComponentSingleton<DeepLinkManager> {
public:
    static inline bool AllowedToProcessDeeplinkActions = false;

    void ProcessDeepLink(const std::string& /*url*/, const std::string& /*type*/) {}
    void ProcessAction(const std::string& /*action*/, const std::string& /*arg1*/, const std::string& /*arg2*/,
                       bool /*returnToHome*/) {}
    void ProcessEngagementDeepLink(const std::string& action, const std::string& arg1, const std::string& arg2 = {}) {
        if (!action.empty()) ProcessAction(action, arg1, arg2, true);
    }
    void ProcessStoredAction() {}
};
