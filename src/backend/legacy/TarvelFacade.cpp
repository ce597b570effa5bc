/*
 * Holds the client-wide token, manages the one current user, and turns generic row calls into
 * requests: loading GETs the controller's "/fetch" and saving POSTs to its "/edit". The token here
 * is separate from the current user's own, and setting one leaves the other as it was.
 */
#include "backend/legacy/TarvelFacade.h"

namespace TarvelClient::Tarvel {
namespace {

std::string userToken;

} // namespace

void CreateCurrentUser(TarvelCurrentUserType p_type) {
    // Any earlier user is destroyed first, with its fields, settings and token, so references to
    // it must not be kept.
    CurrentUser.emplace(p_type).Login();
}

void DestroyCurrentUser() {
    CurrentUser.reset();
}

std::string GetUserToken() {
    return userToken;
}

void SetUserToken(std::string token) {
    userToken = std::move(token);
}

void LoadRows(const std::string& controllerUrl, Callback callback) {
    LoadRows(controllerUrl, Json::object(), std::move(callback));
}

void LoadRows(const std::string& controllerUrl, const Json& dict, Callback callback) {
    Endpoint::Get(controllerUrl + "/fetch", Endpoint::FieldsOf(dict), Endpoint::Anyone, std::move(callback));
}

void SaveRow(const std::string& controllerUrl, const Json& dict, Callback callback) {
    Endpoint::Post(controllerUrl + "/edit", Endpoint::FieldsOf(dict), Endpoint::Anyone, std::move(callback));
}

void SaveUserRow(const std::string& controllerUrl, const Json& dict, Callback callback) {
    // Differs from SaveRow only in being sent as Endpoint::User.
    Endpoint::Post(controllerUrl + "/edit", Endpoint::FieldsOf(dict), Endpoint::User, std::move(callback));
}

} // namespace TarvelClient::Tarvel
