#pragma once

/// Who can silence the sounds of a room's action scripts. They play while nobody does.
enum class ePlayScriptSoundId { System, UI, Max };
