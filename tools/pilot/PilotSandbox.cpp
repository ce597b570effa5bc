/*
 * Connects a Pilot to its backend: a Sandbox in this process, which StartSandbox builds and routes
 * the network to, or, with a configuration file, a server that is staged over HTTP. Without
 * m_sandbox, Backend and thus Requests fail.
 */
#include "engine/Diagnostics.h"
#include "engine/world/Application.h"
#include "engine/world/Clock.h"
#include "platform/Configuration.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "platform/standins/WebViewStandIn.h"
#include "sandbox/Sandbox.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/SandboxNetwork.h"

void Pilot::StartSandbox() {
    // Runs on the app's clock, so both agree on the time, and its faults go to Diagnostics, from
    // which Pilot::Frames takes them. A database file is named just for a folder that outlives
    // this pilot.
    m_sandbox = std::make_shared<sandbox::Sandbox>(
        sandbox::Options{.clock = Clock::UtcNow,
                         .seed = m_options.seed,
                         .databaseFile = m_ownsDataDirectory ? "" : m_options.dataDirectory / "sandbox/sandbox.db",
                         .assetDirectory = Application::AssetDirectory(),
                         .veterans = m_options.player == "veteran",
                         .onFault = Diagnostics::Report});
    RouteNetworkTo(m_sandbox);
    Provide<WebView, WebViewStandIn>();
}

sandbox::Sandbox& Pilot::Backend() const {
    if (!m_sandbox) Fail("With a configuration file the sandbox is not in this process.");
    return *m_sandbox;
}

void Pilot::StageSandbox(const Json& orders) {
    if (m_sandbox) return m_sandbox->Stage(orders);

    const std::string endpoint = Configuration::GetText("backend.identityEndpoint");
    // std::size counts the closing null, so the search begins at 9, one character into the host
    // and past the scheme's slashes. With a four-letter host the next slash is at 12, and the
    // first 12 characters are the origin.
    const std::string origin = endpoint.substr(0, endpoint.find('/', std::size("https://")));
    const HttpResponse response = Service<Http>().SendBlocking({.method = "POST",
                                                                .url = origin + "/sandbox/stage",
                                                                .headers = {{"Content-Type", "application/json"}},
                                                                .body = JsonText(orders),
                                                                .timeoutSeconds = 10});
    if (!response.Succeeded()) Fail("The sandbox was not staged: " + response.transportError + response.body);
}

std::vector<std::string> Pilot::Requests() const {
    std::vector<std::string> lines;
    for (const sandbox::Exchange& exchange : Backend().Sent())
        lines.push_back(exchange.ToString());
    return lines;
}
