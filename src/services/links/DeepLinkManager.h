#pragma once

#include "engine/Singleton.h"
#include "services/links/AppAction.h"

#include <optional>

/// The one dispatcher of actions, whether they come from a link, a push, a message or a button of the lobby's content.
class DeepLinkManager : public ComponentSingleton<DeepLinkManager> {
public:
    /// `error` is the backend's code, and empty on success.
    using PromoCallback = std::function<void(bool success, const std::string& error)>;

    static constexpr std::string_view promoAlreadyClaimed = "CLAIM_PROMO_CODE_REDEEM_THROTTLE";
    static constexpr std::string_view promoNotAvailable = "CLAIM_PROMO_CODE_PROMO_NOT_AVAILABLE";

    /// False while the app is loading. The latest action is then held until `ProcessStoredAction`.
    static inline bool AllowedToProcessDeeplinkActions = false;

    /// `type` names the source. A link is skipped when it equals the one before it, since the launch address is handed
    /// over again on every return to the foreground.
    void ProcessDeepLink(const std::string& url, const std::string& type);
    void ProcessEngagementDeepLink(const std::string& action, const std::string& arg1, const std::string& arg2 = {});
    /// `action` is a word of DeepLinkActions.cpp in any case, or an address to open outside the app.
    void ProcessAction(const std::string& action, const std::string& arg1, const std::string& arg2, bool returnToHome);
    void ProcessStoredAction();
    void ResetStoredAction() { storedAction.reset(); }

    /// Guard the callback.
    void HandlePromoCodeClaim(const std::string& promo, bool doubleable, bool silent, PromoCallback callback = {});

private:
    void Process(AppAction action);

    std::string lastDeepLinkUrl;
    std::optional<AppAction> storedAction;
};
