#pragma once

#include "assets/sound/SoundDefine.h"
#include "character/CharacterEnums.h"

#include <vector>

struct Cue;

namespace SoundUtility {

/// The voice version of a card; not available when the card is unknown or has none.
SoundDefine::Selector GetCharaSelector(int charaID);
/// The distinct voice versions of a person's cards, in table order.
std::vector<SoundDefine::Selector> GetCharaSelectorsOtherThanDefault(eCharaNamedType namedType);
int GetWaveNumByCueInfo(const Cue& cue);

} // namespace SoundUtility
