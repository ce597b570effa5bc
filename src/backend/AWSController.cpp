/*
 * Answers what the gateway is asked about the device, taking the ids from the platform's Device
 * service.
 */
#include "backend/AWSController.h"

#include "platform/Device.h"

AWSController::AWSController() = default;
AWSController::~AWSController() = default;

// TODO(gateway): the bodies.
Routine AWSController::SignedGetAsync(std::string, std::string, Callback, int) {
    co_return;
}
Routine AWSController::SignedPostAsync(std::string, std::string, Callback, int) {
    co_return;
}
Routine AWSController::SignedQueryAsync(std::string, std::string, Callback, int) {
    co_return;
}
RoutineHandle AWSController::SignedGet(std::string, std::string, Callback, int) {
    return {};
}
RoutineHandle AWSController::SignedPost(std::string, std::string, Callback, int) {
    return {};
}
RoutineHandle AWSController::SignedQuery(std::string, std::string, Callback, int) {
    return {};
}
Routine AWSController::SubscribeAsync(std::string, std::string, Callback) {
    co_return;
}
void AWSController::UnSubscribeAsync(bool) {}
void AWSController::ReSubscribeAsync() {}
std::string AWSController::GetDeviceId() {
    // The service is asked on each call and nothing is kept here, so a Device service has to be
    // installed first.
    return Service<Device>().Info().deviceId;
}
Routine AWSController::GetAdvertisingId(std::function<void(const std::string& id)> callback) {
    // The id is at hand, so the callback runs before the routine ends; the co_return is what makes
    // this function a coroutine, as it awaits nothing.
    Call(callback, Service<Device>().Info().advertisingId);
    co_return;
}
