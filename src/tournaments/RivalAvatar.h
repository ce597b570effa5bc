#pragma once

#include "engine/Widgets.h"

/// A player's picture, fetched only while it is in view. A stranger's face stands in until it comes.
class RivalAvatar : public Component {
public:
    void Show(const std::string& url);

private:
    /// Tries again after a failure.
    void OnEnable() override { GetAvatar(); }
    void GetAvatar();

    Image picture{GetNode()};
    const Sprite defaultAvatar = Field("defaultAvatar");
    std::string playerPhoto;
    RoutineHandle download;
};
