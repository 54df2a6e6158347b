/*
 * Compares the text fields that the program's answer types can carry with two hand-kept tables,
 * one of texts shown on a screen and one of texts that are not. TextFields walks the types'
 * descriptions, starting from the records that Answers finds, and yields names such as
 * "Player.name". The first test requires that set and the two tables together to match exactly,
 * with no entry given twice. The second requires each shown text to name tests that exist in this
 * program. No answer is sent or parsed: the check rests on type information and on the test
 * framework's own register.
 */
#include "net/CommonResponse.h"

// Every text that a server's answer can carry, each either shown on a screen, and so marked served there, or never
// shown. A new text in an answer fails here until it is put in one of the two tables; one that an answer no longer
// carries fails until it is taken out.

namespace {

/// A text that a screen shows, where it shows it, and the tests that check its mark there.
struct Shown {
    // Written as "Type.field", exactly as TextFields builds it, with the type that declares the
    // field and not one that inherits it: the message of any answer stands under CommonResponse.
    const char* field;
    // For the reader alone; no test looks at it, so it has to be kept true by hand.
    const char* where;
    // Full test names as "Suite.Test", compared letter by letter with the registered ones.
    // Renaming a test therefore means changing it here too.
    std::vector<std::string_view> checkedBy;
};

/// A text that no screen shows, and why.
struct NeverShown {
    const char* field;
    // Not checked by any test. It records the reason for leaving the text unmarked, and has to be
    // reconsidered if a screen begins to show the field.
    const char* why;
};

// clang-format off
const Shown SHOWN[] = {
    {"CommonResponse.subject", "the message window's title: a voided account at the title and at the sign-up",
     {"TitleDataJourney.OfflineDataIsThereAfterARestart",
      "SignupJourney.AVoidedLoginIsExplainedAndSentAgainAndAFinishedTutorialGoesToTheTown"}},
    {"CommonResponse.message", "the message window's text: a voided account, and the maintenance notice",
     {"TitleDataJourney.OfflineDataIsThereAfterARestart",
      "SignupJourney.AVoidedLoginIsExplainedAndSentAgainAndAFinishedTutorialGoesToTheTown",
      "ServerAnswers.MaintenanceIsAnnouncedOnceInTheServersWords"}},
    {"DirectSale.detailText", "the market's detail window of a sale", {"ShopMarketJourney.ASalesAndAnExchangesDetailsAreTheStoresWords"}},
    {"ExchangeShop.detailText", "the market's detail window of an exchange", {"ShopMarketJourney.ASalesAndAnExchangesDetailsAreTheStoresWords"}},
    {"EventQuest.groupName", "the quest list's heading, the map's name bars and the reward window's detail",
     {"QuestSceneJourney.TheWritersPagesListTheirOpenAndLockedGroupsAndAGroupItsQuests",
      "QuestMapJourney.TheUnreadClearingsOpenInTurnAndAreToldOnce"}},
    {"FriendList.name", "the friend lists (menu, room, after a battle) and the supports before a quest",
     {"FriendsJourney.ANameAndACommentAreShownAsServedTextsAndTheLevelAsTheGamesOwn",
      "QuestSceneJourney.ASupportsNameOfAnyLengthStaysInsideItsBoxAndThePickGoesOn"}},
    {"FriendList.comment", "the friend lists", {"FriendsJourney.ANameAndACommentAreShownAsServedTextsAndTheLevelAsTheGamesOwn"}},
    {"FriendList.supportName", "the bar of a friend's supports", {"FriendSupportJourney.AFriendsSupportsShowReadOnlyAndOpenTheirDetail"}},
    {"Gacha.name", "the title of a draw's list of step bonuses", {"GachaSelectJourney.TheLotteriesShowTheirBannersPricesAndFreeDraw"}},
    {"Moveget.moveCode", "the id of the data transfer's result", {"DataTransferJourney.GivesAnIdForAPasswordAndForgetsThePassword"}},
    {"OfferReward.contentName", "a sub offer's detail and reward windows, for a title",
     {"SubOfferScreens.ATitlesNameInTheDetailIsTheServersAndAnItemsTheGamesOwn"}},
    {"Player.name", "the profile, and its field as it is edited", {"ProfileJourney.ANameAndACommentOfAnyLengthFromTheServerStayInsideTheirRows"}},
    {"Player.comment", "the profile, and its field as it is edited", {"ProfileJourney.ANameAndACommentOfAnyLengthFromTheServerStayInsideTheirRows"}},
    {"Player.myCode", "the profile, the friend screen and the title's id",
     {"ProfileJourney.LeavingUntouchedSendsNothingAndOnlyACodeIsCopied", "FriendsJourney.FindsAPlayerByCodeAndAsks",
      "TitleDataJourney.OfflineDataIsThereAfterARestart"}},
    {"PlayerAchievement.description", "the title windows of the profile", {"ProfileJourney.ATitleIsChosenAndTheOpenedWorksAreMarkedSeen"}},
    {"PlayerBattleParty.name", "the party screen's bar, its rename field, and the window of parties over their cost",
     {"PartyEditJourney.APartyNameOfAnyLengthFromTheServerStaysInsideItsBarAndComesWholeToARename",
      "PartyEditJourney.ASlotOpensThePickerAndTheChangeIsSavedOnLeaving"}},
    {"PlayerMissionLog.targetMessage", "the mission list and the pop-up of a reached mission",
     {"MissionJourney.ATargetOfAnyLengthFromTheServerStaysInsideItsBox", "Missions.NewlyReachedOnesPopUpInTurnWithTheBeginnersFirst"}},
    {"PlayerOffer.title", "the main offers' list and detail", {"OfferJourney.TheMainOffersListDetailAndRewards"}},
    {"PlayerOffer.body", "the main offer's detail", {"OfferJourney.TheMainOffersListDetailAndRewards"}},
    {"PlayerOffer.clientName", "the main offers' list and detail, in the game's words", {"OfferJourney.TheMainOffersListDetailAndRewards"}},
    {"PlayerOffer.transitQuestName", "the main offer's condition, in the game's words", {"OfferJourney.TheMainOffersListDetailAndRewards"}},
    {"PlayerPresent.title", "the present box", {"PresentJourney.APresentsTitleAndMessageAreShownAsServedTextsAndItsDatesAsTheGamesOwn"}},
    {"PlayerPresent.message", "the present box", {"PresentJourney.APresentsTitleAndMessageAreShownAsServedTextsAndItsDatesAsTheGamesOwn"}},
    {"PlayerPurchase.name", "the purchase history", {"PurchaseHistoryJourney.ShowsGemsPurchasesAndThePassesThatRun"}},
    {"PlayerSupport.name", "the support screen's bar", {"SupportEditJourney.ASupportPartyNameOfAnyLengthFromTheServerStaysInsideItsBar"}},
    {"Premium.name", "the pass cells, their detail's title, the purchase's message, the pass periods and the home's reminder",
     {"ShopJourney.ShowsAndSellsPassesAndReportsWhatWasNew", "PurchaseHistoryJourney.ShowsGemsPurchasesAndThePassesThatRun",
      "HomeJourney.PassesThatRunOutAreRemindedAfterTheOtherNoticesAndSentAsShown"}},
    {"Premium.summary", "the regular pass's cell", {"ShopJourney.ShowsAndSellsPassesAndReportsWhatWasNew"}},
    {"Premium.notice", "the regular pass's detail", {"ShopJourney.ShowsAndSellsPassesAndReportsWhatWasNew"}},
    {"Quest.name", "the quest list", {"QuestMapJourney.ATapOpensAClearingsQuestsAndBackShowsTheMapAsItWas"}},
    {"QuestChapterArray.name", "the chapter's quest list heading and the reward window's detail",
     {"QuestSceneJourney.TheChaptersOfAPartStandUpToTheFirstOneNotCleared"}},
    {"Questlogcomplete.questNoticeTitle", "the message window after a quest",
     {"QuestModel.AStoryQuestIsClearedByItsCompletionAndLeavesItsNoticeOnce"}},
    {"Questlogcomplete.questNoticeMessage", "the message window after a quest",
     {"QuestModel.AStoryQuestIsClearedByItsCompletionAndLeavesItsNoticeOnce"}},
    {"RegularPremium.premiumName", "the home's window of the login's rewards, in the game's words",
     {"HomeJourney.PointsAndPassRewardsOfTheLoginAreToldOnceOverTheHome"}},
    {"StoreProduct.name", "the gem cells and the purchase's message", {"ShopJourney.BuysGemsAfterDeclaringAnAge"}},
    {"StoreProduct.description", "the gem cells", {"ShopJourney.BuysGemsAfterDeclaringAnAge"}},
    {"TrainingInfo.name", "the training lists, parties, windows and result, and the reward window's detail",
     {"TrainingLongNameJourney.ATrainingNameOfAnyLengthFromTheServerStaysInsideItsBoxAndTheTrainingGoesOn",
      "TrainingDoneJourney.FinishedPartiesComeBackTogetherAndOnlyThePayableOneGoesAgain",
      "TrainingJourney.AnOrderRunsItsTimeAndGivesItsGains"}},
};

// The decision is made for each field, not for a type or a field name: Player.name is shown while
// PlayerAchievement.name is not, and Premium has entries in both tables. The type's name comes
// without its namespace, so "Add" covers the answers for room objects and for town facilities
// alike. Two types of one name that both carry a field of the same name would share a single
// entry.
const NeverShown NEVER_SHOWN[] = {
    {"Add.managedRoomObjectIds", "the ids of what was bought"},
    {"Add.managedTownFacilityIds", "the ids of what was bought"},
    {"BuySet.managedRoomObjectIds", "the ids of what was bought"},
    {"Buyall.managedTownFacilityIds", "the ids of what was bought"},
    {"Character.name", "the master tables name the characters"},
    {"ChestInfo.name", "the chest screens name a chest by its pictures"},
    {"ChestInfo.bannerName", "a picture's name"},
    {"ChestInfo.bgName", "a picture's name"},
    {"EventBanner.imgId", "a picture's name"},
    {"ExchangeShop.description", "kept with the exchange; its cell shows the package's name from the master tables"},
    {"FriendList.myCode", "kept with the friend; no screen shows another player's code"},
    {"Gacha.bannerId", "a picture's name"},
    {"Gacha.mvName", "a movie's name"},
    {"Gacha.webViewUrl", "an address, whose page the web view marks as served"},
    {"GetGooglePayload.payload", "a token for the device's store"},
    {"Getall.questData", "the record of a battle cut off, read as data"},
    {"Information.imgId", "a picture's name"},
    {"Information.url", "an address, whose page the web view marks as served, or a way into a screen"},
    {"Item.name", "the master tables name the items"},
    {"Linkmoveset.accessToken", "a credential"},
    {"Login.sessionId", "a credential"},
    {"MasterOrb.name", "the master tables name the orbs"},
    {"Moveset.accessToken", "a credential"},
    {"Player.ipAddr", "the server's record of the device"},
    {"Player.userAgent", "the server's record of the device"},
    {"PlayerAchievement.name", "a title is shown by its picture"},
    {"PlayerFieldPartyMember.scheduleTable", "a schedule, read as data"},
    {"PlayerPresent.options", "the item given instead, read as ids"},
    {"PlayerPurchase.receiptNo", "an id"},
    {"PlayerPurchase.sku", "an id"},
    {"PlayerTown.gridData", "the town's build list, read as data"},
    {"Premium.bannerName", "a picture's name"},
    {"Premium.bgName", "a picture's name"},
    {"Premium.helpBannerName", "a picture's name"},
    {"Quest.bgmCue", "a cue's name"},
    {"Quest.lastBgmCue", "a cue's name"},
    {"QuestChapter.name", "the numbered form of the chapters, which the game never asks for"},
    {"Questlogload.questData", "the record of a battle cut off, read as data"},
    {"RoomObject.name", "the master tables name the furniture"},
    {"ScheduleMember.scheduleTable", "a schedule, read as data"},
    {"Signup.accessToken", "a credential"},
    {"StoreProduct.sku", "an id"},
    {"Versionget.applyUrl", "an address"},
    {"Versionget.applys3Url", "an address"},
    {"Versionget.resourceVersionHash", "a digest"},
    {"Weapon.name", "the master tables name the weapons"},
};
// clang-format on

/// Walks what an answer can carry and gives each text field as "Type.field", under the type that lists it.
class TextFields {
public:
    // Collects over all the given types into one set, so a record reached from several answers is
    // walked once. The sets are not cleared between calls, so a second call on the same object
    // would also return what the first one found.
    std::set<std::string> Of(const std::vector<const TypeInfo*>& types) {
        for (const TypeInfo* type : types) {
            Walk(*type);
        }
        return m_Found;
    }

private:
    // Visits a type's base before its own fields, and goes on through Reach into the records that
    // those fields hold. Walk and Reach call each other until no new type turns up.
    void Walk(const TypeInfo& type) {
        // Marked as seen before its fields are followed. A record that holds a list of its own
        // type would otherwise send the walk round without end.
        if (!m_Seen.insert(&type).second) {
            return;
        }
        const TypeInfo* base = type.Base();
        if (base) {
            Walk(*base);
        }
        for (const FieldInfo& field : type.Fields()) {
            // A field that the base already has is skipped, as the walk of the base has filed it.
            // CommonResponse.subject thus appears once, not again under each answer derived from
            // it.
            if (!base || !base->FindField(field.name)) {
                Reach(type, field.name, *field.type);
            }
        }
    }

    // Follows one field down to the texts inside it. Containers pass on the same owner and name,
    // so a list of texts called "tags" in a record "T" is filed as "T.tags". A record inside
    // starts a new walk, and its texts are filed under its own type.
    void Reach(const TypeInfo& owner, const std::string& name, const FieldType& type) {
        using Kind = FieldType::Kind;
        switch (type.kind) {
        case Kind::String: m_Found.insert(owner.Name() + "." + name); break;
        case Kind::List:
        // Takes off one layer at a time, so an optional list of texts is unwrapped in two steps
        // and ends at the same name.
        case Kind::Optional: Reach(owner, name, *type.item); break;
        // Both sides are followed, since a key can be a text from the server just as a value can.
        // If both are texts, the set still keeps one entry for the field.
        case Kind::Map:
            Reach(owner, name, *type.key);
            Reach(owner, name, *type.item);
            break;
        case Kind::Record:
        case Kind::Ref:
            // An object (an asset, a node) is looked up by a name, never read from the answer's own text.
            if (!type.record().IsObject()) {
                Walk(type.record());
            }
            break;
        // The remaining kinds hold neither a text nor another type to follow, so they add nothing.
        default: break;
        }
    }

    // Holds addresses, so two types that share a short name are still told apart and both are
    // walked.
    std::set<const TypeInfo*> m_Seen;
    // A sorted set without duplicates, which makes the failures come out in a steady, alphabetical
    // order.
    std::set<std::string> m_Found;
};

// Picks the answers by descent from CommonResponse instead of from a list kept here. A new answer
// type joins the check as soon as TypeInfo::All() contains it. Records that are only parts of an
// answer are not starting points; the walk reaches them through the fields that hold them.
std::vector<const TypeInfo*> Answers() {
    std::vector<const TypeInfo*> answers;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->IsA(CommonResponse::StaticType())) {
            answers.push_back(type);
        }
    }
    return answers;
}

// Reads the names from GoogleTest's register, which is filled before the tests run. The total
// counts include tests that are disabled or left out by a filter, so running this suite alone
// still finds the names of all the others. A test built into a different program is not found.
std::set<std::string> TestsOfThisProgram() {
    std::set<std::string> tests;
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *program.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test) {
            tests.insert(std::string(each.name()) + "." + each.GetTestInfo(test)->name());
        }
    }
    return tests;
}

// Works in both directions: a text that an answer carries must be in a table, and a table's entry
// must still be carried. Renaming a field therefore fails twice, once for the new name that is not
// classified and once for the old one that is gone.
TEST(ServedTexts, EachTextOfAnAnswerIsEitherShownAndMarkedOrNeverShown) {
    const std::set<std::string> carried = TextFields().Of(Answers());
    // Guards against a pass that proves nothing: with no types found, the first loop below would
    // have nothing to check. It is fatal, so that such a run stops here and does not report each
    // table entry as no longer carried.
    ASSERT_GT(carried.size(), 50u) << "the answers' types were not found";
    std::set<std::string> classified;
    for (const Shown& shown : SHOWN) {
        // insert reports false for a name already in the set. Both tables fill the same set, so
        // this catches a field listed twice in one table as well as one listed in both.
        EXPECT_TRUE(classified.insert(shown.field).second) << shown.field << " is classified twice";
    }
    for (const NeverShown& never : NEVER_SHOWN) {
        EXPECT_TRUE(classified.insert(never.field).second) << never.field << " is classified twice";
    }
    // Uses EXPECT, so that one run names all the texts still to be classified and not just the
    // first.
    for (const std::string& field : carried) {
        EXPECT_TRUE(classified.contains(field))
            << field << " is a text that an answer carries: follow it to the screens that show it and mark it served "
            << "there, then list it in SHOWN with the tests that check its mark, or in NEVER_SHOWN with the reason";
    }
    for (const std::string& field : classified) {
        EXPECT_TRUE(carried.contains(field)) << field << " is classified, but no answer carries it any more";
    }
}

// Proves only that the named tests exist. Whether a test really checks the mark of that text has
// to be seen to by whoever adds the entry.
TEST(ServedTexts, EachShownTextNamesTheTestsThatCheckItsMark) {
    const std::set<std::string> tests = TestsOfThisProgram();
    for (const Shown& shown : SHOWN) {
        // Needed on its own, because the loop below would pass over an empty list without a word.
        EXPECT_FALSE(shown.checkedBy.empty()) << shown.field;
        for (const std::string_view test : shown.checkedBy) {
            // The set holds std::string and its default ordering looks up nothing else, so the
            // view is turned into a string first. The message gives both the field and the missing
            // name, which is enough to find the entry after a test was renamed or removed.
            EXPECT_TRUE(tests.contains(std::string(test))) << shown.field << ": there is no test " << test;
        }
    }
}

} // namespace
