#pragma once

#include "support/ScriptedServer.h"

class UserTownData;

/// A small server of the town: it keeps the player's towns, facilities and field members, and answers the town's,
/// the facilities', the field party's and the schedules' requests from them, as the real one would. What it holds can
/// be read and set by a test. Gold, points, stamina and gems are in `player`; a collection and a sale add `reward`
/// gold.
class ServedTown {
public:
    struct Facility {
        int64_t id = 0;
        int facilityId = 0;
        int point = 0;
        int level = 0;
        int openState = 0;
        int64_t actionTime = 0;
        int64_t buildTime = 0;
    };
    struct Town {
        int64_t id = 0;
        std::string gridData;
    };
    struct Member {
        int64_t partyId = 0;
        int64_t charaId = 0;
        int roomId = 0;
        int liveIdx = 0;
        int flag = 0;
        /// The building where the member stays.
        int64_t managedFacilityId = 0;
    };

    explicit ServedTown(ScriptedServer& server);

    /// Where the inn stands in the first town.
    static constexpr int INN_POINT = 0;
    /// The town that the server gives a new player, here and in the game's layout: the inn and the menus' buildings.
    void BuildTheFirstTown(UserTownData& layout);
    /// The first town and what its tutorial builds: the first area with the post office of the first work at its
    /// content point, the bookmark meadow and the exchange.
    void BuildTheTownAfterItsTutorial(UserTownData& layout);

    /// The server's time that every answer carries; none leaves the game's clock as it is.
    std::function<DateTime()> clock;
    /// The schedule that a character gets: Base64 of its JSON. Empty gives none.
    std::function<std::string(int64_t charaId)> schedule;

    std::vector<Facility> facilities;
    std::vector<Town> towns;
    std::vector<Member> members;
    int64_t gold = 10'000;
    int64_t mirelo = 0;
    /// A new player's, as the sign-up leaves it: full at the first rank's most (the rank table's first row).
    int64_t stamina = 20;
    int64_t gems = 0;
    /// How many facilities the stock may hold.
    int facilityLimit = 10;
    /// What one item-up or reap gives in gold, unless its drop key names an item here (key to item id): then that.
    int reward = 100;
    std::map<int, int> itemOfDrop;
    /// The items that collections gave, by id.
    std::map<int, int64_t> items;
    /// The player's rank and the most stamina that it holds, which the answers carry when no `profile` gives the
    /// record: a new player's first rank and its stamina by default.
    int level = 1;
    int64_t staminaMax = 20;
    int64_t nextId = 5000;
    /// The rest of the player's record that each answer carries beside what is kept here; none carries only that.
    std::function<Value()> profile;

    const Facility* FindFacility(int64_t id) const;
    /// Every member with its room, place and schedule, as the player's whole record carries them at a login.
    Value FieldPartyMembers() const;
    int FacilityCount(int facilityId) const;

private:
    Value Player() const;
    Value Facilities() const;
    Value Members(const std::vector<int64_t>& charaIds) const;
    /// A member as every answer that lists members carries it: its party slot, card, flags and schedule.
    Value Entry(const Member& member) const;

    Facility& At(int64_t id);
};
