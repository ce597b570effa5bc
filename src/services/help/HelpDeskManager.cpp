/*
 * Opens the help desk's pages and ticket form, and gathers the facts that go with a ticket. The
 * click handlers call the HelpDesk service first and then record the matching event.
 * OnClickContactUs passes the tags and custom fields built below, which combine device details
 * with the player's data. The numeric IDs of articles, sections and fields come from the
 * configuration under "helpDesk.", so no ID is written in the code.
 */
#include "services/help/HelpDeskManager.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/HelpDesk.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"

namespace {

// Takes the name without its prefix: "SECTION_FAQ" is looked up as "helpDesk.SECTION_FAQ". A new
// name used here needs an entry of that form in the configuration.
int64_t IdOf(const std::string& name) {
    return Configuration::GetNumber("helpDesk." + name);
}

// Replaces only an empty text, so a ticket shows that a fact was missing instead of a blank; a
// text of blanks stays as it is.
std::string OrNotAvailable(const std::string& text) {
    return text.empty() ? "N/A" : text;
}

} // namespace

void HelpDeskManager::OnClickHelpCenter() {
    Service<HelpDesk>().OpenHelpCenter();
    EventManager::Instance()->Record_Player_OpenHelp();
}

void HelpDeskManager::OnClickContactUs(bool isRMA) {
    Service<HelpDesk>().OpenTicketForm(ReturnTagsForTicket(isRMA), ReturnCustomFieldsForTicket());
    EventManager::Instance()->Record_Player_OpenContactUs();
}

void HelpDeskManager::OnClickArticleDeepLink(int64_t articleId) {
    Service<HelpDesk>().OpenArticle(articleId);
    EventManager::Instance()->Record_Player_OpenArticle(articleId);
}

// The terms are an ordinary help article, but the click is recorded as opening the legal page and
// not as opening an article.
void HelpDeskManager::OnClickTermsAndPrivacy() {
    Service<HelpDesk>().OpenArticle(IdOf("ARTICLE_TERMS_AND_PRIVACY"));
    EventManager::Instance()->Record_Player_OpenLegal();
}

// Joins the tags with blanks into one string. On Android, from the rate prompt and with version
// 2.1.0, the result is "Android rateMyApp v2.1.0".
std::string HelpDeskManager::ReturnTagsForTicket(bool isRMA) {
    const std::string system = Text::ToLower(Service<Device>().Info().operatingSystem);
    std::vector<std::string> tags;
    // An empty system name adds no platform tag at all; "OS_N/A" stands for a name that has
    // neither "android" nor "ios" in it. The name was made lowercase above, so the search must use
    // lowercase words.
    if (!system.empty())
        tags.emplace_back(Text::Contains(system, "android") ? "Android"
                          : Text::Contains(system, "ios")   ? "iOS"
                                                            : "OS_N/A");
    if (isRMA) tags.emplace_back("rateMyApp");
    tags.push_back(Format("v{0}", Application::Version()));
    return Text::Join(tags, " ");
}

std::vector<std::pair<int64_t, std::string>> HelpDeskManager::ReturnCustomFieldsForTicket() {
    const Device& device = Service<Device>();
    const DeviceInfo& info = device.Info();
    const auto player = PlayerDataManager::Instance();
    // Each name is the configuration key of a ticket field, without the "helpDesk." prefix. The
    // values have different types and are held as FormatArgument, so that one loop can turn them
    // all into text.
    const std::pair<const char*, FormatArgument> facts[] = {
        {"CUSTOM_FIELD_ID_OS", info.operatingSystem},
        {"CUSTOM_FIELD_ID_DEVICE_NAME", info.name},
        {"CUSTOM_FIELD_ID_DEVICE_MODEL", info.model},
        {"CUSTOM_FIELD_ID_DEVICE_TYPE", info.type},
        {"CUSTOM_FIELD_ID_DEVICE_ID", player->DeviceId()},
        {"CUSTOM_FIELD_ID_ADVERTISER_ID", player->AdvertisingId()},
        {"CUSTOM_FIELD_ID_BATTERY_STATUS", device.GetBattery().status},
        {"CUSTOM_FIELD_ID_BATTERY_LEVEL", device.GetBattery().level},
        {"CUSTOM_FIELD_ID_PROCESSOR_TYPE", info.processorType},
        {"CUSTOM_FIELD_ID_SYSTEM_MEMORY", info.systemMemoryMegabytes},
        {"CUSTOM_FIELD_ID_PLAYER_AUTH_TYPE", AWSController::Instance()->currentAuthStatus},
        {"CUSTOM_FIELD_ID_PLAYER_COINS", player->Coins()},
        {"CUSTOM_FIELD_ID_PLAYER_DAILYENTRIES", ForLog(player->GetEntryFromShortCode("DAILY").totalEntries)},
        {"CUSTOM_FIELD_ID_PLAYER_DIAMONDS", player->Diamonds()},
        {"CUSTOM_FIELD_ID_PLAYER_HASADSENABLED", player->HasAdsEnabled()},
        {"CUSTOM_FIELD_ID_PLAYER_LEVEL", player->Level()},
        {"CUSTOM_FIELD_ID_PLAYER_LINKEDFACEBOOKID", player->LinkedFacebookID},
        {"CUSTOM_FIELD_ID_PLAYER_NAME", player->PlayerName()},
        {"CUSTOM_FIELD_ID_PLAYER_PURCHASECOUNT", player->PurchaseCount()},
        {"CUSTOM_FIELD_ID_PLAYER_SLOTSSPINCOUNT", player->SlotsSpinCount()},
        {"CUSTOM_FIELD_ID_PLAYER_PLAYERTIER", player->PlayerTier()},
        {"CUSTOM_FIELD_ID_PLAYER_VIPLEVEL", player->VIPMetal()},
        {"CUSTOM_FIELD_ID_PLAYER_VIP_STARTDATE", player->VIPStartDate()},
        {"CUSTOM_FIELD_ID_PLAYER_VIP_ENDDATE", player->VIPExpirationDate()},
        {"CUSTOM_FIELD_ID_PLAYER_PLAYERID", player->PlayerId()},
        {"CUSTOM_FIELD_ID_CONNECTION_TYPE", device.Reachability()},
    };
    std::vector<std::pair<int64_t, std::string>> fields;
    // Fields keep the order of the table, and an empty value is still sent, as "N/A", so a ticket
    // always has the full set.
    for (const auto& [name, value] : facts)
        fields.emplace_back(IdOf(name), OrNotAvailable(ToText(value)));
    return fields;
}

// These keys are fixed texts and are not looked up in the configuration, unlike the ticket fields.
std::map<std::string, std::string> HelpDeskManager::ReturnUserFields() {
    const auto player = PlayerDataManager::Instance();
    return {{"playerid", OrNotAvailable(player->PlayerId())},
            {"facebookid", OrNotAvailable(player->LinkedFacebookID)},
            {"name", OrNotAvailable(player->PlayerName())}};
}

std::vector<int64_t> HelpDeskManager::ReturnSectionIdsForHelpCenter() {
    return {IdOf("SECTION_ANNOUNCEMENTS"), IdOf("SECTION_FAQ")};
}

std::vector<int64_t> HelpDeskManager::ReturnSectionIdsForLegal() {
    return {IdOf("SECTION_LEGAL")};
}
