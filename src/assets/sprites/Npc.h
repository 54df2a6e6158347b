#pragma once

/// The guides who stand beside a screen.
enum class eNpc { None, Master, Summon, Trade, Weapon, Build, Training, Zide };
