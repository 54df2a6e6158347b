#pragma once

#include "support/GameJourney.h"

class BattleSystem;
class BattleUI;
class CharacterHandler;

/// What a player's fingers do in a battle, for the journeys that fight one: the lessons' tips paged through, the
/// first command decided at each of the party's inputs, and where a battler stands on the screen.
namespace BattleTaps {

/// Pages through the tips window that `what` waits for and closes it.
void ReadTips(GameJourney& game, std::string_view what, int maxFrames);
/// Whether the battle waits for a command of one of the player's own battlers.
bool IsPartysInput(const BattleSystem& system);
/// Decides the first command at each of the party's command inputs until `done`.
void FightUntil(GameJourney& game, const BattleSystem& system, const BattleUI& ui, std::string_view what,
                const std::function<bool()>& done, int maxFrames);
/// Where the battler's body is on the screen.
Vector2 OnScreen(const Handle<CharacterHandler>& battler);

} // namespace BattleTaps
