#pragma once

#include "system/GameSystem.h"

/// Starts the real root object alone, without the title screen, and prepares it as the title would: master data,
/// installed content, sounds and the header. For tests of anything that goes through GameSystem::Inst().
GameSystem& StartGameRoot();
