/*
 * Fetches a web page and reduces it with regular expressions to a sheet of text and choices.
 * `Open` puts a page component on a new node and sends it to the first address. A tapped choice
 * leads back into `Go`, which loads an https address or a query and hands other targets to the
 * listener as messages. `Stage` sends such a message from the page opened last, without a tap.
 */
#include "platform/standins/WebViewStandIn.h"

#include "core/Text.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "platform/standins/SimulatedSheet.h"

#include <regex>

namespace {

// The matches hold iterators into `html`, so it must outlive them.
std::vector<std::smatch> FindAll(const std::string& html, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_iterator(html.begin(), html.end(), expression), std::sregex_iterator()};
}

// Joins the first group of each match, one to a line. With the patterns used below a text ends at
// its first inner tag: a paragraph whose second word is bold gives just the first word.
std::string TextsOf(const std::string& html, const char* pattern) {
    std::vector<std::string> texts;
    for (const std::smatch& match : FindAll(html, pattern))
        texts.push_back(match[1]);
    return Text::Join(texts, "\n");
}

class TextOnlyPage : public Component {
public:
    void Go(const std::string& method, const std::string& target) {
        if (target.starts_with("https://")) {
            url = target;
            StartRoutine(Load(method));
        } else if (target.starts_with('?')) {
            // Replaces the query of the current address: from page?step=1, the target ?step=2
            // leads to page?step=2. Without a query, `find` gives npos and `substr` keeps the
            // whole address.
            Go(method, url.substr(0, url.find('?')) + target);
        } else {
            Send(url, target);
        }
    }

    void Send(const std::string& sender, const std::string& message) {
        // A link that is no address goes nowhere, as in a browser.
        if (const std::optional<Uri> address = Uri::Parse(message))
            Call(listener.onMessage, WebView::Message{sender, *address});
    }

    WebView::Listener listener;
    std::string url;

private:
    // Takes `method` by value, so that the coroutine has its own copy however long it runs.
    Routine Load(std::string method) {
        // As a real view does, it can be closed while its page has yet to come.
        Show("");
        Pending<HttpResponse> pending;
        const auto call = Service<Http>().Send({.method = method, .url = url}, pending);
        const HttpResponse response = co_await pending;
        Show(response.body);
    }

    // A page that holds a scripted redirect is never shown: its target is followed at once.
    void Show(const std::string& html) {
        if (const std::string next = TextsOf(html, R"re(location\.replace\("([^"]*)"\))re"); !next.empty())
            return Go("GET", next);

        SimulatedSheet::Content content{.service = "Web view",
                                        .title = TextsOf(html, "<h1>([^<]*)"),
                                        .text = TextsOf(html, "<p>([^<]*)"),
                                        .onDismiss = listener.onShouldClose};
        // Links are followed with GET and buttons with POST. The attribute must be the last in its
        // tag, or the pattern finds no choice. The target is copied into the handler, since `html`
        // may be gone by the time of the tap.
        for (const std::smatch& control : FindAll(html, R"re((href|formaction)="([^"]*)">([^<]*))re"))
            content.choices.push_back({control[3], Guard([this, method = control[1] == "href" ? "GET" : "POST",
                                                          target = control.str(2)] { Go(method, target); })});
        if (m_sheet) m_sheet->Close();
        m_sheet = SimulatedSheet::Show(std::move(content));
    }

    void OnDestroy() override {
        if (m_sheet) m_sheet->Close();
    }

    // Weak, because the sheet can go before the page does; each use tests it first.
    Weak<SimulatedSheet> m_sheet;
};

} // namespace

Node WebViewStandIn::Open(const Node& parent, const std::string& url, Listener listener) {
    Record("open", {{"url", url}});
    m_page = Node::Create("WebPage", parent);
    const auto page = m_page.AddComponent<TextOnlyPage>();
    // Must come before `Go`, since the sheet copies its dismiss handler from the listener.
    page->listener = std::move(listener);
    page->Go("GET", url);
    return m_page;
}

void WebViewStandIn::Stage(const Json& orders) {
    const auto page = m_page.GetComponent<TextOnlyPage>();
    if (!page) throw std::invalid_argument("No web page is open.");
    // Goes to `Send`, not `Go`, so that even an https message reaches the listener instead of
    // loading. Without "from", the sender is the address that the page last went to; without
    // "message", `at` throws.
    page->Send(orders.value("from", page->url), orders.at("message"));
}
