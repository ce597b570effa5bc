#include "backend/AWSController.h"

#include "core/Format.h"
#include "core/Text.h"
#include "platform/Configuration.h"

namespace {

std::string GraphQueryEndpoint() {
    return Configuration::GetText("backend.graphQueryEndpoint");
}

std::string Below(const std::string& base, const std::string& endpoint) {
    return endpoint.empty() ? base : Format("{0}/{1}", base, endpoint);
}

} // namespace

std::string AWSController::slotsDataStorageEndpoint() {
    return Configuration::GetText("backend.slotsDataStorageEndpoint");
}

std::string AWSController::assetBundleStorageEndpoint() {
    return Configuration::GetText("backend.assetBundleStorageEndpoint");
}

std::string AWSController::webUIEndpoint() {
    return Configuration::GetText("backend.webUIEndpoint");
}

std::string AWSController::GetApiMethodUrl(const std::string& endpoint, const std::string& queryStringParameters,
                                           bool useDirect) {
    return Format("https://{0}/{1}{2}",
                  Configuration::GetText(useDirect ? "backend.directAPIGatewayEndpoint" : "backend.apiGatewayEndpoint"),
                  endpoint, queryStringParameters.empty() ? "" : "?" + queryStringParameters);
}

std::string AWSController::GetGraphMethodUrl(const std::string& endpoint, bool useDirect) {
    // The other way round from REST: a query tries the service's own address first.
    const std::string host = useDirect ? GraphQueryEndpoint() : Configuration::GetText("backend.directQueryEndpoint");
    return Below(Format("https://{0}", host), endpoint);
}

std::string AWSController::GetGraphSubscriptionUrl(const std::string& endpoint, bool useDirect) {
    return Below(useDirect ? graphSubscriptionEndpoint() : directGraphSubscriptionEndpoint(), endpoint);
}

std::string AWSController::graphSubscriptionEndpoint() {
    return "wss://" + GraphQueryEndpoint() + "/realtime";
}

std::string AWSController::directGraphSubscriptionEndpoint() {
    return "wss://" + Text::Replace(GraphQueryEndpoint(), "appsync-api", "appsync-realtime-api");
}

std::string AWSController::GRAPH_HOST() {
    return Text::Replace(GraphQueryEndpoint(), "/graphql", "");
}
