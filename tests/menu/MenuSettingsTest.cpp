/*
 * Runs menu code that needs no window on screen: the static mappings from item kind to tab and
 * from option to sound category and title, each walked as a table of cases, then the support
 * menu's button callback. The callback test sets up its own page table and player first, presses
 * several pages, and reads the outcome from the addresses that TestDevice has recorded and from a
 * flag set by a callback.
 */
#include "data/master/tables/WebDataListDB.h"
#include "data/player/UserDataManager.h"
#include "menu/option/OptionWindow.h"
#include "menu/support/MenuSupportUI.h"
#include "menu/top/ItemListGroup.h"
#include "support/TestDevice.h"
#include "support/TestTables.h"

namespace {

using eTab = ItemListGroup::eTab;
using eOptionItem = OptionWindow::eOptionItem;

TEST(ItemListGroupTest, EachKindOfItemHasItsTab) {
    // The last row casts 99 to a kind to cover one without a case of its own: it must land in Etc,
    // as quest keys and stamina do.
    const std::vector<std::pair<eItemType, eTab>> cases{
        {eItemType::Upgrade, eTab::Upgrade},
        // Kinds 1 and 2 go to the tabs of their numbers, whatever those are called.
        {eItemType::Evolution, eTab::LimitBreak},
        {eItemType::LimitBreak, eTab::Evolution},
        {eItemType::Weapon, eTab::Weapon},
        {eItemType::QuestKey, eTab::Etc},
        {eItemType::GachaTicket, eTab::Etc},
        {eItemType::TradeItem, eTab::TradeItem},
        {eItemType::Stamina, eTab::Etc},
        {eItemType::AbilityFragment, eTab::Etc},
        {eItemType::AbilitySphere, eTab::AbilitySphere},
        {static_cast<eItemType>(99), eTab::Etc},
    };
    for (const auto& [type, tab] : cases) {
        EXPECT_EQ(ItemListGroup::GetTab(type), tab) << ToInt(type);
    }
}

TEST(OptionWindowTest, AnOptionMapsToItsSoundCategoryAndTitle) {
    using enum SoundDefine::eCategory;
    using enum eText_CommonDB;
    // None and Num are not sound options, so both must give the category Num and the title
    // TitleLaunchNotice instead of failing.
    const std::vector<std::tuple<eOptionItem, SoundDefine::eCategory, eText_CommonDB>> cases{
        {eOptionItem::BGM, BGM, MenuOptionWindowSoundBGM},
        {eOptionItem::SE, SE, MenuOptionWindowSoundSE},
        {eOptionItem::Voice, VOICE, MenuOptionWindowSoundVoice},
        {eOptionItem::Movie, MOVIE, MenuOptionWindowSoundMovie},
        {eOptionItem::None, Num, TitleLaunchNotice},
        {eOptionItem::Num, Num, TitleLaunchNotice},
    };
    for (const auto& [option, category, title] : cases) {
        EXPECT_EQ(OptionWindow::ToSoundCategory(option), category) << ToInt(option);
        EXPECT_EQ(OptionWindow::GetTitle(option), title) << ToInt(option);
        // OptionItemData must carry the same title as GetTitle gives, so that the two ways to it
        // can't drift apart.
        EXPECT_EQ(OptionWindow::OptionItemData(option).m_Title, title) << ToInt(option);
    }
}

} // namespace

namespace {

TEST(MenuSupportUITest, APageGoesToTheBrowserWithThePlayersCodeEscapedAndOnlyFromTheNet) {
    // Each row pairs a page's id with its address. Only 1001 has the placeholder {0} for the
    // player's code, and 1003 has a scheme that isn't of the web.
    const TestTables db({MakeTable<WebDataListDB>("WebDataList", {{1001, "https://tsudoi.example/contact?code={0}"},
                                                                  {1002, "https://tsudoi.example/rights"},
                                                                  {1003, "file:///etc/passwd"}})});
    UserDataManager player;
    // Each of these signs means something in a query: a bare & would begin another parameter and a
    // bare # would end the query, so the code must arrive as A%26b%3D1%20%23.
    player.GetUserData()->SetMyCode("A&b=1 #");
    const auto support = Node::Create("Support")->AddComponent<MenuSupportUI>();
    bool toPurchases = false;
    support->SetOnClickPurchaseHistory(Unowned([&] { toPurchases = true; }));

    // 1099 has no row in the table; like 1003, it must open nothing and still let the loop go on.
    for (const int page : {1001, 1002, 1003, 1099}) {
        support->OnSelectButtonCallBack(page);
    }
    // The whole list is compared, so an extra address fails the test as surely as a missing one,
    // and the order must be that of the presses.
    EXPECT_EQ(TestDevice::Get().openedAddresses,
              (std::vector<std::string>{"https://tsudoi.example/contact?code=A%26b%3D1%20%23",
                                        "https://tsudoi.example/rights"}));
    // Checked before the next press, so that the flag can only come from PURCHASE_HISTORY and not
    // from one of the four pages.
    EXPECT_FALSE(toPurchases);
    support->OnSelectButtonCallBack(MenuSupportUI::PURCHASE_HISTORY);
    EXPECT_TRUE(toPurchases);
}

} // namespace
