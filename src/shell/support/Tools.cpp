/*
 * Gathers helpers for building templates, waiting in real time, and checking touches and the
 * network.
 */
#include "shell/support/Tools.h"

#include "engine/world/Application.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "services/events/EventManager.h"

Node Tools::InstantiateResource(std::string_view p_path, const Node& p_parent) {
    // "Prefabs/Canvas/Shop" gives "Shop"; without a slash, npos + 1 is 0 and the whole path is the
    // name.
    const std::string name(p_path.substr(p_path.find_last_of('/') + 1));
    const Node node = Template::Named(name).Instantiate(p_parent);
    node.SetName(name);
    return node;
}

Routine Tools::WaitForRealTime(float p_delay) {
    co_await RealSeconds(p_delay);
}

bool Tools::IsMultipleTouch() {
    return Application::TouchCount() > 1;
}

bool Tools::CheckForInternet() {
    if (Service<Device>().Reachability() != NetworkReachability::NotReachable) return true;
    // Each failed check records another event, so calling this in a loop multiplies them.
    EventManager::Instance()->Record_App_DroppedConnection();
    return false;
}

bool Tools::IsConnected(const std::string& URL) {
    HttpRequest request;
    request.url = URL;
    request.timeoutSeconds = 5;
    const HttpResponse response = Service<Http>().SendBlocking(request);
    // Another successful status, such as 204, still gives false.
    return response.Succeeded() && response.status == 200;
}
