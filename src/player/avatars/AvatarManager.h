#pragma once

#include "core/Model.h"
#include "shell/bases/NonMonoManager.h"

// TODO(profile): the rest of the class.
class AvatarManager : public NonMonoManager<AvatarManager> {
public:
    struct AvatarDataModel {
        std::string title;
        JSON_FIELDS(title)
    };

    void Init(const std::vector<AvatarDataModel>& /*avatars*/) {}
};
