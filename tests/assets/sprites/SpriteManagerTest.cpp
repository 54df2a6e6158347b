/*
 * Loads pictures through the SpriteManager of a running game and follows them from request to
 * release. A LoadAsync call returns its handler at once with the path already built, while the
 * picture arrives over later frames, so tests that need the picture let time run first. Unloading
 * is also judged after frames have run. The rest covers what happens when files are missing,
 * caches fill up, or loads are cut off or overlap with downloads.
 */
#include "assets/sprites/SpriteManager.h"

#include "assets/InstalledBundle.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "character/CharacterEnums.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/render/Sprite.h"
#include "room/RoomEnums.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "ui/framework/CommonMessageWindow.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

class SpriteManagerTest : public testing::Test {
protected:
    static bool Shows(const Ref<SpriteHandler>& handler) {
        return RunUntil([&] { return handler->IsAvailable(); }, 30) && !handler->IsDummySprite();
    }

    // The initialiser starts the game root, so it runs anew for each test before the body does.
    SpriteManager& sprites = *StartGameRoot().SpriteMng();
};

TEST_F(SpriteManagerTest, TheShippedPicturesLoadByTheirIds) {
    // Each picture is dropped together with its cache entry before the next is asked for, so the
    // run through the whole table does not pile up pictures or hit a cache limit.
    const auto expectShown = [&](const Ref<SpriteHandler>& handler) {
        EXPECT_TRUE(Shows(handler)) << handler->Path();
        sprites.UnloadForceCacheClear(handler);
    };
    using Manager = SpriteManager;
    for (const auto& card : DatabaseManager::Current().CharaListDB().m_Params) {
        // The loaders share one signature, which lets a single loop call them through member
        // pointers.
        for (const auto load :
             {&Manager::LoadAsyncCharaIcon, &Manager::LoadAsyncBust, &Manager::LoadAsyncBustFull,
              &Manager::LoadAsyncCharaCard, &Manager::LoadAsyncCharaIllustBust, &Manager::LoadAsyncCharaIllustEdit,
              &Manager::LoadAsyncCharaIllustChara, &Manager::LoadAsyncCharaIllustFull, &Manager::LoadAsyncPLOrderIcon})
            expectShown((sprites.*load)(card.m_CharaID));
    }
    for (const auto& person : DatabaseManager::Current().GetNamedListDB().m_Params) {
        expectShown(sprites.LoadAsyncADVStandPic(person.m_ResouceBaseName, 3));
        expectShown(sprites.LoadAsyncADVFace(person.m_ResouceBaseName, 0, "Default"));
        expectShown(sprites.LoadAsyncTitleIcon(person.m_TitleType));
        expectShown(sprites.LoadAsyncContentTitleLogo(person.m_TitleType));
    }
    expectShown(sprites.LoadAsyncADVBackGround("BG_Inn"));
    expectShown(sprites.LoadAsyncBackGround("BG_Menu_Com_02_01"));
    expectShown(sprites.LoadAsyncBackGround("BG_Menu_Com_02_13"));
}

// Only the paths are compared, so no frames run and the files need not exist. Enum names go in as
// lower case, Master contributes an empty name, -1 becomes "chapter", and the true flag changes
// the banner's prefix.
TEST_F(SpriteManagerTest, PathsThatAreMoreThanAnId) {
    EXPECT_EQ(sprites.LoadAsyncRoomObjectIcon(eRoomObjectCategory::WallDecoration, 7)->Path(),
              "texture/roomobjecticon/roomobjecticon_walldecoration_7.cuast");
    EXPECT_EQ(sprites.LoadAsyncNpcIllust(eNpc::Zide)->Path(), "texture/npc/npc_zide.cuast");
    EXPECT_EQ(sprites.LoadAsyncNpcIllust(eNpc::Master)->Path(), "texture/npc/npc_.cuast");
    EXPECT_EQ(sprites.LoadAsyncQuestEventTypeIcon(-1)->Path(),
              "texture/questeventtypeicon/questeventtypeicon_chapter.cuast");
    EXPECT_EQ(sprites.LoadAsyncGachaBanner("Spring", true)->Path(),
              "texture/gachabanner/gachabannerfirst_spring.cuast");
}

// Weapon 5 names model 7 and gets picture 7. Weapon 6 has -1, meaning no model, and falls back to
// its own id. The second round asks for handlers that already exist, where a path mixed up on
// reuse would show.
TEST_F(SpriteManagerTest, AWeaponIconIsThatOfItsModelOrElseItsOwnEachTimeItIsAskedFor) {
    const TestTables tables(
        {MakeTable<WeaponListDB>("WeaponList", {{.m_ID = 5, .m_ResourceID_R = 7}, {.m_ID = 6, .m_ResourceID_R = -1}})});
    for (int round = 0; round < 2; ++round) {
        for (const auto& [weapon, path] : {std::pair(5, "texture/weaponicon/weaponicon_wpn_7.cuast"),
                                           std::pair(6, "texture/weaponicon/weaponicon_wpn_6.cuast")}) {
            EXPECT_EQ(sprites.LoadAsyncWeaponIcon(weapon)->Path(), path) << weapon;
        }
    }
}

TEST_F(SpriteManagerTest, AMissingOrDamagedIconIsBlankTheOthersLoadAndRestoredItShows) {
    const CapturedLog log;
    const InstalledBundle missing(IconBundle(10000)), damaged(IconBundle(10001));
    missing.Remove();
    damaged.Damage();
    // A failed load still yields an object with a 128 wide texture, so a caller can draw it
    // without a null check.
    for (const int card : {10000, 10001}) {
        const auto blank = sprites.LoadAsyncCharaIcon(card);
        EXPECT_FALSE(Shows(blank));
        EXPECT_EQ(blank->Obj()->GetTexture()->Width(), 128);
    }
    // The two failures must not block the loads that come after them.
    EXPECT_TRUE(Shows(sprites.LoadAsyncCharaIcon(10100)));

    missing.Restore();
    damaged.Restore();
    // The same ids are asked for again and now show, so a failure is not remembered for good.
    EXPECT_TRUE(Shows(sprites.LoadAsyncCharaIcon(10000)) && Shows(sprites.LoadAsyncCharaIcon(10001)));
}

TEST_F(SpriteManagerTest, APictureThatMustLoadIsRetriedAfterTheErrorDialog) {
    const InstalledBundle file(IconBundle(10000));
    file.Remove();
    // The last argument makes the picture mandatory: its failure opens a dialog instead of quietly
    // leaving a blank.
    const auto icon = sprites.LoadAsync(SpriteManager::eSpriteType::CharaIcon, IconBundle(10000), true);
    RunSeconds(1);
    CommonMessageWindow& dialog = *GameSystem::Inst()->CmnMsgWindow();
    ASSERT_EQ(dialog.WindowList().size(), 1u);
    // Restoring the file is not enough. The retry waits for the OK click, which is why the same
    // handler stays unavailable in between.
    file.Restore();
    EXPECT_FALSE(Shows(icon));
    dialog.OnClickButtonOK();
    EXPECT_TRUE(Shows(icon));
}

TEST_F(SpriteManagerTest, IconsAreCachedUntilMarkedAndCardsAreNot) {
    const auto icon = sprites.LoadAsyncCharaIcon(10000);
    const auto card = sprites.LoadAsyncCharaCard(10000);
    ASSERT_TRUE(Shows(icon) && Shows(card));
    // The handler is still held here, so a weak reference is what tells whether the picture itself
    // was freed.
    const Weak<Sprite> cardPicture = card->Obj();
    sprites.Unload(icon);
    sprites.Unload(card);
    RunFrames();
    // Unloading leaves an icon in its cache but releases a card, although both handlers are still
    // held.
    EXPECT_TRUE(icon->IsAvailable());
    EXPECT_FALSE(card->IsAvailable() || cardPicture);
    // Marking the type lets the already unloaded icon go in the following frames.
    sprites.ForceSetCacheClearFlg(SpriteManager::eSpriteType::CharaIcon);
    RunFrames();
    EXPECT_FALSE(icon->IsAvailable());
}

TEST_F(SpriteManagerTest, OverTheLimitTheLeastRecentlyAskedForGoesEvenIfHeld) {
    const auto first = sprites.LoadAsyncCharaCard(10000);
    const auto second = sprites.LoadAsyncCharaCard(10001);
    // Asking again returns the same handler and also renews its place. Without this call 10000
    // would be the oldest and would go in place of 10001.
    EXPECT_EQ(sprites.LoadAsyncCharaCard(10000), first);
    const auto third = sprites.LoadAsyncCharaCard(10100);
    RunFrames(20);
    EXPECT_TRUE(first->IsAvailable() && third->IsAvailable());
    // The local handler does not protect the picture: holders must expect it to vanish once newer
    // cards are asked for.
    EXPECT_FALSE(second->IsAvailable());
}

// Neither the load nor the download gets a frame to finish before the reset. The manager forgets
// its entries first and the bundle handlers go afterwards. A leftover entry would make the next
// request wait for a load that no longer exists.
TEST_F(SpriteManagerTest, ALoadCutOffByTheReturnToTheTitleIsMadeAgain) {
    sprites.LoadAsyncCharaIcon(10000);
    sprites.Download(IconBundle(10001));
    sprites.ForceResetOnReturnTitle();
    CorvelResourceManager::UnloadHandlerAll();
    EXPECT_TRUE(Shows(sprites.LoadAsyncCharaIcon(10000)));
    EXPECT_FALSE(sprites.ExistDownloadOnly());
}

// The download and the load want the same file. The load must take over the pending entry rather
// than be satisfied by a download that never makes a picture, and no download-only entry may
// remain.
TEST_F(SpriteManagerTest, APictureThatIsBeingPrefetchedStillLoads) {
    sprites.Download(SpriteManager::GetCharaIllustCardPath(10000));
    EXPECT_TRUE(Shows(sprites.LoadAsyncCharaCard(10000)));
    EXPECT_FALSE(sprites.ExistDownloadOnly());
}

} // namespace
