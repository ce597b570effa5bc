/*
 * Checks a JSON document against a table of settings, then answers lookups from it. Load tries
 * each entry of the table and keeps the document only if all of them fit. The getters share that
 * one document and reach it through Listed, which refuses a key that the table lacks. A Load must
 * therefore succeed before the first lookup, and a new setting needs its row in the table before
 * it can be read.
 */
#include "platform/Configuration.h"

#include "core/Model.h"

#include <stdexcept>

namespace {

// The shape a value must have. Only the two optional kinds accept a value that was left out.
enum class Kind { Text, OptionalText, Number, OptionalFlag, HttpsAddress, HostAndPath };

// The key is a path of member names joined by dots, and the view points into a literal, so it
// stays valid for the whole run.
struct Setting {
    std::string_view key;
    Kind kind;
};

// The sandbox's values are in sandbox/configuration.json.
constexpr Setting settings[] = {
    // "android" unless given; "ios", or any other word for neither.
    {"platform", Kind::OptionalText},
    {"appId", Kind::Text},
    // A build for the developers, which shows their tools to whoever plays it. Left out, it is not one.
    {"development", Kind::OptionalFlag},

    // The backend.
    {"backend.apiGatewayEndpoint", Kind::HostAndPath},
    {"backend.directAPIGatewayEndpoint", Kind::HostAndPath},
    {"backend.graphQueryEndpoint", Kind::HostAndPath},
    {"backend.directQueryEndpoint", Kind::HostAndPath},
    {"backend.slotsDataStorageEndpoint", Kind::HttpsAddress},
    {"backend.assetBundleStorageEndpoint", Kind::HttpsAddress},
    {"backend.webUIEndpoint", Kind::HttpsAddress},
    {"backend.identityEndpoint", Kind::HttpsAddress},
    {"backend.cognitoIdentityPoolId", Kind::Text},
    {"backend.googleWebClientId", Kind::Text},
    // The path of a PEM file to trust besides the system's certificates.
    {"backend.trustedCertificate", Kind::OptionalText},

    // Marketing, attribution and analytics.
    {"marketing.appId", Kind::Number},
    {"marketing.apiKey", Kind::Text},
    {"marketing.notificationIcon", Kind::Text},
    {"attribution.sdkKey", Kind::Text},

    // The store, ads and cash claims.
    {"ads.SDK_KEY", Kind::Text},
    {"ads.ADPLATFORM_NAME", Kind::Text},
    {"ads.INTERSTITIAL_ADUNITID", Kind::Text},
    {"ads.REWARDED_ADUNITID", Kind::Text},
    {"stores.webUrl", Kind::HttpsAddress},

    // Help and links.
    {"helpDesk.feedbackEmail", Kind::Text},
    {"helpDesk.ARTICLE_TERMS_AND_PRIVACY", Kind::Number},
    {"helpDesk.SECTION_ANNOUNCEMENTS", Kind::Number},
    {"helpDesk.SECTION_FAQ", Kind::Number},
    {"helpDesk.SECTION_LEGAL", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_OS", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_DEVICE_NAME", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_DEVICE_MODEL", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_DEVICE_TYPE", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_DEVICE_ID", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_ADVERTISER_ID", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_BATTERY_STATUS", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_BATTERY_LEVEL", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PROCESSOR_TYPE", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_SYSTEM_MEMORY", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_AUTH_TYPE", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_COINS", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_DAILYENTRIES", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_DIAMONDS", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_HASADSENABLED", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_LEVEL", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_LINKEDFACEBOOKID", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_NAME", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_PURCHASECOUNT", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_SLOTSSPINCOUNT", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_PLAYERTIER", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_VIPLEVEL", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_VIP_STARTDATE", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_VIP_ENDDATE", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_PLAYER_PLAYERID", Kind::Number},
    {"helpDesk.CUSTOM_FIELD_ID_CONNECTION_TYPE", Kind::Number},
    {"stores.googlePlayUrl", Kind::HttpsAddress},
    {"stores.appStoreReviewsUrl", Kind::HttpsAddress},
    {"invites.shareUrl", Kind::HttpsAddress},
    {"legal.copyright", Kind::Text},

    // The legacy client.
    {"legacy.host", Kind::Text},
    {"legacy.hashingKey", Kind::Text},
    {"legacy.avatarBaseUrl", Kind::HttpsAddress},

    // Live video.
    {"video.appId", Kind::Text},
};

// The last document that passed Load, kept whole, including members that the table does not list.
Json loaded;

const Json& Find(const Json& configuration, std::string_view key) {
    // A pointer, since a reference could not be moved on to the next member. For
    // "marketing.apiKey" it steps to `marketing`, then to `apiKey`. Nothing is copied, so the
    // result is good only while the document stays as it is.
    const Json* value = &configuration;
    for (const std::string& name : Text::Split(key, "."))
        value = &Member(*value, name);
    return *value;
}

std::optional<std::string_view> WhatItMustBe(const Json& value, Kind kind) {
    // Reading a text out of a value of another type would throw. Such a value counts as empty
    // here, and so fails each of the three kinds that need a text.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (kind == Kind::Text && text.empty()) return "a text";
    // An empty text passes here, unlike for Kind::Text.
    if (kind == Kind::OptionalText && !value.is_null() && !value.is_string()) return "a text, or left out";
    // Both 12.0 and "12" are refused: the first is stored as a floating-point number, the second
    // as a text.
    if (kind == Kind::Number && !value.is_number_integer()) return "a whole number";
    if (kind == Kind::OptionalFlag && !value.is_null() && !value.is_boolean()) return "true, false, or left out";
    if (kind == Kind::HttpsAddress && !text.starts_with("https://")) return "an address that starts with https://";
    if (kind == Kind::HostAndPath && (text.empty() || Text::Contains(text, "://")))
        return "a host and a path, without a scheme";
    // Nothing to complain of: the value fits its kind.
    return std::nullopt;
}

const Json& Listed(std::string_view key) {
    // An unlisted key is a mistake in the code, not in the file, so it throws instead of returning
    // a message. Load never checked such a value, and a misspelt key would otherwise go unnoticed.
    if (std::ranges::count(settings, key, &Setting::key) == 0)
        throw std::logic_error("\"" + std::string(key) + "\" is no configuration key. List it in Configuration.cpp.");
    return Find(loaded, key);
}

} // namespace

std::optional<std::string> Configuration::Load(const Json& configuration) {
    // Turned away first, since a list or a bare text has no members to look up.
    if (!configuration.is_object()) return "The configuration is not a JSON object.";
    // Stops at the first value that does not fit, in the table's order, so a file with two
    // mistakes reports them one load at a time.
    for (const auto& [key, kind] : settings)
        if (const auto expected = WhatItMustBe(Find(configuration, key), kind))
            return "The configuration value \"" + std::string(key) + "\" must be " + std::string(*expected) + ".";
    // Copied only after the whole table has passed. A failed load leaves the earlier values in
    // use.
    loaded = configuration;
    return std::nullopt;
}

std::string Configuration::GetText(std::string_view key) {
    // The key's kind is not compared with the getter, so the caller must choose the one that suits
    // it.
    return FromJson<std::string>(Listed(key));
}

int64_t Configuration::GetNumber(std::string_view key) {
    return FromJson<int64_t>(Listed(key));
}

bool Configuration::GetFlag(std::string_view key) {
    // The type is tested first because reading a bool from a missing value would throw. A flag
    // that was left out thus reads as false.
    return Listed(key).is_boolean() && Listed(key).get<bool>();
}
