#pragma once

#include "story/StoryEnums.h"

namespace ADVDefine {

inline constexpr float DEFAULT_FADE_SEC = 1;
inline constexpr int STAND_POSITION_NUM = ToInt(eADVStandPosition::Num);
/// By eADVStandPosition: pixels from the middle of the reference screen.
inline constexpr std::array<float, STAND_POSITION_NUM> CHARA_POSITION = {-444, -222, 0,   222, 444, -555,
                                                                         -333, -111, 111, 333, 555};
/// What a script writes for no character and for no caption image.
inline constexpr std::string_view NOTHING = "無し";

} // namespace ADVDefine
