/*
 * Sends the columns of one row to its controller and logs the outcome. Both saves bind a copy of
 * the object into the callback, so the reply may arrive after the original is gone or changed. The
 * logged columns are thus those held at the time of the save.
 */
#include "backend/legacy/replies/TarvelObject.h"

#include "backend/legacy/TarvelFacade.h"

namespace TarvelClient {

void TarvelObject::Save() const {
    Tarvel::Log("TarvelObject - Save row: " + m_controllerUrl);
    Tarvel::SaveRow(m_controllerUrl, m_columns, std::bind_front(&TarvelObject::SaveCallback, *this));
}

void TarvelObject::SaveForUser() const {
    Tarvel::Log("TarvelObject - Save user row: " + m_controllerUrl);
    Tarvel::SaveUserRow(m_controllerUrl, m_columns, std::bind_front(&TarvelObject::SaveCallback, *this));
}

void TarvelObject::SaveCallback(const TarvelCallbackReturn& ret) const {
    if (ret.GetCallbackType() != CallbackType::SUCCESS) return Tarvel::Log("TarvelObject - SaveCallback - Failure");
    std::string line = "TarvelObject - SaveCallback - SUCCESS: Saved '" + m_controllerUrl + "': ";
    // The result is named because items() only refers to the JSON it walks; a temporary would be
    // gone before the loop began.
    const Json loggable = WithoutSecrets(m_columns);
    for (const auto& [column, value] : loggable.items())
        line += column + "=" + TextOf(value) + ";";
    Tarvel::Log(line);
}

} // namespace TarvelClient
