#pragma once

#include "core/Encoding.h"
#include "platform/Device.h"
#include "platform/Service.h"

namespace Mail {

/// Blanks become "%20": a mail app would show a "+" as it is.
inline std::string MyEscapeURL(std::string_view url) {
    return Encoding::EscapeUrl(url);
}

/// Opens the device's mail app with the message filled in.
inline void Compose(const std::string& recipient, std::string_view subject, std::string_view body) {
    Service<Device>().OpenUrl("mailto:" + recipient + "?subject=" + MyEscapeURL(subject) +
                              "&body=" + MyEscapeURL(body));
}

} // namespace Mail
