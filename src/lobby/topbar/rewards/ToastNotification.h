#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <queue>

/// The banner under the header that announces rewards, one at a time and in order.
class ToastNotification : public Component {
public:
    struct ToastNotificationInfo {
        std::string title;
        std::string message;
        Sprite icon;
        /// "cur1" to "cur5", "XP", "cur10_VIP", or a word such as "FURNITURE".
        std::string currency;
        /// A factor, dollars or days, by currency.
        int multiplier = -1;
        /// Called once the toast is fully shown.
        Action onToastShown;
    };

    void ShowToast(ToastNotificationInfo info);
    /// Ends the present toast at once, and shows the next.
    void HideToast();
    Vector2 IconPosition() const { return icon.Position(); }

    static std::string MultiplierText(std::string_view currency, int multiplier);

private:
    static constexpr float FADE_TIME = 1;
    static constexpr float CLOSE_DELAY = 1.5f;

    Routine ShowQueuedToasts();
    Routine ShowToastRoutine(ToastNotificationInfo info);
    Routine Fade(float from, float to);

    Node toastGroup{this, "toastGroup"};
    Image icon{this, "icon"};
    Label title{this, "title"};
    Label message{this, "message"};
    Label multiplier{this, "multiplier"};
    RoutineHandle currentToastRoutine;
    std::queue<ToastNotificationInfo> toastQueue;
};
