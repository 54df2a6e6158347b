#pragma once

#include "platform/core/Result.h"

/// The material of the bundle cipher, derived from the settings "assets.bundleKey" and "assets.bundleVector".
/// Any thread.
namespace BundleKeys {

/// 32 bytes.
Bytes Key();
/// 16 bytes.
Bytes Iv();
/// Changes when either does, and reveals neither.
std::string Fingerprint();

} // namespace BundleKeys
