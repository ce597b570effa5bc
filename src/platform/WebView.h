#pragma once

#include "core/Uri.h"
#include "engine/Node.h"

/// A web page over the game. A page talks to the app by going to an address that is not a web one:
/// "form://action?status=complete" is a message with the path "action" and one argument.
class WebView {
public:
    struct Message {
        /// The address of the page that sent it.
        std::string sender;
        Uri address;

        std::string Path() const { return address.host + (address.path == "/" ? "" : address.path); }
        /// Empty when absent.
        std::string Argument(std::string_view name) const { return address.QueryValue(name); }
        /// Whether the sender has the scheme, host and port of that address.
        bool IsFromOriginOf(std::string_view url) const {
            const auto expected = Uri::Parse(url);
            const auto actual = Uri::Parse(sender);
            return expected && actual && expected->scheme == actual->scheme && expected->host == actual->host;
        }
    };

    struct Listener {
        std::function<void(const Message&)> onMessage;
        /// The player used the view's own close control.
        Action onShouldClose;
    };

    virtual ~WebView() = default;

    /// The view fills its parent at any size, and stays until its node is destroyed.
    virtual Node Open(const Node& parent, const std::string& url, Listener listener) = 0;
};
