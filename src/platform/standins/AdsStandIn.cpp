/*
 * Simulates an ad network, with a timer for loading and a sheet for each ad, and reports each step
 * to the handlers registered for that format and kind. Load puts a unit in the loaded set after a
 * short delay and Show takes it out, so one load is good for one showing. Staged behaviours decide
 * where this path breaks off. Handlers run on another thread while the caller waits, so they must
 * not wait for the calling thread in turn.
 */
#include "platform/standins/AdsStandIn.h"

#include "core/Model.h"
#include "engine/world/Application.h"
#include "platform/standins/SimulatedSheet.h"

#include <thread>

namespace {

using Kind = AdEvent::Kind;

constexpr double loadSeconds = 0.1;
constexpr int noFillCode = 204;
constexpr int displayFailureCode = -4205;

/// Waits for it, so that a run on the virtual clock stays repeatable.
void OnAnotherThread(Action work) {
    std::thread(std::move(work)).join();
}

AdEvent EventOf(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) {
    return {.adUnitId = adUnitId,
            .info = {adUnitId, EnumName(format), "Simulated", "house", placement, "soda", 0.01, "estimated", ""}};
}

AdEvent Failed(AdEvent event, int code, std::string message) {
    event.errorCode = code;
    event.errorMessage = std::move(message);
    return event;
}

} // namespace

void AdsStandIn::Initialize(const std::string& /*sdkKey*/, Action onInitialized) {
    Record("initialize");
    // Set before the callback runs, so that the callback already finds the SDK initialized.
    m_isInitialized = true;
    OnAnotherThread(std::move(onInitialized));
}

void AdsStandIn::On(AdFormat format, Kind kind, Handler handler) {
    m_handlers[{format, kind}].push_back(std::move(handler));
}

// An event without handlers is dropped. A handler must not register another for the same format
// and kind, since that would grow the list being walked.
void AdsStandIn::Send(AdFormat format, Kind kind, const AdEvent& event) const {
    const auto handlers = m_handlers.find({format, kind});
    if (handlers == m_handlers.end()) return;
    OnAnotherThread([&] {
        for (const Handler& handler : handlers->second)
            handler(event);
    });
}

void AdsStandIn::Load(AdFormat format, const std::string& adUnitId) {
    Record("load", {{"format", EnumName(format)}, {"unit", adUnitId}});
    m_units.insert({format, adUnitId});
    // Copied now, so an order staged during the delay affects later loads only. A format that was
    // never staged gets the map's zero value, which is Fill.
    const Behaviour behaviour = m_behaviours[format];
    // A stalled load reports neither success nor failure, though its unit is still listed in the
    // debugger.
    if (behaviour == Behaviour::Stall) return;

    const auto finish = [=, this] {
        const AdEvent event = EventOf(format, adUnitId);
        if (behaviour == Behaviour::NoFill) return Send(format, Kind::LoadFailed, Failed(event, noFillCode, "No fill"));
        // Marked before the event goes out, so a handler that asks IsReady gets true.
        // FailToDisplay also loads normally and takes effect only in Show.
        m_loaded.insert({format, adUnitId});
        Send(format, Kind::Loaded, event);
    };
    Application::PostAfter(loadSeconds, Guard(finish));
}

bool AdsStandIn::IsReady(AdFormat format, const std::string& adUnitId) const {
    return m_loaded.contains({format, adUnitId});
}

void AdsStandIn::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record("show", {{"format", EnumName(format)}, {"placement", placement}});
    const AdEvent event = EventOf(format, adUnitId, placement);
    // The erasure comes first, so a staged display failure uses up the load as well. Showing a
    // unit that is not loaded fails in the same way.
    if (!m_loaded.erase({format, adUnitId}) || m_behaviours[format] == Behaviour::FailToDisplay)
        return Send(format, Kind::DisplayFailed, Failed(event, displayFailureCode, "The ad could not be displayed"));

    // Both events precede the sheet, so revenue is reported even for a video that is closed early.
    Send(format, Kind::Displayed, event);
    Send(format, Kind::RevenuePaid, event);
    Present(format, event);
}

void AdsStandIn::Present(AdFormat format, const AdEvent& event) {
    // These closures copy the event, because a button may be tapped after this method has
    // returned.
    const auto hide = [=, this] { Send(format, Kind::Hidden, event); };
    const auto finish = [=, this] {
        AdEvent reward = event;
        reward.rewardLabel = "reward";
        reward.rewardAmount = 1;
        // The reward goes out before Hidden, so a listener that settles matters on Hidden already
        // knows of it. Closing early sends Hidden alone.
        Send(format, Kind::ReceivedReward, reward);
        hide();
    };
    const auto visit = [=, this] {
        Send(format, Kind::Clicked, event);
        hide();
    };

    using Choices = std::vector<SimulatedSheet::Choice>;
    const bool isRewarded = format == AdFormat::Rewarded;
    SimulatedSheet::Show({.service = "Ad",
                          .title = isRewarded ? "Rewarded video" : "Interstitial",
                          .text = isRewarded ? "A video would play here. Finish it to earn the reward."
                                             : "A full-screen ad would be shown here.",
                          .picture = "icons/ad",
                          .choices = isRewarded ? Choices{{"FINISH VIDEO", finish}, {"CLOSE EARLY", hide}}
                                                : Choices{{"CLOSE AD", hide}, {"LEARN MORE", visit}}});
}

void AdsStandIn::ShowMediationDebugger() {
    Record("debugger");
    std::string text = m_isInitialized ? "Initialised, with the simulated network." : "Not initialised yet.";
    for (const auto& [format, unit] : m_units)
        text += "\n" + EnumName(format) + " " + unit + ": " + (IsReady(format, unit) ? "ready" : "not loaded");
    SimulatedSheet::Show(
        {.service = "Ad", .title = "Mediation debugger", .text = text, .picture = "icons/ad", .choices = {{"DONE"}}});
}

void AdsStandIn::Stage(const Json& orders) {
    for (const auto& [name, order] : orders.items()) {
        // The presence of the name is enough; its value is not read.
        if (name == "drop") {
            m_loaded.clear();
            continue;
        }
        const bool understood = (name == "rewarded" && ReadJson(order, m_behaviours[AdFormat::Rewarded])) ||
                                (name == "interstitial" && ReadJson(order, m_behaviours[AdFormat::Interstitial]));
        // An unknown name or an unreadable value hands the whole set of orders to the base class.
        if (!understood) StandIn::Stage(orders);
    }
}
