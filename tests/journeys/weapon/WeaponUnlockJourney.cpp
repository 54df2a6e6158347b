/*
 * Plays the run of unlock notices against a scripted server and checks how it ends. The fixture
 * puts in a two-row weapon table and starts the run at its weapon step, and the tests then wait on
 * the presentation's clip, tap the screen and look at the request, the player's data and the input
 * block. Characters and the server's answer have to be in place before the run starts, because it
 * decides by them whether to ask for weapons.
 */
#include "assets/sound/SoundManager.h"
#include "net/APIUtility.h"
#include "platform/core/Json.h"
#include "support/Belongings.h"
#include "support/Journey.h"
#include "support/ServedGame.h"
#include "system/FadeManager.h"
#include "system/Unlock.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "weapon/WeaponUnlock.h"
#include "weapon/WeaponUnlockEffectHandler.h"
#include "weapon/tables/CharacterWeaponListDB.h"

namespace {

using eAnimType = WeaponUnlockEffectHandler::eAnimType;

constexpr const char* RECEIVE = "player/weapon/receive";
constexpr int KOHARU = 10000, SUZU = 10100, KNIFE = 1000, STAFF = 1100;

class WeaponUnlockJourney : public ServedGame {
protected:
    WeaponUnlockJourney() {
        // The last number is the level that earns the weapon: KOHARU at 5 is asked about below, at
        // 4 she is not.
        UseTables(
            {MakeTable<CharacterWeaponListDB>("CharacterWeaponList", {{1, KOHARU, KNIFE, 5}, {2, SUZU, STAFF, 5}})});
        game.FadeMng()->CancelFade(0);
    }

    void Start() { unlock.Play(Unlock::eStartPoint::WeaponUnlock, true, false); }

    // Looks the handler up anew on each check, since it may not exist yet when the wait begins; a
    // missing one counts as not there yet.
    void WaitForClip(eAnimType clip) {
        screen.WaitUntil("the presentation's clip", [&] {
            const auto model = World::FindComponent<WeaponUnlockEffectHandler>();
            return model && model->CurrentAnimType() == clip;
        });
    }

    // Waits for the run to end before reading its result, then checks that the global input block
    // was given back, without which the player could touch nothing.
    void ExpectSuccess() {
        screen.WaitUntil("the end of the notices", [&] { return !unlock.IsPlaying(); });
        EXPECT_EQ(unlock.GetResult(), Unlock::eResult::Success);
        EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
    }

    Journey screen;
    // Members are set before the constructor's body, so this is fetched before the tables are put
    // in.
    Unlock& unlock = *game.GetUnlock();
};

TEST_F(WeaponUnlockJourney, EachEarnedWeaponIsPresentedUntilItIsTappedAway) {
    GiveChara(1, SUZU, 5);
    GiveChara(2, KOHARU, 5);
    server.Answer(RECEIVE, R"({"weaponLimit": 52, "managedWeapons": [
        {"managedWeaponId": 71, "weaponId": 1100}, {"managedWeaponId": 72, "weaponId": 1000}]})");
    // Started before the run so that the last check can tell that the same music plays after it.
    game.SoundMng()->PlayBGM(eSoundBgmListDB::BGM_TITLE);
    Start();

    WaitForClip(eAnimType::Loop);
    EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
    screen.Screenshot("weapon/unlock");
    // Three taps see two weapons through: one in the Loop clip, one during the Effect clip that
    // follows, and one ten frames later, after which the run must end.
    screen.TapScreen();
    WaitForClip(eAnimType::Effect);
    screen.TapScreen();
    screen.RunFrames(10);
    screen.Screenshot("weapon/unlock_skipped");
    screen.TapScreen();
    ExpectSuccess();

    // The ids follow the table's rows and not the order of giving: KOHARU's row comes first, and
    // she is character 2.
    EXPECT_EQ(Json::Write(server.Last(RECEIVE)), R"({"managedCharacterIds":[2,1]})");
    EXPECT_EQ(player.UserWeaponDatas().size(), 2u);
    EXPECT_EQ(player.GetUserData()->WeaponLimit(), 52);
    EXPECT_EQ(game.GetWeaponUnlock()->GetReceivedData(KNIFE)->m_WeaponMngID, 72);
    EXPECT_FALSE(World::FindComponent<WeaponUnlockEffectHandler>());
    EXPECT_TRUE(game.SoundMng()->IsPlayingBGM(eSoundBgmListDB::BGM_TITLE));
}

TEST_F(WeaponUnlockJourney, WithNothingEarnedOrARefusalItEndsByItself) {
    CharacterParam& koharu = GiveChara(1, KOHARU, 4);
    Start();
    ExpectSuccess();
    EXPECT_EQ(server.CountOf(RECEIVE), 0);

    // Now the level is enough and the request goes out, but its refusal must still end the run as
    // a success with nothing received.
    koharu.SetLv(5);
    server.RefuseOnce(RECEIVE, WWWTypes::ResultCode::ITEM_IS_SHORT);
    Start();
    ExpectSuccess();
    EXPECT_FALSE(game.GetWeaponUnlock()->IsReceived());
    EXPECT_TRUE(player.UserWeaponDatas().empty());
}

TEST_F(WeaponUnlockJourney, AStoryChosenInItsNoticeEndsTheRunForTheStoryBeforeAnyWeapon) {
    constexpr int NAGI = 10400;
    GiveChara(1, KOHARU, 5);
    server.Answer(RECEIVE, R"({"weaponLimit": 52, "managedWeapons": [{"managedWeaponId": 72, "weaponId": 1000}]})");
    const eCharaNamedType nagi = GiveChara(2, NAGI).NamedType();
    player.UserNamedDatas()[nagi] = MakeRef<UserNamedData>(2, nagi, 5, 5, 0);
    // The read pass has to come first: it expects no request at all, while the put-off pass makes
    // the first one.
    for (const bool isRead : {true, false}) {
        SCOPED_TRACE(isRead ? "read" : "put off");
        game.GetCharaUnlockWindow()->AddUnlockADV(NAGI, 4, 5);
        unlock.Play(Unlock::eStartPoint::CharaADV, true, false);
        screen.WaitUntilTouchable("UnlockWindow/Read");
        isRead ? screen.Tap("UnlockWindow/Read") : screen.Back();
        if (isRead) {
            screen.WaitUntil("the run to end", [&] { return !unlock.IsPlaying(); });
            EXPECT_EQ(unlock.GetResult(), Unlock::eResult::Success_GotoADV);
            EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
            // Leaves a second for a late request or presentation to show itself before both are
            // ruled out.
            screen.RunSeconds(1);
            EXPECT_EQ(server.CountOf(RECEIVE), 0) << "no weapon in that run";
            EXPECT_FALSE(World::FindComponent<WeaponUnlockEffectHandler>());
        } else {
            WaitForClip(eAnimType::Loop);
            EXPECT_EQ(server.CountOf(RECEIVE), 1) << "the weapon comes next";
        }
    }
}

} // namespace
