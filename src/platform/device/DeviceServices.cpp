/*
 * Judges a text by its characters and its start alone; nothing is opened or looked up here.
 */
#include "platform/device/DeviceServices.h"

#include <strings.h>

#include <algorithm>

bool DeviceServices::IsWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    if (std::ranges::any_of(address, isBlankOrControl))
        return false;

    for (const std::string_view scheme : {"http://", "https://"}) {
        // The strict size test keeps the character after the scheme within the view.
        if (address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0)
            return address[scheme.size()] != '/';
    }
    return false;
}
