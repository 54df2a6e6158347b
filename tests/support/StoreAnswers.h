#pragma once

#include "platform/core/Json.h"

// What the server and the device's store say about purchases.

inline constexpr const char* STORE_LIST = "player/store/get_all";
inline constexpr const char* STORE_TOKEN = "player/store/google_play/payload";
inline constexpr const char* STORE_RECEIPT = "player/store/google_play/purchase";

/// The device's receipt for a purchase whose data is `data`, signed "sig-<data>".
inline std::string DeviceReceipt(const std::string& data) {
    Value payload;
    payload.Set("json", data);
    payload.Set("signature", "sig-" + data);
    Value receipt;
    receipt.Set("Payload", Json::Write(payload));
    return Json::Write(receipt);
}
