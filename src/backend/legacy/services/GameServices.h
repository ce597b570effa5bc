/*
 * Reads game settings, achievements, quests and jackpots from the legacy backend, and reports
 * jackpot winners to it. None of the requests requires a user, so they go out without the user's
 * token. Reads put their fields in the query string and the winner updates put theirs in the body.
 * Several operations share one path and are told apart just by the fields they send.
 */
#pragma once

#include "backend/legacy/services/Endpoint.h"

namespace TarvelClient {

struct TarvelSetting : private Endpoint {
    static void Load(Callback callback) { Get("setting/fetch", {}, Anyone, callback); }
    /// By key when there is one; otherwise by category and subcategory.
    static void Load(OptionalText category, OptionalText subcategory, OptionalText key, Callback callback);
    // Sends the key even when it is empty, as setting_key=&, which is a different request from
    // Load(callback) with no field.
    static void LoadByKey(Text key, Callback callback) {
        Get("setting/fetch", {{"setting_key", key}}, Anyone, callback);
    }
    // An absent argument drops its field: category "slots" alone gives
    // setting/fetch?category=slots&. With both absent, the request is the same as that of
    // Load(callback).
    static void LoadBySubcategory(OptionalText category, OptionalText subcategory, Callback callback) {
        Get("setting/fetch", {{"category", category}, {"subcategory", subcategory}}, Anyone, callback);
    }
    static void LoadByCategory(Text category, Callback callback);
    static void LoadServerTime(Callback /*callback*/) {}
    static void LoadWelcomeResetTimer(Callback callback) { Get("setting/fetch_reset_timer", {}, Anyone, callback); }

    // The app may not save game-wide settings: these only log.
    static void Save(Text key, const FormatArgument& value, Callback callback) { Save("", "", key, value, callback); }
    // Returns without calling the callback, so a caller must not wait for an answer.
    static void Save(Text category, Text subcategory, Text key, const FormatArgument& value, Callback callback);
};

struct TarvelAchievement : private Endpoint {
    static void Load(Callback callback) { Get("achievement/fetch", {}, Anyone, callback); }
};

struct TarvelQuests : private Endpoint {
    static void Load(Callback callback) { Get("quests/fetch_daily_quests", {}, Anyone, callback); }
    static void GetQuestbyId(int id, Callback callback) {
        Get("quests/fetch_id_quests", {{"id", id}}, Anyone, callback);
    }
    // The daily and weekly quests come from the "setting" routes, while the other quest reads use
    // "quests".
    static void GetDailyQuests(Callback callback) { Get("setting/get_3dq", {}, Anyone, callback); }
    static void GetWeeklyQuests(Callback callback) { Get("setting/get_3wq", {}, Anyone, callback); }
    static void GetMansionQuests(Callback callback) { Get("quests/fetch_mansion_quests", {}, Anyone, callback); }
};

struct TarvelJackpot : private Endpoint {
    static void GetAllJackpot(Callback callback) { Get("jackpot/fetch_all_jackpot", {}, Anyone, callback); }
    // The three jackpot reads share one path and narrow it by the number of fields. This one sends
    // gamemode, submode and prizetype; GetJackpotSubMode leaves out the last, and
    // GetJackpotGameMode sends the first alone.
    static void GetJackpot(Text p_gamemode, Text p_submode, Text p_prizetype, Callback callback) {
        Get("jackpot/new_fetch_jackpot", {{"gamemode", p_gamemode}, {"submode", p_submode}, {"prizetype", p_prizetype}},
            Anyone, callback);
    }
    static void GetJackpotSubMode(Text p_gamemode, Text p_submode, Callback callback) {
        Get("jackpot/new_fetch_jackpot", {{"gamemode", p_gamemode}, {"submode", p_submode}}, Anyone, callback);
    }
    static void GetJackpotGameMode(Text p_gamemode, Callback callback) {
        Get("jackpot/new_fetch_jackpot", {{"gamemode", p_gamemode}}, Anyone, callback);
    }
    static void UpdateWinner(Text p_name, Text p_gamemode, Text p_submode, Text p_prizetype, Callback callback) {
        Post("jackpot/update_winner",
             {{"name", p_name}, {"gamemode", p_gamemode}, {"submode", p_submode}, {"prizetype", p_prizetype}}, Anyone,
             callback);
    }
    // Uses the same route as UpdateWinner, with tier in place of prizetype, so the field name is
    // what distinguishes the two requests.
    static void UpdateWinnerByTier(Text p_name, Text p_gamemode, Text p_submode, Text p_tier, Callback callback) {
        Post("jackpot/update_winner",
             {{"name", p_name}, {"gamemode", p_gamemode}, {"submode", p_submode}, {"tier", p_tier}}, Anyone, callback);
    }
    // Reads from a "usersettings" route, yet without a user, unlike the loads of
    // TarvelUserSetting.
    static void GetRandomAvatar(Callback callback) { Get("usersettings/fetch_Aimg", {}, Anyone, callback); }
};

} // namespace TarvelClient
