#pragma once

#include "core/Json.h"
#include "engine/Widgets.h"

/// What the friends', gifts' and inbox's code has in common.
namespace Social {

std::string OwnId();

/// Fills each placeholder with one escaped segment. Nothing when a segment would lead to another route: ids come from
/// links, and escaping leaves "." and ".." as they are.
std::optional<std::string> Path(std::string_view pattern, const std::vector<std::string>& segments);

/// Blocks the screen until the reply, which comes even if the caller is gone by then. With no path it fails at once.
void Post(const std::optional<std::string>& path, const std::string& body, std::function<void(const Json&)> onReply);

/// The target keeps its picture when there is no address or the download fails.
Routine BindPicture(std::string url, Image target);

} // namespace Social
