/*
 * Checks how EditManager changes and saves parties, and how the controllers present them. The
 * fixture sets up three characters, a weapon, one battle party and two support parties. Edits go
 * straight into the party objects, while EditManager keeps a saved copy to revert to and a mark
 * that something changed; a save request without that mark calls back without reaching the server.
 * The view tests read the same player data through the controllers.
 */
#include "data/player/UserSupportData.h"
#include "net/APIUtility.h"
#include "party/EditManager.h"
#include "party/view/PartiesControllers.h"
#include "party/view/UserSupportDataWrapper.h"
#include "platform/core/Json.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "support/ServedGame.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

using Ids = std::vector<int64_t>;

constexpr const char* SAVE_BATTLE = "player/battle_party/set_all";
constexpr const char* SAVE_SUPPORT = "player/character/support/set_all";

/// Characters 1 and 2 are fighters and 3 is a priest, at a cost of 5 each. Weapon 7 is a fighter's and costs 3.
class Parties : public ServedGame {
protected:
    Parties() {
        UseTables({MakeTable<WeaponListDB>("WeaponList", {{.m_ID = 1000, .m_LimitLv = 1},
                                                          {.m_ID = 1001, .m_Cost = 3, .m_EquipableCharaID = -1}}),
                   MakeTable<EventQuestDropExtDB>("EventQuestDropExt", {{5, 10100, {40}, {2}}})});
        player.SetUserCharaDatas({MakeCharacter(1, 10000, eClassType::Fighter),
                                  MakeCharacter(2, 10100, eClassType::Fighter),
                                  MakeCharacter(3, 10200, eClassType::Priest)});
        const auto weapon = player.UserWeaponDatas().emplace_back(MakeRef<UserWeaponData>());
        weapon->SetMngID(7);
        weapon->Param()->SetWeaponID(1001);
        weapon->Param()->SetCost(3);
        // The first party costs 5 + 5 for its members and 3 for the weapon, exactly the limit of
        // 13, so a third member brings it to 18 and over.
        player.GetUserData()->SetPartyCost(13);

        party->SetMngID(20);
        party->SetPartyName("First");
        party->SetMemberAt(0, 1);
        party->SetWeaponAt(0, 7);
        party->SetMemberAt(1, 2);
        player.SetUserBattlePartyDatas({party});
        for (int i = 0; i < 2; ++i) {
            const auto support = player.UserSupportPartyDatas().emplace_back(MakeRef<UserSupportPartyData>());
            support->SetMembers({1, -1, -1, 3});
            support->SetWeapons({7, -1, -1, -1});
        }
    }

    static Ref<UserCharacterData> MakeCharacter(int64_t mngID, int charaID, eClassType classType) {
        const auto character = MakeRef<UserCharacterData>();
        character->SetMngID(mngID);
        character->Param()->SetCharaID(charaID);
        character->Param()->SetClassType(classType);
        character->Param()->SetCost(5);
        return character;
    }

    EditManager& edit = *game.EditMng();
    const Ref<UserBattlePartyData> party = MakeRef<UserBattlePartyData>();
};

TEST_F(Parties, MembersMoveWithTheirWeaponsAndNewcomersKeepWhatTheyCanUse) {
    // The copy must exist before the first edit, as each case goes back to it.
    edit.SavePartyDataIfNotExist();
    const struct {
        int slot;
        int64_t character;
        Ids members;
        Ids weapons;
    } cases[] = {
        {1, 1, {2, 1, -1, -1, -1}, {-1, 7, -1, -1, -1}},
        {0, 1, {1, 2, -1, -1, -1}, {7, -1, -1, -1, -1}},
        {0, 3, {3, 2, -1, -1, -1}, {-1, -1, -1, -1, -1}},
        {5, 1, {1, 2, -1, -1, -1}, {7, -1, -1, -1, -1}},
    };
    // In turn: character 1 swaps places with 2 and takes weapon 7 along; assigned to its own slot,
    // it changes nothing; the priest replaces it but cannot use a fighter's weapon, so the slot is
    // left unarmed; slot 5 is past the last of five and is ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        edit.RevertPartyData(party);
        edit.AssignPartyMember(party, c.slot, c.character);
        EXPECT_EQ(party->CharaMngIDs(), c.members);
        EXPECT_EQ(party->WeaponMngIDs(), c.weapons);
    }

    const auto support = player.UserSupportPartyDatas()[0];
    edit.AssignSupportPartyMember(support, 0, 2);
    // Character 2, a fighter, has just taken over weapon 7 in slot 0. Character 3 already stands
    // in slot 3, so the two trade places and the weapon follows 2 there.
    edit.AssignSupportPartyMember(support, 0, 3);
    EXPECT_EQ(support->CharaMngIDs(), (Ids{3, -1, -1, 2}));
    EXPECT_EQ(support->WeaponMngIDs(), (Ids{-1, -1, -1, 7}));
}

TEST_F(Parties, APartysOrbIsSentOnlyWhileThePlayerOwnsIt) {
    server.Answer(SAVE_BATTLE);
    const auto orb = MakeRef<UserMasterOrbData>();
    orb->SetMngID(301);
    orb->SetOrbID(4);
    player.SetUserMasterOrbDatas({orb});
    const auto sentOrb = [&] { return server.Last(SAVE_BATTLE)["battlePartyMembers"].At(0)["masterOrbId"]; };

    party->SetOrbID(4);
    // The orb is changed on the party itself and not through EditManager, so the mark is set by
    // hand; without it nothing would be sent.
    edit.EnableDirtyBattleParty();
    edit.Request_BattlePartySetAll({}, Counted());
    WaitForAnswer();
    EXPECT_EQ(sentOrb(), 4) << "the orb's own id, not its management id";

    party->SetOrbID(5);
    edit.EnableDirtyBattleParty();
    edit.Request_BattlePartySetAll({}, Counted());
    WaitForAnswer();
    EXPECT_EQ(sentOrb(), 0) << "an orb that the player does not own";
}

TEST_F(Parties, APartyThatCostsTooMuchIsSentOnlyOnceReverted) {
    server.Answer(SAVE_BATTLE);
    edit.SavePartyDataIfNotExist();
    edit.AssignPartyMember(party, 2, 3);

    edit.Request_BattlePartySetAll({}, Counted());
    // The window names the party that costs too much. A No leaves it as edited and sends nothing,
    // and the second callback is the one that hears of it.
    EXPECT_EQ(AnswerMessage(CommonMessageWindow::ANSWER_NO).m_SubText, "First");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.CountOf(SAVE_BATTLE), 0);

    edit.Request_BattlePartySetAll(Counted());
    // Agreeing puts back the saved copy, so the members sent are 1 and 2 again, without 3.
    AnswerMessage();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Json::Write(server.Last(SAVE_BATTLE)["battlePartyMembers"]),
              R"([{"managedBattlePartyId":20,"managedCharacterIds":[1,2,-1,-1,-1],)"
              R"("managedWeaponIds":[7,-1,-1,-1,-1],"masterOrbId":0}])");

    edit.Request_BattlePartySetAll(Counted());
    // Nothing has changed since the save, so the callback comes at once and the server's count
    // stays at 1.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(server.CountOf(SAVE_BATTLE), 1);
}

TEST_F(Parties, ARefusedSaveIsTriedAgainUntilTheReturnToTheTitle) {
    global.SetSelectedSupportPartyIndex(1);
    // Each round sets up a new refusal, and the second has a window to answer only if the save is
    // sent again, so a refusal must not clear the mark.
    for (int attempt = 0; attempt < 2; ++attempt) {
        server.RefuseOnce(SAVE_SUPPORT, WWWTypes::ResultCode::SUPPORT_CHAR_LIMIT);
        edit.Request_SupportPartySetAll(Counted());
        AnswerMessage();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(player.GetActivateSupportPartyIndex(), 1);

    edit.RemovePartyMember(party, 0);
    APIUtility::ReturnTitle(false);
    global.SetSelectedSupportPartyIndex(1);
    // Both changes were forgotten on the return to the title, so the two requests call back
    // without an answer being waited for.
    edit.Request_SupportPartySetAll(Counted());
    edit.Request_BattlePartySetAll(Counted());
    EXPECT_EQ(calls, 2);
}

TEST_F(Parties, TheSupporterTakesASixthSlotAndAddsBonusesButNoCost) {
    const auto lent = MakeRef<UserSupportData>();
    lent->SetCharaID(10100);
    lent->SetCost(9);
    lent->SetWeaponID(-1);
    lent->SetClassSkillLvs({1, 2, 3});
    const auto supporter = MakeRef<UserSupportDataWrapper>(lent);
    EXPECT_EQ(supporter->cslds.size(), 2u);

    EXPECT_EQ(MakeRef<EquipWeaponManagedBattlePartiesController>()->SetupEx()->GetParty(0)->HowManyMembers(), 5);
    const auto shown = MakeRef<EquipWeaponManagedBattlePartiesController>()->SetupEx(supporter)->GetParty(0);
    EXPECT_EQ(shown->HowManyMembers(), 6);
    EXPECT_EQ(shown->HowManyPartyMemberEnable(), 5);
    // Two members at 5 and weapon 7 at 3 make 13; the supporter's 9 is not added.
    EXPECT_EQ(shown->GetPartyCost(), 13);
    // Slot 1 holds character 2 and slot 5 the supporter, both without a weapon. The naked id stays
    // -1, while the other getter falls back to weapon 1000 of the table.
    for (const int unarmed : {1, 5}) {
        EXPECT_EQ(shown->GetMember(unarmed)->GetWeaponIdNaked(), -1);
        EXPECT_EQ(shown->GetMember(unarmed)->GetWeaponId(), 1000);
    }

    EXPECT_TRUE(shown->GetPartyEventQuestDropExtTable().empty());
    game.QuestMng()->GetSelectQuest().SetupEvent(50, 1, 501, 5);
    // Character 2 and the supporter are both 10100, and each adds the row's 2 for key 40.
    EXPECT_EQ(shown->GetPartyEventQuestDropExtTable().ValueOr(40), 4);
}

TEST_F(Parties, SupportSlotsBeyondTheLimitAreLocked) {
    const auto kinds = [](const Ref<EquipWeaponPartyController>& shown) {
        std::string marks;
        for (int slot = 0; slot < shown->HowManyMembers(); ++slot) {
            const auto member = shown->GetMember(slot);
            const bool isLocked = member->GetCharacterDataType() == eCharacterDataType::Lock;
            // A character is looked for before the lock, so a C may stand in a slot beyond the
            // limit.
            marks += member->IsExistCharacter() ? 'C' : isLocked ? '#' : '.';
        }
        return fmt::format("{} {}", marks, shown->HowManyPartyMemberEnable());
    };
    const auto own = [&](int limit) {
        player.GetUserData()->SetSupportLimit(limit);
        return kinds(MakeRef<EquipWeaponManagedSupportPartiesController>()->Setup()->GetParty(1));
    };
    const auto other = [&](int limit) {
        const auto lent = MakeRef<UserSupportData>();
        return kinds(MakeRef<EquipWeaponUnmanagedSupportPartiesController>()
                         ->SetupEx({{{nullptr, lent, nullptr, lent}, ""}}, limit)
                         ->GetParty(0));
    };
    // At a limit of 2 the player's own character in slot 3 still shows, though its slot lies
    // beyond. In the lent parties below, slot 3 is locked at a limit of 3 and its character is not
    // shown. Limits above 8 count as 8, and -1 opens no slot.
    EXPECT_EQ(own(2), "C.#C#### 2");
    EXPECT_EQ(own(12), "C..C.... 8");
    EXPECT_EQ(other(3), ".C.##### 3");
    EXPECT_EQ(other(12), ".C.C.... 8");
    EXPECT_EQ(other(-1), "######## 0");
}

} // namespace
