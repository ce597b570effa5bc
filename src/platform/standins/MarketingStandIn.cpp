/*
 * Simulates a marketing service: it records analytics calls, serves remote settings and shows
 * in-app messages. Start stores the app's listeners and begins a loop that rereads the settings
 * file every two seconds. Staged settings are laid over the file when an attribute is looked up,
 * so neither source overwrites the other. Notifications and messages need the stored listeners and
 * throw if staged before Start, whereas settings and readiness can be staged earlier.
 */
#include "platform/standins/MarketingStandIn.h"

#include "core/Model.h"
#include "engine/world/Application.h"
#include "platform/standins/SimulatedSheet.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr double refreshSeconds = 2;

struct MessageButton {
    std::string caption;
    std::string action;
    JSON_FIELDS(caption, action)
};

struct Message {
    std::string title;
    std::string text;
    std::vector<MessageButton> buttons;
    JSON_FIELDS(title, text, buttons)
};

// Begins as an object, so that no attributes give {} and not null.
Json AsObject(const MarketingSdk::Attributes& attributes) {
    Json object = Json::object();
    for (const auto& [name, value] : attributes)
        object[name] = value;
    return object;
}

} // namespace

MarketingStandIn::MarketingStandIn(PlatformKind kind)
    : StandIn("marketing"), m_kind(kind), m_file(Application::DataDirectory() / "remote-settings.json") {}

void MarketingStandIn::Stage(const Json& orders) {
    if (!orders.is_object()) return StandIn::Stage(orders);
    for (const auto& [name, order] : orders.items()) {
        if (name == "settings" && order.is_object())
            m_stagedSettings.merge_patch(order);
        else if (name == "ready" && order.is_boolean())
            m_ready = order.get<bool>();
        else if (name == "push")
            Started().pushListener->OnNotificationReceived(order);
        else if (name == "openPush")
            Started().pushListener->OnOpenedFromPushNotification(order);
        else if (name == "message")
            ShowMessage(order);
        else
            StandIn::Stage({{name, order}});
    }
}

const MarketingSdk::Options& MarketingStandIn::Started() const {
    if (!m_options) throw std::logic_error("The marketing service has not started. Launch the app first.");
    return *m_options;
}

void MarketingStandIn::Start(int64_t appId, const std::string& apiKey, Options options) {
    Record("start", {{"appId", appId}, {"apiKey", apiKey}, {"appVersion", options.appVersion}});
    m_options = std::move(options);
    KeepResourcesFresh();
}

void MarketingStandIn::KeepResourcesFresh() {
    // The timer runs on while downloads are disabled, so enabling them takes effect at the next
    // round. Refresh reports a problem only when the content has changed, which keeps the warning
    // from repeating every two seconds.
    if (const auto problem = m_autoDownloadEnabled ? m_file.Refresh() : std::nullopt) {
        Record("warning", {{"text", *problem}});
        // Not through the console, which the app has switched off by now.
        if (m_kind == PlatformKind::Desktop) fmt::print(stderr, "Warning: {}\n", *problem);
    }
    Application::PostAfter(refreshSeconds, Guard(&MarketingStandIn::KeepResourcesFresh));
}

std::optional<std::string> MarketingStandIn::ResourceAttribute(std::string_view resourceId,
                                                               std::string_view name) const {
    // Looked up by name alone, so a staged value applies to that attribute in every resource.
    const Json& staged = Member(m_stagedSettings, name);
    const Json& value = staged.is_null() ? m_file.Attribute(resourceId, name) : staged;
    // Only plain values can be returned as text. Strings come without their JSON quotes; objects
    // and arrays count as absent.
    if (value.is_null() || value.is_structured()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : JsonText(value);
}

void MarketingStandIn::ShowMessage(const Json& description) {
    // Fetched before the checks below, so that staging a message too early throws even when
    // messaging is disabled.
    const auto listener = Started().messageListener;
    // A message that arrives while another is open is dropped, not queued.
    if (!m_messagingEnabled || m_message) return;

    const auto message = FromJson<Message>(description);
    SimulatedSheet::Content content{
        .service = "In-app message", .title = message.title, .text = message.text, .picture = "icons/gift"};
    for (const MessageButton& button : message.buttons)
        content.choices.push_back({button.caption, Guard([this, button] { OnMessageClosed(button.action); })});
    // The close button passes an empty action, so listeners hear of the dismissal but of no
    // button.
    content.onDismiss = Guard([this] { OnMessageClosed(""); });

    Record("message", {{"title", message.title}});
    // The listener is called on both sides of Show: OnShow before the sheet exists, OnShowing once
    // it is up.
    listener->OnShow();
    m_message = SimulatedSheet::Show(std::move(content));
    listener->OnShowing();
}

void MarketingStandIn::OnMessageClosed(const std::string& customAction) {
    // Cleared before the listeners run, because ShowMessage would drop a message that one of them
    // causes while this is still set.
    m_message = nullptr;
    Started().messageListener->OnDismiss();
    // The action follows OnDismiss, so the app has already handled the closing when it acts on the
    // button.
    if (!customAction.empty()) Started().buttonListener->OnAction(customAction);
}

void MarketingStandIn::NamedEvent(const std::string& name, const Attributes& payload) {
    RecordEvent(name, AsObject(payload));
}

void MarketingStandIn::CurrencyGiven(const std::string& currency, double amount) {
    Record("currencyGiven", {{"currency", currency}, {"amount", amount}});
}

void MarketingStandIn::ItemPurchase(const std::string& item, const std::string& currency, int cost, int quantity) {
    Record("itemPurchase", {{"item", item}, {"currency", currency}, {"cost", cost}, {"quantity", quantity}});
}

void MarketingStandIn::StorePurchase(int quantity, const std::string& productId, double price,
                                     const std::string& currencyCode, const std::optional<Reward>& reward) {
    Json details = {{"quantity", quantity}, {"productId", productId}, {"price", price}, {"currencyCode", currencyCode}};
    // Left out entirely when the purchase carries no reward.
    if (reward) details["reward"] = {{"currency", reward->currency}, {"amount", reward->amount}};
    Record("storePurchase", std::move(details));
}

void MarketingStandIn::UserUpdate(const Attributes& properties) {
    Record("userUpdate", AsObject(properties));
}

void MarketingStandIn::UserUpdate(const std::string& name, DateTime date) {
    // Becomes a one-entry update with the date as ISO 8601 text, and is recorded like the other
    // overload.
    UserUpdate({{name, date.ToIso8601()}});
}

void MarketingStandIn::Identify(const std::string& playerId) {
    Record("identify", {{"id", playerId}});
}
