#pragma once

#include "platform/Device.h"
#include "platform/Service.h"

/// A social-network user. Give the first five members, and the last two describe this device.
struct UserInfomation {
    std::string facebookID;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string email;
    std::string platform = "Android";
    std::string deviceID = Service<Device>().Info().deviceId;
};
