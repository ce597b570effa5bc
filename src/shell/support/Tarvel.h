#pragma once

#include <exception>
#include <string>
#include <string_view>

/// A namespace, so that the legacy client can reopen it for its facade without burdening everyone who logs.
namespace TarvelClient::Tarvel {

/// The app's bridge to the crash reporter; it writes to no console. "ERR" and "ERROR" make a non-fatal report. Any
/// other level is dropped, unless `notify` asks for a log line. The colour has no effect.
/// Never pass a key, a token or a receipt. Off the main thread, use only the levels that are dropped.
void Log(const std::string& data, std::string_view logLevel = "INFO", std::string_view color = {}, bool notify = false);

/// At "E", "EX" or "EXCEPTION" the exception itself is reported; at other levels its message is logged as above.
void Log(const std::exception& data, std::string_view logLevel, std::string_view color = {}, bool notify = false);

} // namespace TarvelClient::Tarvel

namespace Tarvel = TarvelClient::Tarvel;
