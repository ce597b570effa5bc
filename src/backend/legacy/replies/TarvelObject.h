#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"

namespace TarvelClient {

/// The columns of one row of a legacy controller.
class TarvelObject {
public:
    explicit TarvelObject(std::string controllerUrl) : m_controllerUrl(std::move(controllerUrl)) {}

    Json& operator[](const std::string& column) { return m_columns[column]; }

    void Save() const;
    /// With the user's token.
    void SaveForUser() const;
    void SaveCallback(const TarvelCallbackReturn& ret) const;

private:
    std::string m_controllerUrl;
    Json m_columns = Json::object();
};

} // namespace TarvelClient
