#pragma once

#include "support/ScriptedServer.h"
#include "town/TownServerForm.h"

class UserTownData;

/// A small server of the town: it keeps the player's towns, facilities and field members with their days, and answers
/// the town's, the facilities', the field party's and the schedules' requests from them, as the real one would. What
/// the game sends of a member (its room, its flags, its day) is kept and handed back in each answer that carries
/// members; a member without a day, or whose day is over, is given one by the shared schedule logic, as the real
/// server draws it. What it holds can be read and set by a test. Gold, points, stamina and gems are in `player`; a
/// collection and a sale add `reward` gold.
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
        /// The card's management id.
        int64_t charaId = 0;
        int roomId = 0;
        int liveIdx = 0;
        int flag = 0;
        /// The building where the member stays; -1 for its room.
        int64_t managedFacilityId = -1;
        /// The day as the game last sent it or the server drew it: Base64 of its JSON. Empty for none yet.
        std::string scheduleTable;
        int scheduleId = 0;
        int scheduleTag = -1;
        int touchItemResultNo = -1;
    };

    explicit ServedTown(ScriptedServer& server);

    /// Where the inn stands in the first town.
    static constexpr int INN_POINT = 0;
    /// The town that the server gives a new player: the inn and the menus' buildings, with its grid as the game would
    /// write it. The game has it from the login's answers.
    void BuildTheFirstTown();
    /// The same, and put straight into the game's layout too.
    void BuildTheFirstTown(UserTownData& layout);
    /// The first town and what its tutorial builds: the first area with the post office of the first work at its
    /// content point, the bookmark meadow and the exchange.
    void BuildTheTownAfterItsTutorial(UserTownData& layout);
    /// A grid text of these buildings, as the game writes it.
    static std::string GridOf(const TownServerForm::Build& build);

    /// The server's time that every answer carries; none leaves the game's clock as it is.
    std::function<DateTime()> clock;
    /// The schedule that a character gets in every answer, in place of the one kept: Base64 of its JSON. None, or an
    /// empty text, leaves the member's own day.
    std::function<std::string(int64_t charaId)> schedule;
    /// The master id of the card of that management id, by which the server draws its day; none, or 0, draws a day
    /// at home.
    std::function<int(int64_t charaId)> characterOf;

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

    /// When a member last joined; none before the first.
    std::optional<DateTime> lastMemberAdded;

    const Facility* FindFacility(int64_t id) const;
    int FacilityCount(int facilityId) const;

    // The lists that the login's whole record carries too.
    Value Towns() const;
    Value Facilities() const;
    /// Every member with its room, place and the day kept, as the field party's records and the login's whole record
    /// carry them.
    Value FieldPartyMembers() const;

private:
    Value Player() const;
    /// The members of the cards, as the schedules' records, each with its day brought up to now.
    Value Members(const std::vector<int64_t>& charaIds);
    /// Draws the member's day when it has none or it is over, and keeps what comes with it.
    void BringTheDayUpToNow(Member& member) const;
    DateTime Now() const;
    /// What the game keeps of a member and sends back, read from either of its records.
    static void Keep(Member& member, const Value& sent);
    /// The grid text of every facility on its point, as the game writes it.
    std::string GridOfTheFacilities() const;
    /// Puts every facility into the game's layout too.
    void LayOut(UserTownData& layout) const;

    Facility& At(int64_t id);
};
