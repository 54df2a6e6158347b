#include "assets/bundles/BundleKeys.h"

#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"

namespace BundleKeys {

Bytes Key() {
    return Digest::Sha256(Strings::AsBytes(Device::Config("assets.bundleKey", "lanterns over the post road")));
}

Bytes Iv() {
    return Digest::Md5(Strings::AsBytes(Device::Config("assets.bundleVector", "tea under the first star")));
}

std::string Fingerprint() {
    return Digest::ToHex(Digest::Sha256(Strings::AsBytes(Digest::ToHex(Key()) + Digest::ToHex(Iv()))));
}

} // namespace BundleKeys
