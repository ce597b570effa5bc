#pragma once

#include "engine/Singleton.h"

// TODO(profile): the rest of the class.
class HelpDeskManager : public ComponentSingleton<HelpDeskManager> {
public:
    void OnClickArticleDeepLink(int64_t /*articleId*/) {}
};
