/*
 * Covers banners, coupons, link rewards and purchases of the legacy backend. The purchase requests
 * require the current user, so their headers carry a token when there is one. The others are open
 * to anyone and rely on the ids and texts passed in. Answers reach the caller through the
 * callback.
 */
#pragma once

#include "backend/legacy/services/Endpoint.h"

namespace TarvelClient {

struct TarvelBanner : private Endpoint {
    static void Load(Callback /*callback*/) {}
    // An absent BTag is sent as an empty field and not left out, because value_or turns it into
    // text. MTag "a", no BTag and session 2 give MTag=a&BTag=&session=2&.
    static void Load(Text MTag, OptionalText BTag, int session, Callback callback) {
        Get("banner/get_WSbanners", {{"MTag", MTag}, {"BTag", BTag.value_or("")}, {"session", session}}, Anyone,
            callback);
    }
    static void FetchFinalSession(Text MTag, Callback callback) {
        Get("banner/get_lastSession_new", {{"MTag", MTag}}, Anyone, callback);
    }
};

struct TarvelSlotBanner : private Endpoint {
    static void Load(Callback /*callback*/) {}
    static void Load(Text /*MTag*/, OptionalText /*BTag*/, int /*session*/, Callback /*callback*/) {}
    // Sends the same request as TarvelBanner::FetchFinalSession, so for one MTag both ask the
    // server the same thing.
    static void FetchFinalSession(Text MTag, Callback callback) {
        Get("banner/get_lastSession_new", {{"MTag", MTag}}, Anyone, callback);
    }
};

struct TarvelCoupon : private Endpoint {
    static void GetCoupon(Text coupon, Callback callback) {
        Get("coupon/get_goupon", {{"coupon", coupon}}, Anyone, callback);
    }
    // The three claims are GET requests with the id in the query string, as in ?id=12&.
    // UpdateCoupon and AddUserCoupon are POST requests, with their fields in the body.
    static void ClaimCouponWithLimitedTime(int id, Callback callback) {
        Get("coupon/claim_with_limited_time", {{"id", id}}, Anyone, callback);
    }
    static void ClaimCouponWithLimitedCoupon(int id, Callback callback) {
        Get("coupon/claim_with_limited_coupon", {{"id", id}}, Anyone, callback);
    }
    static void ClaimCoupon(int id, Callback callback) { Get("coupon/claim_coupon", {{"id", id}}, Anyone, callback); }
    static void UpdateCoupon(int id, Callback callback) {
        Post("coupon/update_coupon", {{"id", id}}, Anyone, callback);
    }
    // The request carries no token, so user_id is what names the user here and in AddUserCoupon.
    static void CheckUserCoupon(int user_id, int coupon_id, Callback callback) {
        Get("coupon/check_user_coupon", {{"user_id", user_id}, {"coupon_id", coupon_id}}, Anyone, callback);
    }
    static void AddUserCoupon(int user_id, int coupon_id, Callback callback) {
        Post("coupon/add_user_coupon", {{"user_id", user_id}, {"coupon_id", coupon_id}}, Anyone, callback);
    }
};

struct TarvelGLinks : private Endpoint {
    // The link id travels under the name "prize_id".
    static void GetLinkReward(Text linkid, Callback callback) {
        Get("glink/fetch_linkReward", {{"prize_id", linkid}}, Anyone, callback);
    }
};

struct TarvelPurchase : private Endpoint {
    static void LoadByCategory(Text /*category*/, Callback /*callback*/) {}
    // The platform is fixed to "Android", and the price is sent as the text that its
    // FormatArgument gives. The user is not among the fields: the token stands for them.
    static void EnrollPurchase(int itemId, const FormatArgument& price, Callback callback) {
        Post("user_item_purchase/enroll", {{"item_id", itemId}, {"purchase_price", price}, {"platform", "Android"}},
             User, callback);
    }
    // The values are escaped when they are added, so a "&" or "=" inside the signed text does not
    // split the field.
    static void VerifyPurchase(Text signedRequest, Text paymentId, Text requestId, Callback callback) {
        Post("user_item_purchase/verify",
             {{"signed_request", signedRequest}, {"payment_id", paymentId}, {"request_id", requestId}}, User, callback);
    }
    // Sends no fields; the token alone tells the server whose purchases are meant.
    static void SyncPurchases(Callback callback) { Get("user_item_purchase/sync", {}, User, callback); }
};

} // namespace TarvelClient
