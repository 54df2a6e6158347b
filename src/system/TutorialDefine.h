#pragma once

namespace TutorialDefine {

// The stories of the opening tutorial.
inline constexpr int ADV_ID_GACHA_PREV = 1000000;
inline constexpr int ADV_ID_GACHA_AFTER = 1000001;
inline constexpr int ADV_ID_PROLOGUE_INTRO_1 = 1000002;
inline constexpr int ADV_ID_PROLOGUE_INTRO_2 = 1000003;
inline constexpr int ADV_ID_PROLOGUE_END = 1000004;

} // namespace TutorialDefine
