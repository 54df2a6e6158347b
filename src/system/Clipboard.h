#pragma once

#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"

/// The game writes to the device's clipboard, and never looks at what others have put there.
namespace Clipboard {

inline void SetValue(const std::string& text) {
    Device::Services().SetClipboard(text);
}

inline std::string Value() {
    return {};
}

} // namespace Clipboard

namespace NativeReviewRequest {

/// The device's store has no prompt for a review.
inline void RequestReview() {}

} // namespace NativeReviewRequest
