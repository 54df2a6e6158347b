#pragma once

#include "assets/sound/SoundIds.h"

namespace UISound {

/// Silent until the root object has made its sound manager.
void Play(eSoundSeListDB sound);

} // namespace UISound
