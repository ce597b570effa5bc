/*
 * Turns what happens to interstitials, rewarded videos, offerwalls and surveywalls into events
 * that share the brivanacasino.ad prefix. Each recorder builds a GameEvent from its own arguments,
 * and those that receive AdNetworkDetails pass it through WithDetails before RecordEvent. Two
 * remote switches act separately: TrackAdNetworkInfo decides whether the network's keys are in the
 * event, and EnableAttribution decides whether a display or click also goes to AttributionManager.
 * Revenue takes one more path, ReportAdImpression, ahead of its event. The recorders keep no state
 * of their own, so they don't check that a load, display and dismissal come in order.
 */
#include "services/events/EventManager.h"

#include "services/attribution/AttributionManager.h"
#include "services/events/GameEvent.h"
#include "services/settings/RemoteSettings.h"

namespace {

// Takes the event by value, so the caller's temporary can be extended and handed back. Switched
// off, the nine keys below are absent rather than empty, which lets a reader of the data tell the
// setting from a network that gave nothing.
GameEvent WithDetails(GameEvent event, const AdNetworkDetails& details) {
    if (!RemoteSettings::TrackAdNetworkInfo()) return event;
    // These keys go after those the recorder set. adUnitIdentifier and placement are distinct from
    // adUnitId and placementId; under the same name, AddParams would overwrite the recorder's
    // value in place. Empty texts and a revenue of 0 are sent too, as nothing filters them.
    return event.AddParams({{"adUnitIdentifier", details.adUnitIdentifier},
                            {"adFormat", details.adFormat},
                            {"networkName", details.networkName},
                            {"networkPlacement", details.networkPlacement},
                            {"placement", details.placement},
                            {"creativeIdentifier", details.creativeIdentifier},
                            {"revenue", details.revenue},
                            {"revenuePrecision", details.revenuePrecision},
                            {"DspName", details.DspName}});
}

} // namespace

// With details on, the keys are stored as playerId, adUnitId, placementId, isBackup and then the
// nine from the network. The player's id is there once PlayerDataManager exists.
void EventManager::Record_Ad_LoadInterstitial(const std::string& adUnitId, const std::string& placementId,
                                              bool isBackup, const AdNetworkDetails& details) {
    RecordEvent(WithDetails({"brivanacasino.ad.load_interstitial",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"isBackup", isBackup}}},
                            details));
}

void EventManager::Record_Ad_FailedToLoadInterstitial(const std::string& adUnitId, const std::string& placementId,
                                                      int errorCode, bool isBackup) {
    // The inner braces become Params and the outer ones a temporary GameEvent, through a
    // constructor that isn't explicit. Making that constructor explicit would stop calls of this
    // form from compiling.
    RecordEvent(
        {"brivanacasino.ad.failed_to_load_interstitial",
         {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}, {"isBackup", isBackup}}});
}

void EventManager::Record_Ad_LoadTimeoutInterstitial(const std::string& placementId, bool isBackup) {
    RecordEvent({"brivanacasino.ad.load_timeout_interstitial", {{"placementId", placementId}, {"isBackup", isBackup}}});
}

void EventManager::Record_Ad_FailedToDisplayInterstitial(const std::string& adUnitId, const std::string& placementId,
                                                         int errorCode, const std::string& message, bool isBackup,
                                                         const AdNetworkDetails& details) {
    RecordEvent(WithDetails({"brivanacasino.ad.failed_to_display_interstitial",
                             {{"adUnitId", adUnitId},
                              {"placementId", placementId},
                              {"errorCode", errorCode},
                              {"message", message},
                              {"isBackup", isBackup}}},
                            details));
}

void EventManager::Record_Ad_DisplayInterstitial(const std::string& adUnitId, const std::string& placementId,
                                                 bool isBackup, const AdNetworkDetails& details) {
    RecordEvent(WithDetails({"brivanacasino.ad.display_interstitial",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"isBackup", isBackup}}},
                            details));
    // Attribution has its own switch, so all four combinations with TrackAdNetworkInfo can occur:
    // with attribution on and network info off, the event goes out short and this call is still
    // made. The network details are not passed on here in either case.
    if (RemoteSettings::EnableAttribution())
        AttributionManager::Record_Event_DisplayInterstitial(adUnitId, placementId, isBackup);
}

void EventManager::Record_Ad_ClickInterstitial(const std::string& adUnitId, const std::string& placementId,
                                               bool isBackup, const AdNetworkDetails& details) {
    RecordEvent(WithDetails({"brivanacasino.ad.click_interstitial",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"isBackup", isBackup}}},
                            details));
    if (RemoteSettings::EnableAttribution())
        AttributionManager::Record_Event_ClickInterstitial(adUnitId, placementId, isBackup);
}

void EventManager::Record_Ad_DismissInterstitial(const std::string& adUnitId, const std::string& placementId,
                                                 bool isBackup, const AdNetworkDetails& details) {
    RecordEvent(WithDetails({"brivanacasino.ad.dismiss_interstitial",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"isBackup", isBackup}}},
                            details));
}

void EventManager::Record_Ad_RevenuePaidInterstitial(const std::string& adUnitId, const std::string& placementId,
                                                     const std::string& adPlatform, const AdNetworkDetails& details) {
    // This gets the details directly, before WithDetails applies its switch, so the revenue is
    // handed over even when TrackAdNetworkInfo is off.
    ReportAdImpression(adPlatform, details);
    // The amount reaches this event only through WithDetails. With network info off, the event
    // says that revenue was paid and names the adPlatform, but not how much.
    RecordEvent(WithDetails({"brivanacasino.ad.revenue_paid_interstitial",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"adPlatform", adPlatform}}},
                            details));
}

void EventManager::Record_Ad_UsingBackupInterstitial(const std::string& placementId) {
    RecordEvent({"brivanacasino.ad.using_backup_interstitial", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_LoadRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                               const AdNetworkDetails& details) {
    RecordEvent(WithDetails(
        {"brivanacasino.ad.load_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}}}, details));
}

void EventManager::Record_Ad_FailedToLoadRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                       int errorCode) {
    RecordEvent({"brivanacasino.ad.failed_to_load_rewarded_video",
                 {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}}});
}

void EventManager::Record_Ad_LoadTimeoutRewardedVideo(const std::string& placementId) {
    RecordEvent({"brivanacasino.ad.load_timeout_rewarded_video", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_FailedToDisplayRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                          int errorCode, const std::string& message,
                                                          const AdNetworkDetails& details) {
    RecordEvent(WithDetails(
        {"brivanacasino.ad.failed_to_display_rewarded_video",
         {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}, {"message", message}}},
        details));
}

void EventManager::Record_Ad_DisplayRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                  const AdNetworkDetails& details) {
    RecordEvent(WithDetails(
        {"brivanacasino.ad.display_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}}}, details));
    // The attribution call for rewarded videos takes the two ids alone; the interstitial one takes
    // the backup flag as well.
    if (RemoteSettings::EnableAttribution())
        AttributionManager::Record_Event_DisplayRewardedVideo(adUnitId, placementId);
}

void EventManager::Record_Ad_ClickRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                const AdNetworkDetails& details) {
    RecordEvent(WithDetails(
        {"brivanacasino.ad.click_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}}}, details));
    if (RemoteSettings::EnableAttribution()) AttributionManager::Record_Event_ClickRewardedVideo(adUnitId, placementId);
}

void EventManager::Record_Ad_DismissRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                  const AdNetworkDetails& details) {
    RecordEvent(WithDetails(
        {"brivanacasino.ad.dismiss_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}}}, details));
}

void EventManager::Record_Ad_RevenuePaidRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                      const std::string& adPlatform, const AdNetworkDetails& details) {
    // Same order as for interstitials: the impression first, with unfiltered details, then the
    // event. Putting this call behind TrackAdNetworkInfo would tie the revenue report to a switch
    // that otherwise affects event keys alone.
    ReportAdImpression(adPlatform, details);
    RecordEvent(WithDetails({"brivanacasino.ad.revenue_paid_rewarded_video",
                             {{"adUnitId", adUnitId}, {"placementId", placementId}, {"adPlatform", adPlatform}}},
                            details));
}

void EventManager::Record_Ad_ReceiveRewardedVideoReward(const std::string& adUnitId, const std::string& placementId,
                                                        int rewardAmount, const std::string& currency,
                                                        const AdNetworkDetails& details) {
    // A reward of 0 is still sent, because the parameters go through AddParam and not
    // AddIfPositive. Leaving the amount out would change the event's shape for the analytics back
    // office.
    RecordEvent(WithDetails({"brivanacasino.ad.receive_rewarded_video_reward",
                             {{"adUnitId", adUnitId},
                              {"placementId", placementId},
                              {"rewardAmount", rewardAmount},
                              {"currency", currency}}},
                            details));
}

void EventManager::Record_Ad_Offerwall_Display(const std::string& placementId) {
    // The wall events have a dot after offerwall or surveywall, where the interstitial and
    // rewarded video names use underscores. Keep the difference, since the names are part of the
    // contract with the back office.
    RecordEvent({"brivanacasino.ad.offerwall.display", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_Offerwall_Dismiss(const std::string& placementId) {
    RecordEvent({"brivanacasino.ad.offerwall.dismiss", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_Offerwall_RewardEarned(const std::string& placementId, int rewardAmount,
                                                    const std::string& currency) {
    RecordEvent({"brivanacasino.ad.offerwall.rewardearned",
                 {{"placementId", placementId}, {"rewardAmount", rewardAmount}, {"currency", currency}}});
}

// Surveywall events mirror the offerwall ones key for key, so a key added to one kind has to be
// added to the other if they are to stay comparable.
void EventManager::Record_Ad_Surveywall_Display(const std::string& placementId) {
    RecordEvent({"brivanacasino.ad.surveywall.display", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_Surveywall_Dismiss(const std::string& placementId) {
    RecordEvent({"brivanacasino.ad.surveywall.dismiss", {{"placementId", placementId}}});
}

void EventManager::Record_Ad_Surveywall_RewardEarned(const std::string& placementId, int rewardAmount,
                                                     const std::string& currency) {
    // The amount and currency are sent as given, so a negative amount would go through unchanged;
    // the caller decides what counts as a reward.
    RecordEvent({"brivanacasino.ad.surveywall.rewardearned",
                 {{"placementId", placementId}, {"rewardAmount", rewardAmount}, {"currency", currency}}});
}
