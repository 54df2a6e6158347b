/*
 * Drives the home screen's event banner against scripted server answers and checks which entries
 * it collects, how it rotates through them and which icon it holds. The fixture loads the server's
 * banner list first; a banner made afterwards builds its entries in SetUp, and the tests then step
 * it by calling UpdateBanner and running frames in turn. The two categories draw on different
 * sources: quest entries come from running events or a stamina reduction, gacha entries from
 * pick-up characters or a free draw. The number of entries decides the mode seen here: none hides
 * the banner, one shakes, several rotate.
 */
#include "town/home/TownEventBanner.h"

#include "assets/sprites/SpriteManager.h"
#include "gacha/Gacha.h"
#include "net/wire/Gacha.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/QuestWorld.h"
#include "support/ScriptedServer.h"
#include "support/WorldTest.h"
#include "ui/framework/AnimUIPlayer.h"

namespace {

// An upper bound on frames for the loops below, not the expected stay. The loops end sooner once
// they have seen what they wait for, and a rotation that stalls fails a check instead of hanging.
constexpr int FRAMES_PER_ENTRY = 300;

// Builds one entry of the server's list as JSON; the doubled braces are how fmt writes a literal
// one. The pick-ups are pasted between the brackets as they come, so "10100, 10500" gives two ids
// and the default gives an empty list. endAt varies by test while dispEndAt is fixed, which lets a
// test tell which of the two the banner displays.
std::string Banner(int id, int category, std::string_view ends, std::string_view pickUps = "") {
    return fmt::format(R"({{"id": {}, "category": {}, "imgId": "festival", "startAt": "2026-05-01T00:00:00",
                           "endAt": "{}", "dispEndAt": "2026-05-20T23:59:00", "pickupCharacterIds": [{}]}})",
                       id, category, ends, pickUps);
}

/// A banner of the home screen, over the loader's list as the server gave it, at the server time of 12 May.
struct Fixture {
    // The answer must be registered before the request goes out. The constructor then waits for
    // the callback, because Make runs SetUp at once and that needs the list to have arrived.
    explicit Fixture(const std::vector<std::string>& banners) {
        server.Answer("event_banner/get_all",
                      R"({"banners": [)" + Strings::Join(banners, ",") + R"(], "serverTime": "2026-05-12T10:00:00"})");
        bool answered = false;
        root.EventBannerLoad()->Request_EventBanner(Unowned([&] { answered = true; }));
        EXPECT_TRUE(RunUntil([&] { return answered; }));
    }

    // Makes a banner by hand on a bare node. The image, animation, text and category fields are
    // filled before SetUp, which picks the entries by category. Each call gives a new banner over
    // the same loaded list, so one test can compare both categories.
    Handle<TownEventBanner> Make(const char* category) {
        const Handle<Node> node = Node::Create("Banner");
        node->MakeRect();
        const Handle<Node> until = Node::Create("Until", node);
        Handle<TownEventBanner> banner = node->AddComponent<TownEventBanner>();
        Field<Handle<Image>>(*banner, "m_Image") = node->AddComponent<Image>();
        Field<Handle<AnimUIPlayer>>(*banner, "m_Anim") = node->AddComponent<AnimUIPlayer>();
        Field<Handle<Text>>(*banner, "m_EndTimeAtText") = until->AddComponent<Text>();
        Field<std::string>(*banner, "m_CategoryString") = category;
        banner->SetUp();
        return banner;
    }

    // Members are initialised in this order, so the game root has been started before the scripted
    // server is made, and both exist when the constructor's body uses them.
    GameSystem& root = StartGameRoot();
    ScriptedServer server;
};

// With the server at 12 May, banner 3 ended the day before and banner 2 belongs to the other
// category, which leaves 1 and 4 in the rotation.
TEST(TownEventBanner, OnlyRunningBannersOfItsCategoryRotateAndAnEndedOneIsLeftOut) {
    Fixture world({Banner(1, 1, "2026-05-31T00:00:00"), Banner(2, 2, "2026-05-31T00:00:00", "10100"),
                   Banner(3, 1, "2026-05-11T00:00:00"), Banner(4, 1, "2026-05-31T00:00:00")});
    const Handle<TownEventBanner> quest = world.Make(TownEventBanner::QUEST_CATEGORY);
    ASSERT_EQ(quest->QuestEntries().size(), 2u) << "the gacha's banner and the one that ended are left out";
    EXPECT_EQ(quest->Mode(), TownEventBanner::eMode::ScaleUpDown);
    EXPECT_EQ(quest->GetEventID(), 1) << "the first entry's event before anything is shown";

    quest->SetDonePrepare(true);
    std::vector<int> shown;
    std::vector<int> turns;
    // Notes an event id and its frame only when the id changes, and stops after three changes: 1,
    // 4 and 1 again. UpdateBanner comes before RunFrames, so the first id is noted on frame 0.
    for (int frame = 0; frame < 4 * FRAMES_PER_ENTRY && shown.size() < 3; ++frame) {
        quest->UpdateBanner();
        if (shown.empty() || quest->GetEventID() != shown.back()) {
            shown.push_back(quest->GetEventID());
            turns.push_back(frame);
        }
        RunFrames();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 1})) << "each stays its time and the rotation starts again";
    // Asserted rather than expected, since the next lines index turns[1] and turns[2].
    ASSERT_EQ(turns.size(), 3u);
    // Each banner stays 8.7 s, then the next comes once the way out has played (a frame or two here, with no clips).
    const float stay = float(turns[2] - turns[1]) * FRAME_SECONDS;
    // The stay is measured from the second banner's arrival to the third's, so it holds one whole
    // stay and one way out. The lower bound gives a frame for rounding, the upper bound three for
    // rounding and the way out.
    EXPECT_GE(stay, 8.7f - FRAME_SECONDS);
    EXPECT_LE(stay, 8.7f + 3 * FRAME_SECONDS);
}

// Each category comes up empty for its own reason: the quest event has ended, while the gacha
// event still runs but its pick-up list is empty. With no entry to show, the event id is -1.
TEST(TownEventBanner, WithNothingRunningTheBannerHidesItself) {
    Fixture world({Banner(1, 1, "2026-05-11T00:00:00"), Banner(2, 2, "2026-05-31T00:00:00")});
    const Handle<TownEventBanner> quest = world.Make(TownEventBanner::QUEST_CATEGORY);
    EXPECT_EQ(quest->Mode(), TownEventBanner::eMode::None);
    EXPECT_FALSE(quest->GetNode()->IsActiveSelf());
    EXPECT_EQ(quest->GetEventID(), -1);
    const Handle<TownEventBanner> gacha = world.Make(TownEventBanner::GACHA_CATEGORY);
    EXPECT_FALSE(gacha->GetNode()->IsActiveSelf()) << "a gacha banner that names no pick-up character";
}

// The entries are flattened in the order of the list and, within a banner, of its pick-ups: two
// from the first and three from the second make five.
TEST(TownEventBanner, PickUpsOfEveryGachaBannerRotateInOrderAndOnlyTheShownIconIsHeld) {
    Fixture world({Banner(1, 2, "2026-05-31T00:00:00", "10100, 10500"),
                   Banner(2, 2, "2026-05-31T00:00:00", "10200, 10300, 10400")});
    const Handle<TownEventBanner> gacha = world.Make(TownEventBanner::GACHA_CATEGORY);
    std::vector<int> ids;
    for (const GachaBannerUIData& entry : gacha->GachaEntries()) {
        ids.push_back(entry.m_ID);
    }
    EXPECT_EQ(ids, (std::vector<int>{10100, 10500, 10200, 10300, 10400}));
    EXPECT_EQ(gacha->Mode(), TownEventBanner::eMode::ScaleUpDown);

    SpriteManager& sprites = *world.root.SpriteMng();
    const Ref<SpriteHandler> first = sprites.LoadAsyncCharaIcon(10100);
    const Ref<SpriteHandler> last = sprites.LoadAsyncCharaIcon(10400);
    // The test holds both handlers itself, so this count is the baseline. One more than it means
    // that the banner holds the icon too, and the baseline again means that it has let go.
    const int mine = first->RefCount();
    gacha->SetDonePrepare(true);
    gacha->UpdateBanner();
    EXPECT_EQ(first->RefCount(), mine + 1) << "the first pick-up's icon is asked for";
    // The text follows dispEndAt, 20 May, and not endAt, 31 May.
    EXPECT_EQ(Field<Handle<Text>>(*gacha, "m_EndTimeAtText")->GetText(), "05/20 23:59");
    // Steps the banner until it takes hold of the given icon. It returns at once if the icon is
    // already held, and gives up after 1800 frames, one entry's budget more than the five entries
    // need.
    const auto runUntil = [&](const Ref<SpriteHandler>& icon) {
        for (int frame = 0; frame < 6 * FRAMES_PER_ENTRY && icon->RefCount() == mine; ++frame) {
            gacha->UpdateBanner();
            RunFrames();
        }
    };
    runUntil(last);
    EXPECT_EQ(last->RefCount(), mine + 1) << "the fifth is shown";
    EXPECT_EQ(first->RefCount(), mine) << "an icon shown before is given back";
    runUntil(first);
    EXPECT_EQ(first->RefCount(), mine + 1) << "the rotation starts again with the first";
    EXPECT_EQ(last->RefCount(), mine);
    // The rotation is brought back to the fifth icon so that the banner holds it when destroyed.
    // Without this step its count would already be at the baseline and the last check would prove
    // nothing.
    runUntil(last);
    gacha->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(last->RefCount(), mine) << "the last icon goes with the banner";
    // Gives back the two references that the test took for itself.
    sprites.Unload(first);
    sprites.Unload(last);
}

TEST(TownEventBanner, AStaminaReductionAloneShakesAndAFreeDrawStandsInForEveryPickUp) {
    Fixture world({Banner(1, 2, "2026-05-31T00:00:00", "10100, 10500")});
    struct Waiter : Tracked {
    } waiter;
    // Counts across all three requests, so each wait looks for its own total: 1 after the
    // chapters, 2 after the quests, 3 after the gachas.
    int answers = 0;
    // A reduction of the third chapter's stamina runs on the quests' day; the festival's lottery has a free draw.
    world.server.Answer(QuestWorld::QUEST_LIST, QuestWorld::QUESTS);
    world.server.Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    QuestManager& quests = *world.root.QuestMng();
    quests.Request_QuestChapterGetAll(Bind(&waiter, [&] { ++answers; }));
    ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
    quests.Request_QuestGetAll(Bind(&waiter, [&] { ++answers; }));
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    // Both banners are made only after their data has arrived, as SetUp builds the entries from
    // what is loaded at that moment.
    ASSERT_TRUE(quests.CheckExistStaminaReduction());

    const Handle<TownEventBanner> quest = world.Make(TownEventBanner::QUEST_CATEGORY);
    // Set after SetUp has run and still shown, because the image gets its sprite in UpdateBanner.
    const auto reduction = MakeRef<Sprite>(MakeRef<Texture>(8, 8));
    Field<Ref<Sprite>>(*quest, "m_StaminaReductionBannerSprite") = reduction;
    // The server's only banner is of the gacha category, so this single entry comes from the
    // stamina reduction. It stands for no server event, hence the event id of -1 below.
    ASSERT_EQ(quest->QuestEntries().size(), 1u);
    EXPECT_EQ(quest->QuestEntries()[0].m_BannerType, QuestBannerUIData::eBannerType::StaminaReduction);
    EXPECT_EQ(quest->Mode(), TownEventBanner::eMode::Shake);
    quest->SetDonePrepare(true);
    quest->UpdateBanner();
    EXPECT_EQ(Field<Handle<Image>>(*quest, "m_Image")->GetSprite(), reduction);
    EXPECT_EQ(quest->GetEventID(), -1);

    // The free draw names gacha 10, the one in the list, and its span from 2024 to 2030 covers the
    // server time of this answer.
    world.server.Answer("player/gacha/get_all", R"({"serverTime": "2024-04-10 12:00", "gachas": [
        {"gacha": {"id": 10, "name": "灯まつり召喚", "bannerId": "akari", "type": 2, "gem1": 50, "gem10": 1500,
                   "first10": -1, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": -1, "reDrawItemId": -1}}],
        "gachaDailyFrees": [{"gachaId": 10, "drawType": 2, "startAt": "2024-01-01", "endAt": "2030-01-01"}]})");
    world.root.GetGacha()->Request_GachaGetAll(
        Bind(&waiter, [&](const Ref<CorvelwwwParam>&, const Ref<GachaResponseTypes::GetAll>&) { ++answers; }), false);
    ASSERT_TRUE(RunUntil([&] { return answers == 3; }));
    const Handle<TownEventBanner> gacha = world.Make(TownEventBanner::GACHA_CATEGORY);
    // The two pick-ups alone would make two entries and a rotation. The free draw replaces them,
    // so a single entry is left and the banner shakes.
    ASSERT_EQ(gacha->GachaEntries().size(), 1u) << "the free draw, and no pick-up";
    EXPECT_EQ(gacha->GachaEntries()[0].m_BannerType, GachaBannerUIData::eBannerType::Free);
    EXPECT_EQ(gacha->Mode(), TownEventBanner::eMode::Shake);
}

} // namespace
