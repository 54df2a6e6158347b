#pragma once

#include "platform/core/Color.h"

namespace AchievementDefine {

inline constexpr int DEFAULT_ID = 0;
/// The tint of the selected group's row in the achievement list.
inline constexpr Color SELECTED_COLOR{252 / 255.0f, 253 / 255.0f, 193 / 255.0f, 1};

enum class eFilterType { None, Acquired, All, Unacquired };

} // namespace AchievementDefine
