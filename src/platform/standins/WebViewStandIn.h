#pragma once

#include "platform/WebView.h"
#include "platform/standins/StandIn.h"

/// For when the sandbox is in this process, where no browser could reach it. It fetches the real page and shows its
/// heading, paragraphs, links and buttons on a sheet.
///
///     {"webView": {"message": "form://action?status=complete"}}                 the open page sends this
///     {"webView": {"message": "form://action", "from": "https://a.example/"}}   as if it had gone there first
class WebViewStandIn : public WebView, public StandIn {
public:
    WebViewStandIn() : StandIn("webView") {}

    Node Open(const Node& parent, const std::string& url, Listener listener) override;
    void Stage(const Json& orders) override;

private:
    Node m_page;
};
