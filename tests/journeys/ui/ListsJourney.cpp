/*
 * Drives the list, filter, sort, paging and text widgets of the Lists scene and reads the results
 * from what is on the screen. The list and paging tests switch on their part of the scene, put a
 * cell class of their own in place of the layout's plain one, and fill the widget with numbered
 * entries. Cells are reused while scrolling, so the number a cell shows is what tells which entry
 * it holds. Filter and sort choices are kept in the game's UI settings, and the character list is
 * rebuilt from them.
 */
#include "support/Journey.h"

#include "assets/sprites/SpriteHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/save/LocalSaveData.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Scrollbar.h"
#include "room/RoomListFilter.h"
#include "room/RoomObjListBackupParam.h"
#include "room/tables/RoomObjectFilterCategoryDB.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/FilterWindow.h"
#include "ui/widgets/list/HorizontalScrollView.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/list/Sort.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/scroll/FixScrollRect.h"
#include "ui/widgets/scroll/InfiniteScrollEx.h"
#include "ui/widgets/text/ScrollTextUIGroup.h"
#include "ui/widgets/text/TextInput.h"

namespace {

using Filter = UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;

// Its two bases let the same entry go into a list or into pages. `card` matters only where a cell
// has a face, and `clicks` is a count rather than a flag, so that a click delivered twice is
// noticed.
struct Entry : ScrollItemData, InfiniteScrollItemData {
    explicit Entry(int number, CharacterListDB_Param card = {}) : number(number), card(std::move(card)) {}
    void OnClickItemCallBack() override { ++clicks; }

    int number;
    CharacterListDB_Param card;
    int clicks = 0;
};

void ShowNumber(Node& cell, int number) {
    cell.FindDescendant("Number")->GetComponent<Text>()->SetText(std::to_string(number));
}

// A recycled cell gets ApplyData() again for each entry it takes over, so whatever it shows has to
// be set there from m_Data. The face is optional: a template without one shows just the number.
class EntryCell : public ScrollItemIcon {
    COMPONENT(EntryCell, ScrollItemIcon);

public:
    void ApplyData() override {
        Super::ApplyData();
        ShowNumber(*GetNode(), m_Data.As<Entry>()->number);
        if (Face()) {
            Face()->Apply(m_Data.As<Entry>()->card.m_CharaID);
        }
    }
    // Lets go of the face's sprite; the test of recycled cells counts the references that are
    // left.
    void Destroy() override {
        if (Face()) {
            Face()->Destroy();
        }
    }
    // Includes inactive nodes, so that a face that is switched off is still found and can be
    // released.
    Handle<CharaIcon> Face() const { return GetComponentInChildren<CharaIcon>(Inactive::Include); }

private:
    // Has to bind the click itself, because UseOwnClass() clears the button's bindings before it
    // adds this component.
    void OnCreate() override { GetComponent<CustomButton>()->OnClick() += Bind(this, &EntryCell::OnClickCallBack); }
};
FIELDS(EntryCell);

class EntryPage : public InfiniteScrollItem {
    COMPONENT(EntryPage, InfiniteScrollItem);

    void Apply(const Ref<InfiniteScrollItemData>& data) override { ShowNumber(*GetNode(), data.As<Entry>()->number); }
};
FIELDS(EntryPage);

/// A layout cannot name a test's class, so that takes the place of the plain one here.
template <class Own, class Plain>
void UseOwnClass(Component& widget, std::string_view field, const std::string& source) {
    // `field` is looked up by name and written as a Handle<Plain>, so it must name a field of just
    // that type. The callers do this before the widget's Setup(), with `source` naming the
    // template's node.
    const Handle<Node> node = widget.GetNode()->Find(source);
    node->GetComponent<Plain>()->DestroyComponentNow();
    if (const auto button = node->GetComponent<CustomButton>()) {
        // Drops clicks bound for the component just destroyed. This has to come before
        // AddComponent(), whose OnCreate() may bind a new one that clearing would lose.
        button->OnClick().Bindings().clear();
    }
    *static_cast<Handle<Plain>*>(widget.GetType().FindField(field)->In(&widget)) = node->AddComponent<Own>();
}

class ListsJourney : public testing::Test {
protected:
    void SetUp() override {
        game.Start("Lists");
        Boot();
    }

    // Separate from SetUp() so that a test can restart the game and come back to the same scene.
    void Boot() {
        StartGameRoot();
        Scenes::Load("Lists");
        game.RunFrames(5);
    }

    // Asks for the settings at each call, because a restart puts a new root in place and a kept
    // reference would go stale.
    static UISettings& Settings() { return *GameSystem::Inst()->GetUISettings(); }
    static Handle<Node> Find(std::string_view name) { return Node::FindInWorld("Lists")->FindDescendant(name); }

    void ShowCharacters() {
        Find("Characters")->SetActive(true);
        list = Find("List")->GetComponent<ScrollViewBase>();
        UseOwnClass<EntryCell, ScrollItemIcon>(*list, "m_ItemIconTemplate", "Cell");
        list->Setup();
        // Reads the saved settings, so after a restart the list comes up already filtered and
        // sorted.
        Fill();
        game.RunFrames(5);
    }

    /// A thousand characters, as a screen would list them: filtered by element, and sorted by rarity or as they came.
    void Fill() {
        const auto& cards = DatabaseManager::Current().CharaListDB().m_Params;
        entries.clear();
        for (int number = 0; number < 1000; ++number) {
            // The cards repeat until there are a thousand entries. `number` counts the ones left
            // out by the filter too, so it names the same card however the list is filtered.
            const CharacterListDB_Param& card = cards[number % cards.size()];
            if (Settings().GetFilterFlagWithAll(Filter::CharaListView, Category::Element, ToInt(card.m_Element))) {
                entries.push_back(MakeRef<Entry>(number, card));
            }
        }
        constexpr auto LIST = UISettings::eUsingType_Sort::CharaListView;
        if (Settings().GetSortParamValue(LIST) == ToInt(UISettings::eSortValue_Chara::Rare)) {
            // The sign turns the comparison round. In descending order, rarities 5 and 3 give -1 *
            // (5 - 3) = -2, which puts the 5 first. The sort is stable, so equal rarities stay in
            // order of number both ways.
            const int sign = Settings().GetSortParamOrderType(LIST) == UISettings::eSortOrderType::Ascending ? 1 : -1;
            Sort::StableSort(entries,
                             [&](auto a, auto b) { return sign * (ToInt(a->card.m_Rare) - ToInt(b->card.m_Rare)); });
        }
        // The old data goes first; Fill() also runs on a list that is already showing, when a
        // filter or sort is decided.
        list->RemoveAllData();
        for (const Ref<Entry>& entry : entries) {
            list->AddItem(entry);
        }
    }

    /// The numbers in the cells that are in use, in reading order. Each must show its own entry's face.
    std::vector<int> ShownNumbers() {
        // Lets a running scroll and the cells it moves settle before they are read.
        game.RunFrames(10);
        std::map<std::pair<float, float>, int> byPlace;
        std::map<int, Ref<SpriteHandler>> faces;
        for (const Handle<Node>& cell : Target("List/EntryCell").Matches()) {
            const auto entry = cell->GetComponent<EntryCell>()->GetItemData().As<Entry>();
            const Ref<SpriteHandler> face = cell->GetComponent<EntryCell>()->Face()->GetSpriteHandler();
            // emplace() keeps the first sprite seen for a character and returns it, so two cells
            // with the same character must share one handler. A recycled cell that kept its old
            // face fails here.
            EXPECT_TRUE(faces.emplace(entry->card.m_CharaID, face).first->second == face);
            // y falls towards the bottom, so its negative sorts the rows from the top, and x sorts
            // within a row. Cells at (0, -100) and (100, -100) get the keys (100, 0) and (100,
            // 100), in that order.
            byPlace[{-cell->AnchoredPosition().y, cell->AnchoredPosition().x}] = std::stoi(game.TextOf(cell));
        }
        std::vector<int> numbers;
        for (const auto& [place, number] : byPlace) {
            numbers.push_back(number);
        }
        return numbers;
    }

    void Open(eOverlaySceneID id, const Ref<OverlayUIArgBase>& arg) {
        GameSystem::Inst()->OverlayUIMng()->Open(id, arg);
        // Waiting for the button makes sure that the window can be used when this returns.
        game.WaitUntilTouchable("Window/Decide");
    }
    void OpenFilter(Filter kind, Callback<> onExecute = {}) {
        Open(eOverlaySceneID::Filter, MakeRef<FilterUIArg>(kind, onExecute));
    }
    void Leave(const char* button) {
        game.Tap(button);
        game.WaitUntil("the overlay to end", [] {
            const auto& overlays = GameSystem::Inst()->OverlayUIMng();
            // Both kinds are checked, so the same helper serves the filter and the sort window.
            return !overlays->IsOpen(eOverlaySceneID::Filter) && !overlays->IsOpen(eOverlaySceneID::Sort);
        });
    }

    Handle<InfiniteScrollEx> ShowPages(int count, bool loops = true) {
        Find("Paging")->SetActive(true);
        const auto pages = Find("Pages")->GetComponent<InfiniteScrollEx>();
        UseOwnClass<EntryPage, InfiniteScrollItem>(*pages, "m_ItemTemplate", "Page");
        pages->Setup();
        pages->SetNotInfiniteFlag(!loops);
        for (int number = 0; number < count; ++number) {
            pages->AddItem(MakeRef<Entry>(number));
        }
        return pages;
    }

    /// The number on the page that comes to rest in the middle.
    std::string PageAtRest() {
        // Time for a swipe to run out and snap into place.
        game.RunSeconds(1.5f);
        const float middle = RectUtility::ScreenRect(Find("Pages")).Center().x;
        for (const Handle<Node>& page : Target("Pages/EntryPage").Matches()) {
            // A page counts only within one pixel of the middle. If the pages stop between two
            // places, the answer is "none", which no test expects.
            if (std::abs(RectUtility::ScreenRect(page).Center().x - middle) < 1) {
                return game.TextOf(page);
            }
        }
        return "none";
    }

    Journey game;
    Handle<ScrollViewBase> list;
    std::vector<Ref<Entry>> entries;
};

TEST_F(ListsJourney, AThousandCharactersScrollInRecycledCellsAndGiveTheirSpritesBack) {
    ShowCharacters();
    const int poolSize = Count(list->GetItemInstAll());
    // Five rows of eight cells serve all thousand entries, and the count has to stay the same to
    // the end.
    EXPECT_EQ(poolSize, 8 * 5);

    game.Drag("List", {0, 400});
    std::vector<int> expected(poolSize);
    // The drag moves the list by two rows of eight, so the forty cells hold the entries from 16 to
    // 55.
    std::iota(expected.begin(), expected.end(), 16);
    EXPECT_EQ(ShownNumbers(), expected);
    // The drag began on the cells, and must not have clicked one.
    EXPECT_TRUE(std::ranges::none_of(entries, &Entry::clicks));
    game.Screenshot("ui/list");

    game.Drag("List/Bar", {0, -290});
    EXPECT_EQ(ShownNumbers().back(), 999);
    // A handle in proportion to a thousand entries would be tiny, so its length has a lower limit.
    EXPECT_GE(Find("Handle")->Size().y, 30);
    game.Tap(ByText("999"));
    // The cell has shown other entries before; the click has to reach the one it holds now, and
    // only once.
    EXPECT_EQ(entries.back()->clicks, 1);
    EXPECT_EQ(Count(list->GetItemInstAll()), poolSize);

    // The handlers are held here beyond the life of the cells, so that their counts can still be
    // read after Destroy().
    std::vector<Ref<SpriteHandler>> faces;
    for (const auto& cell : list->GetItemInstAll()) {
        faces.push_back(cell.As<EntryCell>()->Face()->GetSpriteHandler());
    }
    list->Destroy();
    game.RunFrames(2);
    EXPECT_TRUE(std::ranges::none_of(faces, &SpriteHandler::RefCount));
    EXPECT_TRUE(game.Shows("List/Empty"));
    EXPECT_FALSE(game.Shows("List/Bar"));
}

TEST_F(ListsJourney, CellsScrolledIntoPlaceShowWhatAFreshLayoutThereShows) {
    ShowCharacters();
    // Its last row holds three, so that near the end some cells have no place.
    list->RemoveAllData();
    // 203 is 25 full rows of eight and three more.
    for (int i = 0; i < 203; ++i) {
        list->AddItem(entries[i]);
    }
    // Notes the text and place of each cell, but not which cell it is. Two layouts are equal when
    // they look the same, even if other cells do the showing.
    const auto shown = [&] {
        game.RunFrames(2);
        std::multiset<std::tuple<std::string, float, float>> cells;
        for (const Handle<Node>& cell : Target("List/EntryCell").Matches()) {
            cells.emplace(game.TextOf(cell), cell->AnchoredPosition().x, cell->AnchoredPosition().y);
        }
        return cells;
    };
    const auto top = shown();
    const auto heightOf = [&](const char* number) {
        return std::get<2>(*std::ranges::find(top, number, [](const auto& cell) { return std::get<0>(cell); }));
    };
    // With eight in a row, entry 8 stands right below entry 0, so the difference is the height of
    // one row.
    const float row = heightOf("0") - heightOf("8");
    // A value far beyond the end is held back to the greatest one possible, which is read just
    // after.
    list->SetScrollValue(1e6f);
    shown();
    const float end = list->GetScrollValue();
    // Rows taken over by the next, a jump past the whole pool that leaves some cells over, a row freed at the top
    // with none to fill below, and back.
    for (const float scroll : {row, 4 * row, end, end - row, end, 12.5f * row, 0.0f}) {
        list->SetScrollValue(scroll);
        const auto scrolled = shown();
        // Lays the cells out anew at the same place; what scrolling left there has to match it
        // exactly.
        list->Refresh();
        EXPECT_EQ(scrolled, shown()) << scroll / row << " rows down";
        EXPECT_FALSE(scrolled.empty());
    }
}

TEST_F(ListsJourney, AListOfAGreatManyMakesEntriesOnlyForTheCellsThatShowThem) {
    ShowCharacters();
    constexpr int HELD = 100'000;
    int made = 0;
    list->RemoveAllData();
    list->SetDataSource(HELD, [&](int idx) {
        ++made;
        // RemoveAllData() empties the list but not `entries`, so their cards can be used again for
        // the new numbers.
        return Ref<ScrollItemData>(MakeRef<Entry>(idx, entries[idx % entries.size()]->card));
    });
    const std::vector<int> top = ShownNumbers();
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0);
    // 0 is the end of the list here, not its top, as the check for the last entry shows.
    list->SetScrollNormalizedPosition(0);
    EXPECT_EQ(ShownNumbers().back(), HELD - 1);
    // With forty cells that makes at most eighty entries out of 100,000.
    EXPECT_LE(made, 2 * Count(list->GetItemInstAll()))
        << "the cells at the top and at the end, none for the rows between";
    list->RemoveAllData();
    game.RunFrames(2);
    EXPECT_EQ(list->EntryCount(), 0);
    EXPECT_TRUE(game.Shows("List/Empty"));
}

TEST_F(ListsJourney, AShakyTapClicksButADragDoesNot) {
    ShowCharacters();
    // The limit lies between 28 and 40: two moves of 14 are a shaky tap, two of 20 a drag. The
    // drag goes first and leaves entry 9 with no click, so each count stands for its own round.
    for (const auto& [distance, clicks] : {std::pair(40.0f, 0), std::pair(28.0f, 1)}) {
        Finger finger;
        finger.Press(game.WaitUntilTouchable(ByText("9")));
        finger.MoveBy({distance / 2, 0});
        finger.MoveBy({distance / 2, 0});
        finger.Release();
        EXPECT_EQ(entries[9]->clicks, clicks) << distance;
    }
}

TEST_F(ListsJourney, LateEntriesAppearAndARowRequestWaitsUntilTheListCanScroll) {
    ShowCharacters();
    list->RemoveAllData();
    // The number counts rows, not entries. Nothing can scroll yet, so the request has to wait,
    // even past SetScrollValue(0) and the first entry. With 200 entries it is carried out, and the
    // first cell shows 10 * 8 = 80.
    list->SetScrollValueFromIdx(10);
    EXPECT_TRUE(ShownNumbers().empty());
    list->SetScrollValue(0);
    list->AddItem(entries[0]);
    EXPECT_EQ(ShownNumbers(), std::vector{0});
    for (int i = 1; i < 200; ++i) {
        list->AddItem(entries[i]);
    }
    EXPECT_EQ(ShownNumbers().front(), 80);
}

TEST_F(ListsJourney, FilterAndSortChangeTheListAndSurviveARestart) {
    ShowCharacters();
    // Run when the window is decided; it fills the list again from the settings just stored.
    OpenFilter(Filter::CharaListView, Unowned([this] { Fill(); }));
    // Wind is second in the window, but not in the enumeration.
    game.Tap(ByText("風", "Window"));
    game.Tap(ByText("炎", "Window"));
    game.Screenshot("ui/filter");
    Leave("Window/Decide");
    std::set<eElementType> elements;
    for (const Ref<Entry>& entry : entries) {
        elements.insert(entry->card.m_Element);
    }
    EXPECT_EQ(elements, (std::set{eElementType::Fire, eElementType::Wind}));
    const std::vector<int> filtered = ShownNumbers();

    Open(eOverlaySceneID::Sort,
         MakeRef<SortUIArg>(UISettings::eUsingType_Sort::CharaListView, Unowned([this] { Fill(); })));
    game.Tap(ByText("レアリティ"));
    game.Tap(ByText("降順"));
    game.Screenshot("ui/sort");
    Leave("Window/Decide");
    const std::vector<int> sorted = ShownNumbers();
    EXPECT_NE(sorted, filtered);

    // Nothing of the running game is kept, so the same order afterwards can only come from the
    // save.
    game.Restart();
    Boot();
    ShowCharacters();
    EXPECT_EQ(ShownNumbers(), sorted);

    OpenFilter(Filter::CharaListView, Unowned([this] { Fill(); }));
    game.Tap("Window/Default");
    // Default changes just what the window shows. Leaving by Cancel has to drop that and keep the
    // stored filter.
    Leave("Window/Cancel");
    EXPECT_TRUE(Settings().CheckFilterFlg(Filter::CharaListView));
}

TEST_F(ListsJourney, EachKindOfFilterCellKeepsItsRule) {
    OpenFilter(Filter::Present);
    const auto window = game.Get<FilterWindow>("Window");
    // The two categories differ. In the first a choice replaces the other, and tapping it again
    // does not undo it. In the second the second tap on 武器 takes it back, and with nothing chosen
    // the category counts as all.
    for (const char* label : {"期限あり", "期限なし", "期限なし", "武器", "武器"}) {
        game.Tap(ByText(label, "Window"));
    }
    EXPECT_EQ(window->GetFilterFlag(0), (std::vector{false, true}));
    EXPECT_TRUE(window->GetFilterType(1)->GetFilterFlagAll());
    Leave("Window/Decide");

    OpenFilter(Filter::Recommend);
    game.ScrollTo("Window/Categories", ByText("魔力優先"), {0, 120});
    game.Tap(ByText("魔力優先"));
    game.Drag("Window/Categories", {0, 200});
    game.Screenshot("ui/filter_recommend");
    Leave("Window/Decide");
    EXPECT_EQ(Settings().GetFilterFlagsWithAll(Filter::Recommend, Category::StatusPriority),
              (std::vector{false, false, true, false, false, false}));

    // Opens each kind once, to see that its window can be built and left. The cast needs the kinds
    // to be numbered from 0 without gaps.
    for (int kind = 0; kind < UISettings::USING_TYPE_FILTER_NUM; ++kind) {
        OpenFilter(Filter(kind));
        Leave("Window/Decide");
    }
}

TEST_F(ListsJourney, AFurnitureFilterThatLeavesNothingIsRefused) {
    constexpr auto SEASON = eRoomObjFilterType::Season;
    // Two seasons, but the one piece of furniture belongs to 夏, so 春 alone finds nothing. The text
    // tables are loaded along because the notice's button is looked up by its text.
    const TestTables tables({Resources::Load<Asset>("tables/Text_Common"),
                             Resources::Load<Asset>("tables/Text_Message"),
                             MakeTable<RoomObjectFilterCategoryDB>("RoomObjectFilterCategory",
                                                                   {{0, 0, SEASON, "春"}, {1, 1, SEASON, "夏"}}),
                             MakeTable<RoomObjectListDB>("RoomObjectList", {{.m_FilterName = {"夏"}}})});
    // Set up again because the filter categories now come from the tables above.
    Settings().Setup(LocalSaveData::Inst());
    GameSystem::Inst()->GetRoomObjListBackupParam()->SetRoomObjHaveList({MakeRef<RoomObj>()});

    OpenFilter(Filter::RoomObjectStrage);
    game.Tap(ByText("春"));
    game.Tap("Window/Decide");
    game.Tap(ByText(tables.GetTextCommon(eText_CommonDB::CommonClose)));
    // The refused choice must not have been stored, and the window stays open for another try.
    EXPECT_FALSE(Settings().CheckFilterFlg(Filter::RoomObjectStrage));
    game.Tap(ByText("夏"));
    Leave("Window/Decide");
    EXPECT_TRUE(Settings().CheckFilterFlg(Filter::RoomObjectStrage));
}

TEST_F(ListsJourney, PagesLoopAndSnap) {
    const auto pages = ShowPages(5);
    EXPECT_EQ(PageAtRest(), "0");
    // A slow drag of 100 falls back to its page, while a flick of the same length turns it. The
    // long drag of 400 turns the page as well, from the last one round to the first.
    game.Drag("Pages/Viewport", {-100, 0});
    EXPECT_EQ(PageAtRest(), "0");
    game.Flick("Pages/Viewport", {100, 0});
    EXPECT_EQ(PageAtRest(), "4");
    game.Drag("Pages/Viewport", {-400, 0});
    EXPECT_EQ(PageAtRest(), "0");
    game.Tap("Dots/Dot[3]");
    EXPECT_EQ(PageAtRest(), "3");
    // From page 3 the button goes on to 4, round to 0 and on to 1.
    for (const char* expected : {"4", "0", "1"}) {
        game.Tap("Pages/Next");
        EXPECT_EQ(PageAtRest(), expected);
    }
    pages->Lock(true);
    game.Flick("Pages/Viewport", {100, 0});
    EXPECT_EQ(PageAtRest(), "1");

    const auto row = Find("Row")->GetComponent<HorizontalScrollView>();
    UseOwnClass<EntryCell, ScrollItemIcon>(*row, "m_ItemTemplate", "Cell");
    row->Setup();
    for (int number = 0; number < 100; ++number) {
        row->AddItem(MakeRef<Entry>(number));
    }
    row->SetNormalizedPosition(1);
    game.WaitUntilTouchable(ByText("99", "Row"));
    // A hundred entries, but only as many cells as the row needs.
    EXPECT_LE(Count(Target("Row/EntryCell").Matches()), 10);
    game.Screenshot("ui/pages");
}

TEST_F(ListsJourney, AFlickGoesOnInItsOwnDirectionEvenWithTwoPages) {
    const auto pages = ShowPages(2);
    EXPECT_EQ(PageAtRest(), "0");
    game.Flick("Pages/Viewport", {-60, 0});
    EXPECT_EQ(PageAtRest(), "1");
    // With two pages that loop, page 1 lies on either side of page 0, so its number does not tell
    // which way the flick went. The scroll value does.
    EXPECT_NEAR(pages->GetNormalizedScrollValue(), 1, 0.01f);
}

TEST_F(ListsJourney, PagesThatDoNotLoopStopAtTheirEnds) {
    ShowPages(2, false);
    game.Tap("Pages/Previous");
    EXPECT_EQ(PageAtRest(), "0");
    // The second flick starts on the last page and has to stay there instead of coming round to 0.
    for (int flick = 0; flick < 2; ++flick) {
        game.Flick("Pages/Viewport", {-100, 0});
        EXPECT_EQ(PageAtRest(), "1");
    }
}

TEST_F(ListsJourney, ACommentIsTypedInJapaneseAndObeysItsLimits) {
    Find("Texts")->SetActive(true);
    game.Tap("Comment");
    InputFeed::Compose("ともしび");
    game.RunFrames(2);
    // Text still being composed must already show in the field.
    EXPECT_TRUE(game.ShowsText("ともしび"));
    game.Back();

    // The first case drops the emoji, ☀ and ✂ but keeps ★ and ☆. The second leaves only spaces,
    // which cannot be decided. Eight characters fit on a line without a break. Of the last case's
    // twenty, eight go on each of two lines and the final four are cut.
    const struct {
        const char* typed;
        const char* confirmed;
        bool canDecide;
    } cases[] = {{"灯😀★☀☆✂", "灯★☆", true},
                 {" \u3000☀", " \u3000", false},
                 {"あいうえおかきく", "あいうえおかきく", true},
                 {"あいうえおかきくけこさしすせそたちつてと", "あいうえおかきく\nけこさしすせそた", true}};
    for (const auto& [typed, confirmed, canDecide] : cases) {
        game.Type("Comment", typed);
        EXPECT_EQ(game.Get<TextInput>("Comment")->GetText(), confirmed);
        EXPECT_EQ(game.CanTouch("Texts/Decide"), canDecide) << typed;
    }
    game.Screenshot("ui/texts");
}

TEST_F(ListsJourney, LongTextsScrollAndShortOnesNeedNoBar) {
    Find("Texts")->SetActive(true);
    const auto stack = game.Get<ContainerScrollRect>("Stack");
    for (int i = 0; i < 40; ++i) {
        const Handle<Node> item = Find("Item")->Clone();
        // The item that is copied is switched off in the layout, so each copy has to be switched
        // on.
        item->SetActive(true);
        stack->AddItem(item);
    }
    game.Drag("Stack", {0, 200});
    EXPECT_LT(stack->ScrollValue(), 1);
    // Forty items would make the bar's handle shorter than the limit, so it stands exactly at it.
    EXPECT_EQ(game.Get<Scrollbar>("Stack/Bar")->Size(), FixScrollRect::VERTICAL_SCROLLBAR_MINSIZE);
    stack->Destroy();
    game.WaitUntilGone("Stack/Bar");
    // With the bar gone, the viewport has the full width again.
    EXPECT_EQ(game.WaitFor("Stack/Viewport")->Size().x, 480);

    const auto rightEdge = [&](const char* path) { return RectUtility::ScreenRect(game.WaitFor(path)).Max().x; };
    // The text runs until its right edge meets that of its frame, give or take a tenth of a pixel.
    game.WaitUntil("the line's end", [&] { return rightEdge("Running/Label") < rightEdge("Running") + 0.1f; });

    const auto notice = Find("Notice")->GetComponent<ScrollTextUIGroup>();
    notice->SetText("お知らせ", "きょうの贈りもの", Strings::Join(std::vector<std::string>(20, "コイン x1,000"), "\n"));
    notice->ClearButtons();
    notice->SetButtonParam(0, "受け取る");
    notice->SetButtonParam(1, "あとで");
    notice->Open();
    game.WaitUntilTouchable("Notice/Second");
    game.Screenshot("ui/text_window");
    game.Tap("Notice/Second");
    game.WaitUntilGone("Notice/Box");
    // Second is the button with index 1, and the choice can still be read after the window has
    // gone.
    EXPECT_EQ(notice->SelectButtonIdx(), 1);
}

} // namespace
