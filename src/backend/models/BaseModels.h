#pragma once

#include "core/Amount.h"

/// The backend's replies. A feature's own models reopen this namespace in its folder.
namespace AWSResponseModels {

struct BaseResponseModel {
    bool status = false;
    JSON_FIELDS(status)
};

/// The base of the records inside a reply.
struct BaseDataModel {};

/// Every failure, whether the backend or the gateway found it.
struct ErrorResponseModel : BaseResponseModel {
    struct InnerErrorReponseModel : BaseResponseModel {
        std::string errorCode;
        JSON_FIELDS_AFTER(BaseResponseModel, errorCode)
    };

    /// The backend's own code, such as "INVALID_BET_AMOUNT", or a text of the gateway's.
    std::string errorCode;
    /// The HTTP status; "0" when no reply arrived and "-1" for a GraphQL failure.
    std::string networkErrorCode;
    std::optional<InnerErrorReponseModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, errorCode, networkErrorCode, data)
};

/// Whether the reply's `status` is true. If it is not, the reply reads as an `ErrorResponseModel`.
inline bool Succeeded(const Json& reply) {
    return FromJson<BaseResponseModel>(reply).status;
}

} // namespace AWSResponseModels
