#pragma once

#include "assets/sprites/Npc.h"

/// Who stands beside the library's screens.
inline constexpr eNpc LIBRARY_GUIDE = eNpc::Training;

/// What the word library explains: the works, or the world's words.
enum class eLibraryPage { ContentTitle, Word };
