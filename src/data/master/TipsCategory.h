#pragma once

/// Which tips the loading screen draws from.
enum class eTipsCategory { None = -1, Common, Battle, Town, Room };
