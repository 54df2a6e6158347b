#pragma once

/// What the graphics device keeps for an asset. The asset owns it and knows nothing else about it, which is why
/// assets can be made, changed and dropped without a graphics context.
class DeviceCopy {
public:
    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    virtual ~DeviceCopy() = default;
};
