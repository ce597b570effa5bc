/*
 * Splits a provider's user record between two places that share one key: the token goes to the
 * secret store, the rest to the preferences as JSON text. Loading joins the two again, and
 * Completed fills the gaps in a new record from the loaded one.
 */
#include "backend/login/StoredUser.h"

#include "core/Model.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "platform/Service.h"
#include "shell/support/Tarvel.h"

namespace {

/// An empty text; null is not blank.
bool IsBlank(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

} // namespace

Json StoredUser::Load() const {
    Json record = ParseJson(Preferences::GetString(key));
    if (!record.is_object()) return {};
    Tarvel::Log(key + "||GetPreviousUser" + JsonText(WithoutSecrets(record)), "INFO", "green");
    // Older versions kept the token in the record itself.
    if (const auto token = Service<SecretStore>().Get(key)) record[tokenMember] = *token;
    return record;
}

void StoredUser::Save(Json record) const {
    Service<SecretStore>().Set(key, FromJson<std::string>(Member(record, tokenMember)));
    // Must stay before the text is built, so that the token reaches neither the preferences nor
    // the log.
    record.erase(tokenMember);
    Preferences::SetString(key, JsonText(record));
    Tarvel::Log(key + "||SaveUser" + JsonText(record), "INFO", "green");
}

void StoredUser::EraseToken() const {
    Service<SecretStore>().Erase(key);
    if (Json record = Load(); record.is_object() && record.erase(tokenMember)) Save(record);
}

Json StoredUser::Completed(Json record) const {
    const Json stored = Load();
    // A filled id that differs from the stored one leaves the record as it came; an empty id is
    // itself filled.
    if (!IsBlank(record[idMember]) && record[idMember] != Member(stored, idMember)) return record;
    for (const auto& member : record.items())
        if (IsBlank(member.value())) member.value() = FromJson<std::string>(Member(stored, member.key()));
    return record;
}
