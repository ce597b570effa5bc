#pragma once

#include "engine/Widgets.h"

/// One machine on the favourites panel. Its template binds its press to the panel.
class FavoriteButton : public Component {
public:
    void SetTheme(int chapter);
    /// A machine that the catalogue no longer lists can only be removed.
    void SetComingSoon(bool comingSoon);

    /// The machine's chapter.
    int themeIndex = 0;

private:
    Image picture{this, "picture"};
};
