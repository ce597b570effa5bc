/*
 * Declares the overlay that fills a list with one row component per known achievement and then
 * moves a shared count and bar.
 */
#pragma once

#include "engine/Widgets.h"

struct AchievementsItem : Component {
    Image icon{this, "icon"};
    // Active while the achievement is unfinished.
    Node dim{this, "dim"};
    Label title{this, "title"};
    Label subTitle{this, "subTitle"};
    Label progress{this, "progress"};
};

/// Lists the achievements afresh whenever it is shown.
class AchievementsOverlay : public Component {
    void OnEnable() override;
    void AdjustProgress();
    Routine MoveToAnim(float quotient);

    Node list{this, "list"};
    Image m_experienceBar{this, "m_experienceBar"};
    Label progressTxt{this, "m_experienceBar"};
    Button closeButton{this, "closeButton", [this] { SetActive(false); }};
};
