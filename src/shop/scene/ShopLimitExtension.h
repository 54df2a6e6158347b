#pragma once

#include "platform/core/Callback.h"

enum class eText_MessageDB;
enum class eVelkaDefineDB;

/// The paid extension of a storage (weapons, furniture, facilities): its texts and tunables, and the question that
/// the shop asks before sending the request.
namespace ShopLimitExtension {

/// The texts of one storage's extension and the tunables of its size, price and most extensions.
struct Texts {
    eText_MessageDB title, error, gemIsShort, ask, sub;
    eVelkaDefineDB num, amount, max;
};

/// Asks for one more extension of a storage of `limit` places, extended `count` times; Yes goes to `onYes`. At the
/// most extensions, or short of gems, an OK window says why and nothing is asked.
void Ask(const Texts& texts, int limit, int count, Callback<int> onYes);

} // namespace ShopLimitExtension
