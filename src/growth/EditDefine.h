#pragma once

namespace EditDefine {

enum class eEvolutionFailureReason { RecipeNotFound, LimitBreakFail, CharaLvFail, MaterialFail, AmountFail };

/// The materials that the player chose, as (item id, count). An id of -1 is an empty place.
using ItemCounts = std::vector<std::pair<int, int>>;

} // namespace EditDefine
