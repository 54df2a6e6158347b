#include "quest/model/QuestManager.h"
#include "quest/scene/chara/QuestCharaItems.h"
#include "quest/scene/chara/QuestCharaSelectUI.h"
#include "quest/scene/offer/QuestOfferSelectUI.h"
#include "support/Fields.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";
constexpr const char* CHARAS = "Quest_QuestCharaSelectUI";
constexpr const char* OFFERS = "Quest_QuestOfferSelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

/// The world with characters' and offers' quests, at the categories: the shortcut is the one step not a tap.
void OpenTheCategories(GameJourney& game, const std::string& quests = QuestWorld::QuestsWithPersonalQuests()) {
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.Server().Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    game.StartToMenu();
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
}

template <class Data>
std::vector<Ref<Data>> EntriesOf(GameJourney& game, const std::string& list) {
    std::vector<Ref<Data>> entries;
    for (const auto& entry : game.Get<ScrollViewBase>(list)->GetDataList()) {
        entries.push_back(entry.As<Data>());
    }
    return entries;
}

TEST(PersonalQuestJourney, CharactersListTheirWorksThenTheirCharactersWithSomethingToPlayFirst) {
    GameJourney game;
    OpenTheCategories(game);
    game.Tap(In(CATEGORIES, "Chara"));
    game.WaitUntilTouchable(In(CHARAS, "Titles/Cell[0]"));

    // The tea room's なぎ has a quest to play; the post office's only character waits for a level.
    const auto titles = EntriesOf<QuestContentTitleItemData>(game, In(CHARAS, "Titles/List"));
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0]->m_TitleType, static_cast<eTitleType>(1));
    EXPECT_TRUE(titles[0]->m_IsNew);
    EXPECT_EQ(titles[1]->m_TitleType, static_cast<eTitleType>(0));
    EXPECT_FALSE(titles[1]->m_IsNew);

    game.Tap(In(CHARAS, "Titles/Cell[0]"));
    game.WaitUntilTouchable(In(CHARAS, "Charas/Cell[0]"));
    const auto charas = EntriesOf<QuestCharaItemData>(game, In(CHARAS, "Charas/List"));
    ASSERT_EQ(charas.size(), 2u);
    EXPECT_EQ(charas[0]->m_CharaID, 10410) << "the one with an uncleared quest comes before the lower id";
    EXPECT_EQ(charas[1]->m_CharaID, 10310);
    EXPECT_EQ(game.TextOf(In(CHARAS, "Charas/Name[0]")), "なぎ【灯まつり】");
    game.RunSeconds(1);
    game.Screenshot("quest/characters");

    // Back on the characters shows the works again and stays.
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CHARAS, "Titles/Cell[1]"));
    game.Tap(In(CHARAS, "Titles/Cell[1]"));
    game.WaitUntil("the post office's characters", [&] { return game.Shows(In(CHARAS, "Charas/Lock[0]")); });
    EXPECT_EQ(game.TextOf(In(CHARAS, "Charas/Lock[0]")), "なかまをLv80にする");
    game.RunSeconds(1);
    EXPECT_FALSE(game.CanTouch(In(CHARAS, "Charas/Cell[0]")));

    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CHARAS, "Titles/Cell[0]"));
    game.Tap(In(CHARAS, "Titles/Cell[0]"));
    game.WaitUntilTouchable(In(CHARAS, "Charas/Cell[0]"));
    game.Tap(ByText("なぎ【灯まつり】", CHARAS));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().CharaID(), 10410);
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[0]")), "なぎの忘れもの");

    // Back from the quests reopens the character's work, and twice more leads to the categories.
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CHARAS, "Charas/Cell[0]"));
    EXPECT_EQ(game.Get<QuestCharaSelectUI>(CHARAS)->CurrentGroup(), QuestCharaSelectUI::eGroup::Chara);
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CHARAS, "Titles/Cell[0]"));
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    EXPECT_EQ(game.TextOf("Header/Title"), "クエスト");
}

TEST(PersonalQuestJourney, OffersListNewAndRepeatableWorksFirstAndComeBackToTheWorkChosen) {
    GameJourney game;
    OpenTheCategories(game);
    game.Tap(In(CATEGORIES, "Offer"));
    game.WaitUntilTouchable(In(OFFERS, "Cell[0]"));

    // The tea room's offer is repeatable and new, so it comes before the post office's cleared one.
    using Entry = QuestOfferSelectUI::QuestOfferTitleItemData;
    const auto works = EntriesOf<Entry>(game, In(OFFERS, "List"));
    ASSERT_EQ(works.size(), 2u);
    EXPECT_EQ(works[0]->m_TitleType, static_cast<eTitleType>(1));
    EXPECT_TRUE(works[0]->m_IsNew && works[0]->m_IsExistRepeat);
    EXPECT_EQ(works[1]->m_TitleType, static_cast<eTitleType>(0));
    EXPECT_FALSE(works[1]->m_IsNew || works[1]->m_IsExistRepeat || works[1]->m_IsLocked);
    // The tea room's two marks take turns.
    game.WaitUntil("the repeatable mark", [&] { return game.Shows(In(OFFERS, "Marks/Repeat[0]")); });
    game.WaitUntil("the new mark in its turn", [&] { return game.Shows(In(OFFERS, "Marks/New[0]")); });
    game.RunSeconds(1);
    game.Screenshot("quest/offers");

    game.Tap(In(OFFERS, "Cell[0]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().OfferTitleType(), static_cast<eTitleType>(1));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[0]")), "夜のお茶会");

    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(OFFERS, "Cell[0]"));
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
}

/// Leaves the list's view one entry tall, as a list of more entries than its view holds is. The screen is built
/// anew on each visit, and a scroll asked for while everything fits is kept until the list can move.
void ShortenView(const Handle<ScrollViewBase>& list) {
    const Handle<Node> view = list->GetNode()->Parent();
    view->SetSize({view->Size().x, 170});
    list->Refresh();
}

/// Further than this, the list shows its second entry rather than its first: its cells are 152 tall.
constexpr float PAST_THE_FIRST = 76;

TEST(PersonalQuestJourney, BackFromAWorksOffersTheListIsScrolledToThatWork) {
    GameJourney game;
    OpenTheCategories(game);
    game.Tap(In(CATEGORIES, "Offer"));
    // The post office comes second.
    game.Tap(In(OFFERS, "Cell[1]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().OfferTitleType(), static_cast<eTitleType>(0));

    game.Tap("Header/Back");
    const Handle<ScrollViewBase> works = game.Get<ScrollViewBase>(In(OFFERS, "List"));
    ShortenView(works);
    game.RunSeconds(0.5f);
    EXPECT_GT(works->GetScrollValue(), PAST_THE_FIRST);
}

TEST(PersonalQuestJourney, BackFromACharactersQuestsBothListsAreScrolledToTheChoices) {
    GameJourney game;
    // With なぎ's quest played too, nothing waits, so the works and the characters keep their own order: the tea room
    // and なぎ come second.
    std::string quests = QuestWorld::QuestsWithPersonalQuests();
    const std::string nagi = R"("characterId": 10410})";
    quests.replace(quests.find(nagi), nagi.size(), R"("characterId": 10410, "clearRank": 3, "isRead": 1})");
    OpenTheCategories(game, quests);
    game.Tap(In(CATEGORIES, "Chara"));
    game.WaitUntilTouchable(In(CHARAS, "Titles/Cell[1]"));
    ASSERT_EQ(EntriesOf<QuestContentTitleItemData>(game, In(CHARAS, "Titles/List"))[1]->m_TitleType,
              static_cast<eTitleType>(1));
    game.Tap(In(CHARAS, "Titles/Cell[1]"));
    game.WaitUntilTouchable(In(CHARAS, "Charas/Cell[1]"));
    ASSERT_EQ(EntriesOf<QuestCharaItemData>(game, In(CHARAS, "Charas/List"))[1]->m_CharaID, 10410);
    game.Tap(In(CHARAS, "Charas/Cell[1]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().CharaID(), 10410);

    game.Tap("Header/Back");
    const Handle<QuestCharaSelectUI> screen = game.Get<QuestCharaSelectUI>(CHARAS);
    const Handle<ScrollViewBase> works = Field<Handle<ScrollViewBase>>(*screen, "m_TitleScroll");
    const Handle<ScrollViewBase> charas = Field<Handle<ScrollViewBase>>(*screen, "m_CharaScroll");
    ShortenView(works);
    ShortenView(charas);
    game.RunSeconds(0.5f);
    EXPECT_GT(charas->GetScrollValue(), PAST_THE_FIRST);
    game.Tap("Header/Back");
    game.WaitFor(In(CHARAS, "Titles/Cell[0]"));
    game.RunSeconds(0.5f);
    EXPECT_GT(works->GetScrollValue(), PAST_THE_FIRST);
}

} // namespace
