/*
 * Shows a web page in a node made from a template, which is given the address and the path of the
 * trusted certificate. Messages from the page arrive as a node signal and go to the listener, as
 * do taps on the close button, which closes nothing by itself.
 */
#include "platform/desktop/DesktopWebView.h"

#include "engine/Widgets.h"
#include "platform/Configuration.h"

namespace {

class WebPage : public Component {
public:
    WebView::Listener listener;

private:
    void OnCreate() override { GetNode().On("messageSent", Guard(&WebPage::OnMessage)); }

    void OnMessage() {
        // A message that does not parse as an address is dropped.
        if (const auto address = Uri::Parse(GetNode().Get<std::string>("message")))
            Call(listener.onMessage, WebView::Message{GetNode().Get<std::string>("sender"), *address});
    }

    Button closeButton{this, "closeButton", [this] { Call(listener.onShouldClose); }};
};

} // namespace

Node DesktopWebView::Open(const Node& parent, const std::string& url, Listener listener) {
    const auto page = RequireTemplate("WebPage")
                          .With("trustedCertificate", Configuration::GetText("backend.trustedCertificate"))
                          .With("address", url)
                          .Instantiate<WebPage>(parent);
    if (!page) return {};
    page->listener = std::move(listener);
    return page->GetNode();
}
