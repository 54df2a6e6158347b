/*
 * Follows the player's profile from screen to server: name, comment, favourite characters, code
 * and title. Edits are kept on the screen and go out together in one player/set request when the
 * player leaves with the header's back button, so the tests count and read requests after that
 * tap. A refusal for a forbidden word brings the old name back, while another refusal keeps the
 * edits for the next attempt. Titles work apart from this, with requests of their own. Answers and
 * refusals are set up on the game's server before the step that needs them.
 */
#include "data/player/UserDataManager.h"
#include "data/player/UserFavoriteMemberData.h"
#include "data/save/LocalSaveData.h"
#include "goals/AchievementManager.h"
#include "menu/userinfo/FavoriteCharaIcon.h"
#include "menu/userinfo/MenuUserInfomationUI.h"
#include "net/ResultCode.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItemData.h"
#include "support/Fields.h"
#include "support/GameJourney.h"
#include "support/TestDevice.h"
#include "support/TextBoxes.h"
#include "ui/framework/select/RadioButton.h"

#include "platform/ui/Text.h"
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Gives the live record of the player, so that a test can set what a login would bring and read
// what the game has kept.
UserData& Player() {
    return *UserDataManager::Current().GetUserData();
}

/// The first visit of a run explains the screen first.
void OpenProfile(GameJourney& game, bool isFirst = false) {
    game.Tap("MenuTopUI/UserInfomation");
    // The tips cover the screen until they are closed, so isFirst has to be true for the first
    // visit and false for later ones. Going back to the title does not bring them up again.
    if (isFirst) {
        game.Tap(ByText("閉じる"));
    }
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
}

// Changes the name on the profile screen but sends nothing by itself; the request goes out when
// the profile is left. With a screenshot name given, the window is captured with the new text
// still in its input.
void Rename(GameJourney& game, const std::string& name, const std::string& screenshot = {}) {
    game.Tap("Menu_UserInfomationUI/NameRow/Edit");
    game.Type("NameWindow/Input", name);
    if (!screenshot.empty()) {
        game.Screenshot(screenshot);
    }
    game.Tap("NameWindow/Decide");
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
}

TEST(ProfileJourney, LeavingUntouchedSendsNothingAndOnlyACodeIsCopied) {
    GameJourney game;
    game.StartToMenu();
    // A known text is put on the clipboard, so that a copy made by mistake would show as a change.
    TestDevice::Get().clipboard = "copied elsewhere";
    // The back key closes the tips of the first visit, as it closes any window.
    game.Tap("MenuTopUI/UserInfomation");
    game.WaitUntilTouchable(ByText("閉じる"));
    game.Back();
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/NameRow/Value"), "灯守");
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/CommentRow/Value"), "つどい亭へようこそ！");
    game.Screenshot("menu/profile");
    // The checks below hold only for a player without a code, where the row shows a dash and the
    // copy button is off.
    ASSERT_EQ(Player().MyCode(), "") << "no server has given a code";
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/CodeRow/Value"), "ー");
    EXPECT_FALSE(game.CanTouch("Menu_UserInfomationUI/CodeRow/Copy"));
    // The button cannot be touched, so the tap is forced. The half second gives a late copy time
    // to happen before the clipboard is read.
    game.TapRegardless("Menu_UserInfomationUI/CodeRow/Copy");
    game.RunSeconds(0.5f);
    EXPECT_EQ(TestDevice::Get().clipboard, "copied elsewhere");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/UserInfomation");
    // Counts the requests of the whole run so far, so neither the start nor the visit to the
    // profile has sent one.
    EXPECT_EQ(game.Server().Requests().size(), 0u);

    // Set while the profile is closed, so the row has to pick up the code when the screen opens
    // again.
    Player().SetMyCode("TOMOSHI42");
    OpenProfile(game);
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/CodeRow/Value"), "TOMOSHI42");
    EXPECT_TRUE(game.Get<Text>("Menu_UserInfomationUI/CodeRow/Value")->IsServed()) << "the server's code";
    game.Tap("Menu_UserInfomationUI/CodeRow/Copy");
    EXPECT_EQ(TestDevice::Get().clipboard, "TOMOSHI42");
}

TEST(ProfileJourney, ANameAndACommentOfAnyLengthFromTheServerStayInsideTheirRows) {
    GameJourney game;
    game.StartToMenu();
    // As a login's record of the player would bring them.
    Player().SetName(LongestKanji());
    Player().SetComment(LongestKanji(100));
    OpenProfile(game, true);
    for (const char* texts : {"Menu_UserInfomationUI/NameRow/Value", "Menu_UserInfomationUI/CommentRow/Value"}) {
        // The matcher is given the texts that leave their boxes, so a failure names them instead
        // of saying only that there were some.
        EXPECT_THAT(DrawnPastTheirBoxes(texts), testing::IsEmpty());
    }
    for (const char* texts : {"Menu_UserInfomationUI/NameRow/Value", "Menu_UserInfomationUI/CommentRow/Value"}) {
        EXPECT_TRUE(game.Get<Text>(texts)->IsServed()) << texts;
    }
    game.RunSeconds(1);
    game.Screenshot("menu/profile-long-texts");
    // The server's name and comment, as they are edited.
    for (const auto& [edit, window] : {std::pair("NameRow/Edit", "NameWindow"), {"CommentRow/Edit", "CommentWindow"}}) {
        game.Tap(std::string("Menu_UserInfomationUI/") + edit);
        const Handle<Node> field = game.WaitFor(std::string(window) + "/Content/Input");
        // Both texts of the input field have to be marked as the server's before typing replaces
        // them.
        for (const char* part : {"Confirmed", "Label"})
            EXPECT_TRUE(field->FindDescendant(part)->GetComponent<Text>()->IsServed()) << window << " " << part;
        game.Type(std::string(window) + "/Input", "ひかり");
        game.Tap(std::string(window) + "/Decide");
        // The edit button can be touched again once the window is gone, so the next pass does not
        // tap a button that is still covered.
        game.WaitUntilTouchable(std::string("Menu_UserInfomationUI/") + edit);
    }
}

TEST(ProfileJourney, AChangedNameIsSentOnLeavingAndARefusedOneComesBack) {
    GameJourney game;
    // The first player/set is refused and the next one gets the normal answer set up below.
    game.Server().RefuseOnce("player/set", WWWTypes::ResultCode::NG_WORD);
    game.Server().Answer("player/set");
    game.StartToMenu();
    OpenProfile(game, true);
    Rename(game, "ひどい名前", "menu/profile-name");
    game.Tap("Header/Back");
    EXPECT_EQ(game.AnswerMessage(), "使えない言葉が含まれています\nこのテキストは使用できません。");
    // The refusal puts the old name back on the screen. The request read below still holds the
    // name that was tried.
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/NameRow/Value"), "灯守");
    EXPECT_EQ(game.Server().Last("player/set")["name"], "ひどい名前");
    // With the name back there is no difference left, so this tap leaves without a request and the
    // count stays at 1.
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/UserInfomation");
    EXPECT_EQ(game.Server().CountOf("player/set"), 1) << "nothing was left to send";

    OpenProfile(game);
    Rename(game, "ともしび");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/UserInfomation");
    // Only the name was changed, but the request carries the whole profile: the comment as it was
    // and an id for each of the five favourite slots.
    const Value sent = game.Server().Last("player/set");
    EXPECT_EQ(sent["name"], "ともしび");
    EXPECT_EQ(sent["comment"], "つどい亭へようこそ！");
    EXPECT_EQ(sent["managedFavoriteCharacterIds"].Size(), 5u);
    EXPECT_EQ(Player().Name(), "ともしび");
}

TEST(ProfileJourney, AnotherRefusalKeepsTheChangesToSendAgain) {
    GameJourney game;
    // This result code is not about the text, so the screen keeps the new name instead of putting
    // the old one back.
    game.Server().RefuseOnce("player/set", WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    game.Server().Answer("player/set");
    game.StartToMenu();
    OpenProfile(game, true);
    Rename(game, "ともしび");
    game.Tap("Header/Back");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    // The same change is sent again without being typed again. The count of 2 is the refused
    // request plus this one, and the player's record has the new name once it is accepted.
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/UserInfomation");
    EXPECT_EQ(game.Server().CountOf("player/set"), 2);
    EXPECT_EQ(Player().Name(), "ともしび");
}

/// Picks, for the favourite slot, the first character that the picker lets the player take.
int64_t PickFavorite(GameJourney& game, int slot) {
    // Slots count from 0 here and from 1 in the node names, so slot 0 taps Slot1.
    game.Tap(Format("Menu_UserInfomationUI/Favorites/Slot{0}", slot + 1));
    game.WaitUntilTouchable("Menu_UserInfomationUI/Picker/Sort");
    const auto scroll = game.Get<CharaListScroll>("Menu_UserInfomationUI/Picker/List");
    // This is the list as the picker shows it, so a position in it is also the position of the
    // cell to tap.
    const auto& shown = scroll->GetShownData();
    const auto pickable = std::ranges::find_if(shown, [](const auto& entry) { return entry->m_IsEnable; });
    EXPECT_NE(pickable, shown.end());
    // Two indexes are in play. m_CharaIdx points into the player's own characters and gives the
    // id, while the position in the shown list picks the cell. An entry third in the list taps
    // CharaListScrollItem[2], whatever its m_CharaIdx is. The id is taken before the tap closes
    // the picker.
    const int64_t mngID = UserDataManager::Current().UserCharaDatas().at((*pickable)->m_CharaIdx)->MngID();
    game.Screenshot("menu/profile-picker");
    game.Tap(Format("Menu_UserInfomationUI/List/CharaListScrollItem[{0}]", pickable - shown.begin()));
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    return mngID;
}

TEST(ProfileJourney, AFavouriteIsPickedShownAndSentEvenAfterARefusedName) {
    GameJourney game;
    game.Server().RefuseOnce("player/set", WWWTypes::ResultCode::NG_WORD);
    game.Server().Answer("player/set");
    game.StartToMenu();
    OpenProfile(game, true);
    const int64_t first = PickFavorite(game, 0);
    // The pick is in the player's data at once, although nothing has been sent yet.
    EXPECT_EQ(UserDataManager::Current().UserFavoriteData()->GetManageedCharacterIDs().at(0), first);
    EXPECT_TRUE(game.Shows("Menu_UserInfomationUI/Favorites/Slot1/Icon"));
    EXPECT_FALSE(game.Shows("Menu_UserInfomationUI/Favorites/Slot1/Empty"));
    game.RunSeconds(1);
    game.Screenshot("menu/profile-favourite");

    // The picker's back button returns to the profile and changes nothing.
    game.Tap("Menu_UserInfomationUI/Favorites/Slot2");
    game.WaitUntilTouchable("Menu_UserInfomationUI/Picker/Sort");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    // Leaving the picker for the second slot must not disturb the pick in the first.
    EXPECT_EQ(UserDataManager::Current().UserFavoriteData()->GetManageedCharacterIDs().at(0), first);

    // A forbidden name now goes out together with the favourite, so the refusal hits a request
    // that holds both changes.
    Rename(game, "ひどい名前");
    game.Tap("Header/Back");
    EXPECT_EQ(game.AnswerMessage(), "使えない言葉が含まれています\nこのテキストは使用できません。");
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/NameRow/Value"), "灯守");
    // The name came back, but the favourite is still to be sent.
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/UserInfomation");
    // The refused request and this one. In the second the name is the old one and the favourite
    // the new one, so the refusal took back the name alone.
    ASSERT_EQ(game.Server().CountOf("player/set"), 2);
    const Value sent = game.Server().Last("player/set");
    EXPECT_EQ(sent["name"], "灯守");
    EXPECT_EQ(sent["managedFavoriteCharacterIds"].At(0).AsInt(), first);
    EXPECT_EQ(UserDataManager::Current().UserFavoriteData()->GetManageedCharacterIDs().at(0), first);
}

TEST(ProfileJourney, APickedFavouriteShowsOnTheIconOfItsSlotWhenTheLayoutHasAGap) {
    GameJourney game;
    game.StartToMenu();
    OpenProfile(game, true);
    // As a layout whose first place has no icon leaves the list once the screen is set up: the icons have taken the
    // slots in order, passing over the gap.
    auto& icons = Field<std::vector<Handle<FavoriteCharaIcon>>>(
        *game.Get<MenuUserInfomationUI>("Menu_UserInfomationUI"), "m_favoriteCharaIcon");
    // Field gives a reference, so this changes the screen's own list. The icon of slot 0 now sits
    // at index 1 and that of slot 1 at index 2, and a lookup by index would miss. The last check
    // makes sure the neighbouring slot did not take the pick.
    icons.insert(icons.begin(), Handle<FavoriteCharaIcon>());
    PickFavorite(game, 0);
    EXPECT_TRUE(game.Shows("Menu_UserInfomationUI/Favorites/Slot1/Icon"));
    EXPECT_FALSE(game.Shows("Menu_UserInfomationUI/Favorites/Slot1/Empty"));
    EXPECT_FALSE(game.Shows("Menu_UserInfomationUI/Favorites/Slot2/Icon"));
}

/// Titles of no work, and of the first two works. The player shows title 1.
constexpr const char* TITLES = R"({"achievements": [
    {"id": 1, "enable": 1, "isNew": 0, "titleType": -1, "description": "はじめて宿に泊まった"},
    {"id": 2, "enable": 1, "isNew": 1, "titleType": -1, "description": "物語を十話読んだ"},
    {"id": 3, "enable": 0, "isNew": 0, "titleType": -1, "description": "百人と友だちになる"},
    {"id": 6, "enable": 1, "isNew": 1, "titleType": 0, "description": "風見坂の手紙をすべて届けた"},
    {"id": 7, "enable": 1, "isNew": 0, "titleType": 1, "description": "星見台で夜を明かした"}]})";

TEST(ProfileJourney, ATitleIsChosenAndTheOpenedWorksAreMarkedSeen) {
    GameJourney game;
    game.Server().Answer("player/achievement/get_all", TITLES);
    // The answer names title 2 as the current one, in step with the title chosen below.
    game.Server().Answer("player/achievement/set",
                         R"({"player": {"name": "灯守", "level": 12, "currentAchievementId": 2,
                                                         "gold": 12800, "limitedGem": 300, "stamina": 32, "staminaMax": 32}})");
    game.Server().Answer("player/achievement/shown");
    game.StartToMenu();
    Player().SetAchievementID(1);
    // Two titles in TITLES are new, ids 2 and 6, and the badge on the profile has to show that
    // count.
    UserDataManager::Current().SetNoticeAchievementCount(2);
    OpenProfile(game, true);
    EXPECT_EQ(game.TextOf("Menu_UserInfomationUI/TitleBadge"), "2");
    game.Tap("Menu_UserInfomationUI/TitleRow/Choose");
    game.WaitUntilTouchable("TitleList/Titles/Cell");
    game.RunSeconds(1);
    game.Screenshot("menu/titles");

    // The first cell is title 1, which the player already shows, so a tap opens its description.
    // The second cell is title 2, which is owned but not shown, so a tap asks whether to change.
    game.Tap("TitleList/Titles/Cell[0]");
    game.WaitFor(ByText("はじめて宿に泊まった", "Info"));
    EXPECT_TRUE(game.Get<Text>(ByText("はじめて宿に泊まった", "Info"))->IsServed()) << "the title's description";
    game.Tap(ByText("閉じる", "Info"));
    game.Tap("TitleList/Titles/Cell[1]");
    game.WaitUntilTouchable("Change/Yes");
    game.Screenshot("menu/title-change");
    game.Tap("Change/Yes");
    // Once the question is gone, the request and the player's record can be read.
    game.WaitUntilGone("Change/Yes");
    EXPECT_EQ(game.Server().Last("player/achievement/set")["achievementId"], 2);
    EXPECT_EQ(Player().AchievementID(), 2);

    game.Tap("TitleList/Works/Cell[1]");
    game.Tap("TitleList/Works/Cell[2]");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    // The list reports the seen works when it is left. New titles exist for types -1 and 0, by ids
    // 2 and 6. Type 1 has only id 7, which is not new, so it is not in the request.
    EXPECT_EQ(game.Server().Last("player/achievement/shown")["titleTypes"], Value::List({-1, 0}));
    EXPECT_FALSE(game.Root().AchievementMng()->IsNew(eTitleType::None));
}

TEST(ProfileJourney, ASavedFilterOfNoneOpensTheTitlesOnAll) {
    GameJourney game;
    game.Server().Answer("player/achievement/get_all", TITLES);
    game.Server().Answer("player/achievement/shown");
    game.StartToMenu();
    // Stored before the title list opens, since the list starts from the saved filter.
    LocalSaveData::Inst()->SetachvFilterType(AchievementDefine::eFilterType::None);
    OpenProfile(game, true);
    game.Tap("Menu_UserInfomationUI/TitleRow/Choose");
    game.WaitUntilTouchable("TitleList/Titles/Cell");
    EXPECT_EQ(game.Get<RadioButton>("TitleList/Titles/Filter")->GetCurrent(), 1) << "All is the current choice";
    // Title 3 has enable 0, so a filter on owned titles would leave it out. That it can be touched
    // shows that All is really applied and not just marked on the buttons.
    EXPECT_TRUE(game.CanTouch("TitleList/Titles/Cell[2]")) << "the unacquired title is listed too";

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
    // Leaving the list stores the filter it used, so the saved None is replaced.
    EXPECT_EQ(LocalSaveData::Inst()->achvFilterType(), AchievementDefine::eFilterType::All);
}

} // namespace

namespace {

TEST(ProfileJourney, WithoutAServerAChangeEndsInTheCommunicationErrorAndTheTitle) {
    GameJourney game;
    game.StartToMenu();
    OpenProfile(game, true);
    // With no answer set for player/set, the change cannot be delivered on leaving, and the
    // message leads to the title.
    Rename(game, "ともしび");
    game.Tap("Header/Back");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("タイトルに戻ります"));
    game.WaitForTitle();

    game.EnterMenu();
    // The run is still the same one, so there are no tips to close. This time the failing request
    // is the one that fetches the titles, made when their list is opened.
    OpenProfile(game);
    game.Tap("Menu_UserInfomationUI/TitleRow/Choose");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("タイトルに戻ります"));
    game.WaitForTitle();
}

} // namespace
