#pragma once

/// The client treats only `Selection` and `Stepup` in ways of their own.
enum class eGachaType { Summon = 1, Pickup, Won, UGem, Selection, Stepup };
/// The server's names for the first four play types.
enum class eGachaDrawingType { UGem1 = 1, Gem1, Gem10, Item };

namespace GachaDefine {

/// What the draw points left on an ended lottery turn into.
inline constexpr int DRAW_POINT_CONVERT_ITEM_ID = 9000;

/// `Unlimited` takes paid gems only.
enum class ePlayType { Unlimited = 1, Gem1, Gem10, Item, DrawPoint };
enum class eFreeDrawType { None, Free1, Free10 };
enum class eCostType { Invalid = -1, Free = 0, Consume = 2 };
enum class eCheckPlay { Ok, GemIsShort, ItemIsShort };
enum class eReturnGachaPlay {
    Success,
    GachaOutOfPeriod,
    GachaDrawLimit,
    GemIsShort,
    UnlimitedGemIsShort,
    ItemIsShort,
    ItemIsExpired,
    GachaStepDrawLimit,
    NotFreeDraw,
    PossibleFreeDraw,
    Unknown
};
enum class eReturnGachaBox { Success, GachaOutOfPeriod, Unknown };

} // namespace GachaDefine
