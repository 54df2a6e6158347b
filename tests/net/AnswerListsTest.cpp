#include "data/player/UserDataManager.h"
#include "net/AnswerReader.h"
#include "net/convert/Converters.h"
#include "net/convert/WWWComUtil.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/FrameWatch.h"
#include "support/ProcessCosts.h"
#include "support/TestTables.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/field/net/ComItemUpState.h"

// The lists that an answer brings into the player's state, each at the bounds of an answer: what is done with one
// must grow with its length, not with its square, or a frame waits seconds for it.

namespace {

using APIUtility::wwwToUserData;
using Clock = std::chrono::nanoseconds;

constexpr int CHAIR = 100'001;
/// How much longer than making an answer's records the handling of them may take. Measured at the bounds, a lookup
/// for each entry takes at most a few times as long, and a search for each entry hundreds of times; the thread's own
/// processor time is counted on both sides, so that neither the build nor the machine's load tips it.
constexpr int MAX_TIMES_THE_RECORDS = 20;

double Ms(Clock spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

/// The most records of that many values, their object included, that one answer can hold.
constexpr int AtTheBounds(int valuesPerRecord) {
    return static_cast<int>(AnswerReader::MAX_VALUES) / valuesPerRecord;
}

template <class Record, class Fill>
WWWTypes::Records<Record> Many(int count, Fill fill) {
    std::vector<Ref<Record>> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        fill(*records.emplace_back(MakeRef<Record>()), i);
    }
    return records;
}

WWWTypes::Records<WWWTypes::PlayerRoomObject> Chairs(int count, int64_t firstID = 1) {
    return Many<WWWTypes::PlayerRoomObject>(count, [&](auto& piece, int i) {
        piece.managedRoomObjectId = firstID + i;
        piece.roomObjectId = CHAIR;
    });
}

class AnswerLists : public testing::Test {
protected:
    TestTables tables{{
        MakeTable<RoomObjectListDB>("RoomObjectList",
                                    {{.m_ID = 1, .m_Category = eRoomObjectCategory::Chair, .m_DBAccessID = CHAIR}}),
    }};
};

/// What a case keeps beside the player's state.
struct Scratch {
    ComItemUpState tally;
    std::string grid;
};

struct ListCase {
    const char* name;
    /// What the answers before this one left, untimed.
    std::function<void(UserDataManager&, Scratch&)> before;
    /// Makes the answer's records, and gives what the frame does with them.
    std::function<std::function<void()>(UserDataManager&, Scratch&)> answer;
    /// What the player's state then shows, as the entries' order and duplicates ask.
    std::function<void(UserDataManager&, Scratch&)> check;
    /// How much longer than making the records the handling may take.
    int maxTimes = MAX_TIMES_THE_RECORDS;
    /// Whether the build's sanitizers leave the two costs far enough apart to be told from each other.
    bool isTimedUnderTheSanitizers = true;
};

Ref<WWWTypes::PlayerRoom> Room(int64_t id, int group, WWWTypes::Records<WWWTypes::PlayerRoomArrangement> pieces = {}) {
    const auto room = MakeRef<WWWTypes::PlayerRoom>();
    room->managedRoomId = id;
    room->groupId = group;
    room->arrangeData = std::move(pieces);
    return room;
}

const int PIECES = AtTheBounds(3);        // {"managedRoomObjectId": 1, "roomObjectId": 100001}
const int ROOMS = AtTheBounds(6) / 2 * 2; // an empty room: its id, floor, group, active and its empty arrangement
const int PLACEMENTS = AtTheBounds(7);    // a placed piece: its ids, room number, place and direction
const int MEMBERS = AtTheBounds(13);      // a member of the field's party
const int FACILITIES = AtTheBounds(16);   // a facility, in half the answer
const int GRID_BUILDINGS =                // a building of the grid, at the grid's own bounds
    static_cast<int>(UserTownUtil::MAX_GRID_VALUES - 2) / 8;
const int ITEMS = AtTheBounds(3);   // {"id": 1, "amount": 3}
const int RESULTS = AtTheBounds(6); // an arousal's result
const int CARDS = AtTheBounds(25);  // an owned character, held from the whole state

const std::vector<ListCase> CASES = {
    {"furniture of one kind is added", [](UserDataManager&, Scratch&) {},
     [](UserDataManager&, Scratch&) { return [pieces = Chairs(PIECES)] { wwwToUserData(pieces); }; },
     [](UserDataManager& hub, Scratch&) {
         ASSERT_EQ(hub.UserRoomObjDatas().size(), 1u);
         EXPECT_EQ(hub.UserRoomObjDatas()[0]->RawHaveNum(), PIECES);
     }},
    {"furniture named twice is held once", [](UserDataManager&, Scratch&) { wwwToUserData(Chairs(PIECES / 2)); },
     [](UserDataManager&, Scratch&) {
         return [pieces = Chairs(PIECES / 2)] { WWWComUtil::SetRoomObjectList(pieces, false, false); };
     },
     [](UserDataManager& hub, Scratch&) { EXPECT_EQ(hub.UserRoomObjDatas()[0]->RawHaveNum(), PIECES / 2); }},
    {"furniture merged keeps what is named and drops the rest",
     [](UserDataManager&, Scratch&) { wwwToUserData(Chairs(PIECES)); },
     [](UserDataManager&, Scratch&) {
         return [pieces = Chairs(PIECES / 2, PIECES / 2 + 1)] { WWWComUtil::SetRoomObjectList(pieces, false, true); };
     },
     [](UserDataManager& hub, Scratch&) {
         const auto& pieces = hub.UserRoomObjDatas()[0]->Pieces();
         ASSERT_EQ(Count(pieces), PIECES / 2);
         EXPECT_EQ(pieces.front()->m_ManageID, PIECES / 2 + 1);
     }},
    {"furniture received adds only what is not held",
     [](UserDataManager&, Scratch&) { wwwToUserData(Chairs(PIECES / 2)); },
     [](UserDataManager&, Scratch&) {
         return [pieces = Chairs(PIECES, PIECES / 4)] { APIUtility::AddNewRoomObj(pieces); };
     },
     [](UserDataManager& hub, Scratch&) {
         EXPECT_EQ(hub.UserRoomObjDatas()[0]->RawHaveNum(), PIECES / 2 + PIECES - (PIECES / 2 - PIECES / 4 + 1));
     }},
    {"rooms each enter their group once", [](UserDataManager&, Scratch&) {},
     [](UserDataManager&, Scratch&) {
         std::vector<Ref<WWWTypes::PlayerRoom>> rooms;
         for (int i = 0; i < ROOMS; ++i) {
             rooms.push_back(Room(i % (ROOMS / 2), i % 3));
         }
         return [rooms = WWWTypes::Records<WWWTypes::PlayerRoom>(rooms)] { wwwToUserData(rooms); };
     },
     [](UserDataManager& hub, Scratch&) {
         const auto own = hub.GetUserRoomListData()->GetPlayerRoomList(hub.GetUserData()->ID());
         ASSERT_TRUE(own);
         EXPECT_EQ(own->m_List.size(), 3u);
         // A room named twice is the same room, entered again in the group of its second mention.
         EXPECT_EQ(own->GetRoomNum(), ROOMS);
         EXPECT_EQ(own->GetRoomData(ROOMS / 2), own->GetRoomData(0));
         EXPECT_EQ(own->m_ActiveRoomMngID, 0);
     }},
    {"a room of many pieces locks each owned one",
     [](UserDataManager&, Scratch&) { wwwToUserData(Chairs(PLACEMENTS)); },
     [](UserDataManager&, Scratch&) {
         const WWWTypes::Records<WWWTypes::PlayerRoom> rooms{
             Room(1, 0, Many<WWWTypes::PlayerRoomArrangement>(PLACEMENTS, [](auto& placed, int i) {
                      placed.managedRoomObjectId = PLACEMENTS - i;
                      placed.roomObjectId = CHAIR;
                  }))};
         return [rooms] { wwwToUserData(rooms); };
     },
     [](UserDataManager& hub, Scratch&) {
         EXPECT_EQ(hub.UserRoomObjDatas()[0]->PlacementNum(), PLACEMENTS);
         EXPECT_EQ(UserRoomUtil::GetManageIDToUserRoomData(1)->GetPlacementNum(), PLACEMENTS);
     }},
    {"the field's party takes each member once", [](UserDataManager&, Scratch&) {},
     [](UserDataManager&, Scratch&) {
         const auto members = Many<WWWTypes::PlayerFieldPartyMember>(MEMBERS, [](auto& member, int i) {
             member.managedCharacterId = i % (MEMBERS / 2);
             member.roomId = i;
         });
         return [members] { wwwToUserData(members); };
     },
     [](UserDataManager& hub, Scratch&) {
         const UserFieldCharaData& field = *hub.UserFieldChara();
         ASSERT_EQ(field.GetRoomInCharaNum(), MEMBERS / 2);
         EXPECT_EQ(field.GetRoomInChara(0)->RoomID(), 0);
     }},
    {"the town's grid finds each building's facility",
     [](UserDataManager& hub, Scratch& scratch) {
         wwwToUserData(Many<WWWTypes::PlayerTownFacility>(FACILITIES, [](auto& facility, int i) {
             facility.managedTownFacilityId = i;
             facility.facilityId = 30;
             facility.actionTime = 900;
         }));
         // The grid is written as the town writes it, the buildings in the reverse order of their facilities, as
         // many as its own bounds hold.
         UserTownData& town = *hub.GetUserTownData();
         for (int i = 0; i < GRID_BUILDINGS; ++i) {
             town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(i, 30, true, 500, FACILITIES - 1 - i, 0));
         }
         scratch.grid = UserTownUtil::CreateTownBuildListString({});
         town.ClearData(-1, 0);
     },
     [](UserDataManager&, Scratch& scratch) {
         // Here the records are the grid's, read from its text once: the handling reads it again, and then finds
         // each building's facility.
         EXPECT_TRUE(UserTownUtil::BuildTownBuildList(*UserTownUtil::GetDataChunk(scratch.grid)));
         const WWWTypes::Records<WWWTypes::PlayerTown> towns{MakeRef<WWWTypes::PlayerTown>(8, scratch.grid)};
         return [towns] { EXPECT_TRUE(WWWComUtil::SetTownBuildListKey(towns, true)); };
     },
     [](UserDataManager& hub, Scratch&) {
         const UserTownData& town = *hub.GetUserTownData();
         ASSERT_EQ(town.GetBuildObjectDataNum(), GRID_BUILDINGS);
         const auto first = town.GetBuildObjectDataAt(0);
         EXPECT_EQ(first->m_ManageID, FACILITIES - 1);
         EXPECT_EQ(first->m_Object, UserTownUtil::GetTownObjData(FACILITIES - 1));
         EXPECT_EQ(first->m_ActionTime, 900);
     },
     // Reading the grid again is most of it once each facility is found at once: measured 1.2 readings at dev, and
     // near five with a search for each. Under the sanitizers, which make each allocation of the linking costly and
     // leave the search's loop cheap, the two come to 1.7 (2.3 on a loaded machine) and 2.9 readings: too near to tell
     // apart, so there only what the state shows is checked.
     /*maxTimes=*/3, /*isTimedUnderTheSanitizers=*/false},
    {"arousal results start from each owned card",
     [](UserDataManager& hub, Scratch&) {
         for (int i = 0; i < CARDS; ++i) {
             const auto owned = hub.UserCharaDatas().emplace_back(MakeRef<UserCharacterData>());
             owned->Param()->SetCharaID(i);
             owned->Param()->SetArousalLv(i % 5);
         }
     },
     [](UserDataManager& hub, Scratch&) {
         const auto results = Many<WWWTypes::ArousalResult>(RESULTS, [](auto& result, int i) {
             result.characterId = RESULTS - 1 - i;
             result.arousalLevel = 5;
         });
         return [results, &hub] { wwwToUserData(results, hub.UserArousalResultDatas()); };
     },
     [](UserDataManager& hub, Scratch&) {
         ASSERT_EQ(Count(hub.UserArousalResultDatas()), RESULTS);
         EXPECT_EQ(hub.GetUserArousalResultData(7)->BeforeArousalLevel(), 2);
         EXPECT_EQ(hub.GetUserArousalResultData(CARDS)->BeforeArousalLevel(), 0);
     }},
    {"items collected in the town count what changed",
     [](UserDataManager& hub, Scratch&) {
         wwwToUserData(Many<WWWTypes::PlayerItemSummary>(ITEMS / 2,
                                                         [](auto& item, int i) {
                                                             item.id = i;
                                                             item.amount = 1;
                                                         }),
                       hub.UserItemDatas());
     },
     [](UserDataManager&, Scratch& scratch) {
         const auto items = Many<WWWTypes::PlayerItemSummary>(ITEMS, [](auto& item, int i) {
             item.id = i % (ITEMS / 2 + ITEMS / 4);
             item.amount = 2;
         });
         return [items, &scratch] { scratch.tally.CalcPlayerItemNewParam(items); };
     },
     [](UserDataManager& hub, Scratch& scratch) {
         // An item named twice counts once; one that is new is added once, at the end.
         EXPECT_EQ(Count(hub.UserItemDatas()), ITEMS / 2 + ITEMS / 4);
         EXPECT_EQ(hub.GetItemNum(0), 2);
         EXPECT_EQ(hub.UserItemDatas().back()->ItemID(), ITEMS / 2 + ITEMS / 4 - 1);
         ASSERT_EQ(scratch.tally.GetNewListNum(), ITEMS / 2 + ITEMS / 4);
         EXPECT_EQ(scratch.tally.SearchCategory(ComItemUpState::eUpCategory::Item, 0)->m_Num, 1);
         EXPECT_EQ(scratch.tally.SearchCategory(ComItemUpState::eUpCategory::Item, ITEMS / 2)->m_Num, 2);
     }},
};

TEST_F(AnswerLists, EachListAtTheBoundsCostsItsLengthNotItsSquare) {
    for (const ListCase& list : CASES) {
        SCOPED_TRACE(list.name);
        UserDataManager fresh;
        Scratch scratch;
        list.before(fresh, scratch);
        const Clock start = ThreadTime();
        const std::function<void()> handle = list.answer(fresh, scratch);
        const Clock made = ThreadTime();
        handle();
        const Clock handled = ThreadTime();
        // Making the records is linear on every build: a search for each entry takes hundreds of times that at these
        // lengths, a lookup a few times.
        const Clock yardstick = made - start;
        const Clock spent = handled - made;
        if (list.isTimedUnderTheSanitizers || !UnderTheSanitizers()) {
            EXPECT_LT(spent, list.maxTimes * yardstick)
                << Ms(spent) << " ms against " << Ms(yardstick) << " ms to make the records";
        }
        list.check(fresh, scratch);
    }
}

// The rooms of an answer are entered through one index; what it gives must be what entering them one by one gives.
TEST(AnswerRooms, EnteringManyIsEnteringEachInTurn) {
    struct Entry {
        int64_t player;
        int64_t id;
        int group;
        int floor;
    };
    // A friend's rooms first; then the player's: a room named twice, another floor of the same id, a second group,
    // and a room that takes the place of an equal one.
    const std::vector<Entry> friends{{9, 1, 0, 1}, {9, 5, 0, 1}};
    const std::vector<Entry> own{{7, 5, 0, 1}, {7, 6, 0, 1}, {7, 5, 0, 1}, {7, 5, 0, 2}, {7, 6, 1, 1}, {7, 8, 1, 1}};
    const auto enter = [](UserRoomListData& list, const std::vector<Entry>& entries, bool throughIndex) {
        std::optional<UserRoomListData::Entrant> entrant;
        if (throughIndex) {
            entrant.emplace(list, entries.front().player);
        }
        for (const Entry& entry : entries) {
            const auto known = entrant ? entrant->GetRoomData(entry.id) : list.GetRoomData(entry.id);
            // Room 6 comes as a new record each time, which takes the place of the one of the same ids.
            const auto room = known && entry.id != 6 ? known : MakeRef<UserRoomData>();
            room->SetMngID(entry.id);
            room->SetFloorID(entry.floor);
            if (entrant) {
                entrant->CheckEntryFloor(entry.group, room);
            } else {
                list.CheckEntryFloor(entry.player, entry.group, room);
            }
        }
    };
    const auto shape = [](const UserRoomListData& list) {
        // Each room as the index of its first appearance, so that two lists compare by their sharing.
        std::vector<const UserRoomData*> seen;
        const auto name = [&](const Ref<UserRoomData>& room) {
            const auto at = std::ranges::find(seen, room.Get());
            if (at == seen.end()) {
                seen.push_back(room.Get());
                return fmt::format("{}:{}@{}", Count(seen) - 1, room->MngID(), room->FloorID());
            }
            return fmt::format("{}", at - seen.begin());
        };
        std::vector<std::string> words;
        for (int player = 0; player < list.GetPlayerRoomListNum(); ++player) {
            const auto& state = *list.GetPlayerRoomListAt(player);
            words.push_back(fmt::format("player {} active {}", state.m_PlayerID, state.m_ActiveRoomMngID));
            for (const auto& group : state.m_List) {
                words.push_back(fmt::format("group {}", group->m_GroupID));
                for (const auto& room : group->m_State) {
                    words.push_back(name(room));
                }
            }
            words.push_back("list");
            for (const auto& room : state.m_RoomList) {
                words.push_back(name(room));
            }
        }
        for (const int64_t id : {1, 5, 6, 8}) {
            words.push_back(fmt::format("{} is {}", id, list.GetRoomData(id) ? name(list.GetRoomData(id)) : "none"));
        }
        return words;
    };
    UserRoomListData oneByOne;
    UserRoomListData indexed;
    enter(oneByOne, friends, false);
    enter(indexed, friends, false);
    enter(oneByOne, own, false);
    enter(indexed, own, true);
    EXPECT_EQ(shape(indexed), shape(oneByOne));
    // A second answer for the same player finds what the first entered.
    enter(oneByOne, own, false);
    enter(indexed, own, true);
    EXPECT_EQ(shape(indexed), shape(oneByOne));
}

} // namespace
