/*
 * Covers friendships, the inbox and the leaderboards of the legacy backend. The friend and inbox
 * operations require the current user, while the ban reads and the leaderboards are open to
 * anyone. Many friend and inbox requests also send a user_id next to the token, so the caller
 * supplies that id itself. Reads are GET requests and changes are POST requests, with the answer
 * passed to the callback.
 */
#pragma once

#include "backend/legacy/services/Endpoint.h"

namespace TarvelClient {

// The numbers of these values index the column names in TarvelLeaderboards::LoadByTopGame. Adding
// or moving one means changing that table in step.
enum class GameSortBy { GamePlayed, GamesWon, GameBet };

struct TarvelFriendship : private Endpoint {
    // These two read the bans, despite their place.
    static void Load(Callback callback) { Get("ban/fetch", {}, Anyone, callback); }
    static void Load(int id, Callback callback) { Get("ban/fetch", {{"id", id}}, Anyone, callback); }

    static void GetList(Callback callback) { Get("friend/list", {}, User, callback); }
    static void GetStatus(int64_t friend_id, Callback callback) {
        Get("friend/status", {{"friend_id", friend_id}}, User, callback);
    }
    // Sends just the friend's id, as Decline, Delete and the short Add do; the user's own side is
    // known from the token.
    static void Approve(int64_t friend_id, Callback callback) {
        Post("friend/approve", {{"friend_id", friend_id}}, User, callback);
    }
    static void Decline(int64_t friend_id, Callback callback) {
        Post("friend/decline", {{"friend_id", friend_id}}, User, callback);
    }
    static void Add(int64_t friend_id, Callback callback) {
        Post("friend/add", {{"friend_id", friend_id}}, User, callback);
    }
    static void Delete(int64_t friend_id, Callback callback) {
        Post("friend/delete", {{"friend_id", friend_id}}, User, callback);
    }
    // The number of arguments picks the overload. This one posts to friend/addFriend with both ids
    // as text and a tag, whereas the two-argument Add posts a numeric friend_id to friend/add.
    static void Add(Text user_id, Text friend_id, Text tag, Callback callback) {
        Post("friend/addFriend", {{"user_id", user_id}, {"friend_id", friend_id}, {"tag", tag}}, User, callback);
    }
    static void GetFriendId(Text fb_id, Callback callback) {
        Get("user/fetch_user_id_with_fb_id", {{"user_FBid", fb_id}}, User, callback);
    }
    // The reverse of GetFriendId: that one turns a Facebook id into a user id, and this one turns
    // a user id into a Facebook id.
    static void GetFriendFbID(Text user_id, Callback callback) {
        Get("user/fetch_fb_id_with_user_id", {{"user_id", user_id}}, User, callback);
    }
    // Without a friend_id the field is left out, not sent empty: user "5" and tag "x" give
    // user_id=5&tag=x&.
    static void ChangeFriendTag(Text user_id, OptionalText friend_id, Text tag, Callback callback) {
        Post("friend/ChangeFriendTag", {{"user_id", user_id}, {"friend_id", friend_id}, {"tag", tag}}, User, callback);
    }
    // A single id takes the place of the user and friend pair that ChangeFriendTag sends.
    static void UpdateTagFromId(Text id, Text tag, Callback callback) {
        Post("friend/update_tag_from_id", {{"id", id}, {"tag", tag}}, User, callback);
    }
    static void CheckTag(Text user_id, Text friend_id, Callback callback) {
        Get("friend/CheckFriendtag", {{"user_id", user_id}, {"friend_id", friend_id}}, User, callback);
    }
    static void GetAllwithTag(Text user_id, Text tag, Callback callback) {
        Get("friend/fetch_friends_with_tag", {{"user_id", user_id}, {"tag", tag}}, User, callback);
    }
    // Sends the same fields as GetAllwithTag; the path alone asks for the opposite selection, so
    // mixing up the two paths would raise no error here.
    static void GetAllwithTagNotEqual(Text user_id, Text tag, Callback callback) {
        Get("friend/fetch_friends_with_tag_not_equal", {{"user_id", user_id}, {"tag", tag}}, User, callback);
    }
};

struct TarvelInbox : private Endpoint {
    static void GetGifts(Text user_id, Callback callback) {
        Get("inbox/get_gifts", {{"user_id", user_id}}, User, callback);
    }
    // Takes the same field as GetGifts and differs in its path, as CountNews does from GetNews.
    static void CountGifts(Text user_id, Callback callback) {
        Get("inbox/count_gifts", {{"user_id", user_id}}, User, callback);
    }
    static void GetNews(Text user_id, Callback callback) {
        Get("inbox/get_news", {{"user_id", user_id}}, User, callback);
    }
    static void CountNews(Text user_id, Callback callback) {
        Get("inbox/count_news", {{"user_id", user_id}}, User, callback);
    }
    // The status is passed on as given, with no check here, so the caller must use a value that
    // the server knows.
    static void UpdateStatus(Text user_id, Text inbox_id, Text status, Callback callback) {
        Post("inbox/status", {{"user_id", user_id}, {"inbox_id", inbox_id}, {"status", status}}, User, callback);
    }
};

struct TarvelLeaderboards : private Endpoint {
    static void LoadByTopGame(Text key, GameSortBy sortBy, Callback callback);
    // Has no sort field, unlike LoadByTopGame; the key is its one field.
    static void LoadByUserSetting(Text key, Callback callback) {
        Get("leaderboard/top_usersetting", {{"key", key}}, Anyone, callback);
    }
};

} // namespace TarvelClient
