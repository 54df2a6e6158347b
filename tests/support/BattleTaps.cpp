/*
 * Plays a battle by touch for the journey tests, by waiting for a state of the game and then
 * tapping what it offers. FightUntil relies on IsPartysInput both to know when a tap is due and to
 * see that it was taken. Each wait also ends when the caller's condition is met, as that may
 * happen on any turn.
 */
#include "support/BattleTaps.h"

#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CommandSet.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "system/tutorial/TutorialTipsUI.h"

namespace BattleTaps {

void ReadTips(GameJourney& game, std::string_view what, int maxFrames) {
    game.WaitUntil(
        what, [&] { return game.Root().GetTutorialTipsUI()->IsOpen(); }, maxFrames);
    // Close is looked for first, so the loop ends on the page that offers it. While neither button
    // can be touched, frames pass until one can.
    while (!game.CanTouch("TipsWindow/Close")) {
        if (game.CanTouch("TipsWindow/Next")) {
            game.Tap("TipsWindow/Next");
        } else {
            game.RunFrames();
        }
    }
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the tips to close", [&] { return !game.Root().GetTutorialTipsUI()->IsOpen(); });
}

bool IsPartysInput(const BattleSystem& system) {
    // There may be no order or no turn owner yet; either counts as no input of the party's.
    const Handle<CharacterHandler> owner = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
    return system.MainStep() == BattleSystem::eMainStep::CommandInput_Wait && owner && owner->CharaBattle() &&
           owner->CharaBattle()->MyParty() && owner->CharaBattle()->MyParty()->IsPlayerParty();
}

void FightUntil(GameJourney& game, const BattleSystem& system, const BattleUI& ui, std::string_view what,
                const std::function<bool()>& done, int maxFrames) {
    const auto first = [&] { return Handle<Node>(ui.GetCommandButton(0)->GetNode()); };
    while (!done()) {
        game.WaitUntil(
            what, [&] { return done() || (IsPartysInput(system) && game.CanTouch(first())); }, maxFrames);
        // The wait may have ended because the fight is done, and then there is no command left to
        // tap.
        if (!done()) {
            game.Tap(first());
            // Without this wait the next round could find the same input still open and tap a
            // second time for one command.
            game.WaitUntil("the command to start", [&] { return done() || !IsPartysInput(system); });
        }
    }
}

Vector2 OnScreen(const Handle<CharacterHandler>& battler) {
    const Vector3 body = battler->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false).position;
    return RectUtility::WorldToScreen(body, Camera::Main());
}

} // namespace BattleTaps
