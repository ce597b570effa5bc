/*
 * Maps operations on users, their settings, their statistics and bans to paths of the legacy
 * backend. An operation that sends something names its fields and passes them to Endpoint, where
 * User asks for the current user's token and Anyone does not. The server's answer comes back
 * through the callback. Private inheritance keeps Endpoint's Get and Post out of reach of callers,
 * who see just the named operations.
 */
#pragma once

#include "backend/legacy/services/Endpoint.h"

namespace TarvelClient {

struct TarvelUser : private Endpoint {
    static void LoginUsingFacebook(int64_t /*appID*/, int64_t /*userID*/, Text /*firstName*/, Text /*lastName*/,
                                   Text /*email*/, Text /*accessToken*/, Text /*accessTokenExpiresAt*/,
                                   Text /*picture*/, Callback /*callback*/) {}
    static void LoginAsGuest(Callback /*callback*/) {}
    static void LoadByFacebook(Text p_id, Callback callback) {
        Get("user/fetch_by_facebook", {{"id", p_id}}, Anyone, callback);
    }
    // The key becomes the name of the form field and is not escaped, so it must hold no "&", "="
    // or space. A key "nick" with the value "A B" travels as nick=A+B&.
    static void SaveField(Text key, const FormatArgument& value, Callback callback) {
        Post("user/edit", {{key, value}}, User, callback);
    }
};

struct TarvelUserSetting : private Endpoint {
    static void Load(Callback /*callback*/) {}
    // The overload without a key returns at once and leaves its callback uncalled; this one asks
    // the server.
    static void Load(Text key, Callback callback) { Get("usersettings/fetch", {{"setting_key", key}}, User, callback); }
    static void LoadFbShare(Callback callback) { Get("usersettings/fetch_UserFbShareRewards", {}, User, callback); }
    static void LoadDataVersion(Callback callback) { Get("usersettings/fetch_UserDataVerVal", {}, User, callback); }
    static void LoadFBLoginBonus(Callback callback) { Get("usersettings/fetch_UserFbLogin", {}, User, callback); }
    static void FetchLastLoginDate(Callback callback) { Get("user_setting/fetch_login_date", {}, User, callback); }
    // Saves go to "user_setting", while the keyed load reads from "usersettings". The two prefixes
    // are separate routes, so neither can be replaced by the other.
    static void Save(Text key, const FormatArgument& value, Callback callback) {
        Post("user_setting/edit", {{key, value}}, User, callback);
    }
    // The logger field comes first, then the members of the dictionary: {"level": 5} with the log
    // text "shop" gives logger=shop&level=5&. A null member is still sent, with an empty value.
    static void Save(const Json& dict, Callback callback, Text p_log) {
        Post("user_setting/edit", FieldsOf(dict, {{"logger", p_log}}), User, callback);
    }
    static void SaveData(Text key, const FormatArgument& value, Text url, Callback callback, Text p_log);
};

struct TarvelUserStatistics : private Endpoint {
    static void Load(Callback callback) { Get("user_statistics/fetch", {}, User, callback); }
    static void Load(Text key, Callback callback) { Get("user_statistics/fetch", {{"stat_key", key}}, User, callback); }
    static void Save(Text key, const FormatArgument& value, Callback callback) {
        Post("user_statistics/edit", {{key, value}}, User, callback);
    }
};

struct TarvelBan : private Endpoint {
    static void Load(Callback callback) { Get("ban/fetch", {}, Anyone, callback); }
    static void Load(int id, Callback callback) { Get("ban/fetch", {{"id", id}}, Anyone, callback); }
    // Needs no user, so it can be asked before anyone has logged in; the device id is the one
    // thing sent to tell who is asking.
    static void CheckIfBanned(Text device_id, Callback callback) {
        Get("ban/checkban", {{"device_id", device_id}}, Anyone, callback);
    }
};

} // namespace TarvelClient
