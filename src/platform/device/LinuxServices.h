#pragma once

#include <memory>

class DeviceServices;

/// The services of a Linux desktop. It has no store, account, trophies or notifications, and says so to each request.
std::shared_ptr<DeviceServices> CreateLinuxServices();
