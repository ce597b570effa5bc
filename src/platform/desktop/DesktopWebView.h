#pragma once

#include "platform/WebView.h"

/// Qt WebEngine. Only its template imports that, so it costs nothing until a page is opened.
class DesktopWebView : public WebView {
public:
    Node Open(const Node& parent, const std::string& url, Listener listener) override;
};
