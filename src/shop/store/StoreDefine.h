/*
 * Gives the shop code its shared enums, and lets badge flags be combined and tested.
 */
#pragma once

namespace StoreDefine {

/// `Premium` is an event's pass, `Passport` a regular one.
enum class eProductType { All = -1, Gem, Premium, GemPack, Passport, DirectSale, Exchange, Num };
enum class eUIType { Normal, FirstOnly };
enum class eRegularPassType { None = -1, Summon, Chara, Weapon, Num };
enum class eGrantType { None, OnPurchase, OnEvery };
enum class eRemindType { None, Overlap, Expired };
enum class eRestockType { None, Day, Week, Month };

/// Flags.
enum class eBadgeType { Undefined = 0, None = 1, New = 2, Update = 4 };

constexpr eBadgeType operator|(eBadgeType a, eBadgeType b) {
    return static_cast<eBadgeType>(ToInt(a) | ToInt(b));
}

// New | Update is 6, and 6 & 2 is 2, so New is found. Undefined is 0 and is never found.
constexpr bool HasBadge(eBadgeType badges, eBadgeType flag) {
    return (ToInt(badges) & ToInt(flag)) != 0;
}

} // namespace StoreDefine
