/*
 * Shapes the two friend replies, one with lists and one with at most a single friend, both on top
 * of the base status.
 */
#pragma once

#include "backend/models/BaseModels.h"
#include "social/friends/FriendDataModel.h"

namespace AWSResponseModels {

struct AllFriendsResponseModel : BaseResponseModel {
    /// The friends.
    std::vector<FriendDataModel> friends1;
    /// The suggested friends.
    std::vector<FriendDataModel> friends2;
    JSON_FIELDS_AFTER(BaseResponseModel, friends1, friends2)
};

struct FriendResponseModel : BaseResponseModel {
    // The underscore is needed because `friend` is a C++ keyword.
    std::optional<FriendDataModel> friend_;
    JSON_FIELDS_AFTER(BaseResponseModel, friend_)
};

} // namespace AWSResponseModels
