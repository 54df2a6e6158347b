#pragma once

#include "support/FirstChapter.h"
#include "support/QuestWorld.h"
#include "support/ServedRoom.h"
#include "support/ServedShop.h"
#include "support/ServedTown.h"

#include <random>

/// One player as the server keeps them, answering every request that the game can send from that state and changing
/// it as the real server would: a draw adds its cards, a completed quest gives its gold and its clear, a weapon made
/// takes its gold, a present received lands in the belongings. The town and the rooms are kept by `town` and `room`
/// (none at first: the room scene makes a new player's first); the wallet is shared with them. The trades, the
/// market's exchanges and the works' offers and room members are in `shop`. A test still overrides one answer through
/// the server's AnswerOnce or RefuseOnce.
///
///     ServedPlayer served(game.Server());
///     ...
///     EXPECT_EQ(served.CountOfCard(10001), 1);
class ServedPlayer {
public:
    struct Card {
        int64_t id = 0;
        int characterId = 0;
        int level = 1;
        int levelLimit = 30;
        int levelBreak = 0;
        /// The total since level 1; below the start of its level, that start.
        int64_t exp = 0;
    };
    struct Weapon {
        int64_t id = 0;
        int weaponId = 0;
        int level = 1;
    };
    struct Party {
        int64_t id = 0;
        std::string name;
        /// Five places; -1 is empty.
        std::vector<int64_t> members;
        /// What each place holds; -1 or missing is nothing.
        std::vector<int64_t> weapons;
    };
    struct Present {
        int64_t id = 0;
        /// An ePresentType.
        int type = 0;
        int objectId = 0;
        int amount = 1;
        std::string title;
    };
    struct Mission {
        int64_t id = 0;
        int missionId = 0;
        int rate = 0;
        int rateMax = 1;
        /// As the game reads it: 0 running, 1 reached, 2 reached and its reward waiting, 3 received. The game reads
        /// any state but received from the rate.
        int state = 0;

        bool IsWaiting() const { return state != RECEIVED && rate >= rateMax; }
        static constexpr int RECEIVED = 3;
        /// What completing it sends to the present box, in gold.
        int reward = 100;
        /// What moves it on: each quest won, or each growth of its kind.
        enum class Goal { Quests, Upgrades, LimitBreaks, Evolutions };
        Goal goal = Goal::Quests;
        std::string target = "クエストを1回クリアする";
        /// The server's category: 0 the day's; `STARTER` a new player's, which the home's beginners' panel lists.
        int category = 0;
        static constexpr int STARTER = 5;
        /// Where its challenge leads, an eMissionTransit: 0 nowhere, `TO_GROWTH` the growth menu.
        int transitScene = 0;
        static constexpr int TO_GROWTH = 6;
    };
    /// A title that the profile may show, earned when its goal is met.
    struct Achievement {
        int id = 0;
        /// Its work, an eTitleType; -1 for the titles of no work.
        int titleType = -1;
        std::string name;
        /// Its goal, as the list tells it.
        std::string description;
        /// What earns it once `needed` is reached: a quest cleared (`of` the quest), stories read, days of the login
        /// bonus, draws of the chests, cards, or main offers of a work completed (`of` the work). `Given` is held from
        /// the start.
        enum class Goal { Given, QuestCleared, StoriesRead, LoginDays, ChestsOpened, Cards, OffersCompleted };
        Goal goal = Goal::Given;
        int needed = 1;
        int of = 0;
        bool isEarned = false;
        /// Earned and not yet looked at in the list of its work.
        bool isNew = false;
    };
    struct Training {
        int slotId = 0;
        int64_t orderId = -1;
        int trainingId = 0;
        std::vector<int64_t> members;
    };

    explicit ServedPlayer(ScriptedServer& server);

    /// Refuses one request in `oneIn` at random with a result code that the game handles, from the seed. Zero refuses
    /// none.
    void RefuseAtRandom(int oneIn, uint64_t seed);

    // The profile.
    std::string name = "ひかり";
    int64_t playerId = 7;
    int level = 12;
    /// The cost that a party may take.
    int partyCost = 120;
    /// Gained within the rank `level`; the wire carries the total since rank 1 too.
    int64_t exp = 0;
    /// The eAgeType that the player told the market; none at first.
    int age = 0;
    /// The opening tutorial's step: what the sign-up and each step's request sent; -1 once the tutorial is over.
    int stepCode = -1;
    std::vector<int> readStories{1000001};
    std::vector<int> tips;

    std::vector<Card> cards;
    std::vector<Weapon> weapons;
    /// By id.
    std::map<int, int64_t> items;
    std::vector<Party> parties;
    std::vector<Present> presents;
    std::vector<Present> received;
    std::vector<Mission> missions;
    std::vector<Training> trainings;
    std::vector<Achievement> achievements;
    /// The title that the profile shows.
    int achievementId = 0;

    /// The best clear (1 to 3) of each quest won, by id. The quest list holds the first chapter's quests up to the
    /// first not yet cleared, and each person's quest once CharacterQuestList's condition is met.
    std::map<int64_t, int64_t> clearRanks;
    /// The quest lists as the quest scene reads them, from where the player stands now.
    Value QuestList() const;
    /// A notice of the server's page server, with pictures and text enough to scroll, and what it refers to, by their
    /// addresses: what `WebView::ReplaceNetwork` serves.
    static std::map<std::string, std::string> NoticeSite();
    static constexpr const char* NOTICE_PAGE = "https://tsudoi.example/news/lanterns";
    /// The opening tutorial's quest, the first chapter's first: until it is cleared an order of it brings the lessons'
    /// battle, and it is the only quest whose win moves the tutorial on.
    static constexpr int TUTORIAL_QUEST = FirstChapter::QUEST_1;
    /// Gold that a quest won gives; the battle's quest lists it as its reward.
    int questGold = 300;
    /// What a quest won gives the player, each member of the party and the member's person; listed with it too.
    int questExp = 120;
    int questCardExp = 150;
    int questFriendship = 20;
    /// Friendship with each person, by named type, as a total since level 1.
    std::map<int, int64_t> friendship;
    /// The next orders whose first wave is the forest's boss alone, at a level far too strong for any party; each
    /// order takes one. The rest of the quest's waves are as drawn.
    int strongOrders = 0;
    static constexpr int STRONG_LEVEL = 60;
    /// The enemies and drops that an order of a quest past the tutorial brings, as the order's answer carries them
    /// ("occurEnemy" and "dropItem"); empty draws them from the quest's waves.
    std::string orderedBattle;
    /// What a continue of a lost battle costs in gems; the game's table asks the same.
    int continueCost = 20;
    int continues = 0;
    int questsLost = 0;
    /// An order under way, as the server keeps it until its completion, and hands back at a login while it lasts.
    struct Order {
        int64_t id = 0;
        int64_t questId = 0;
        int64_t partyId = -1;
        int64_t supportId = -1;
        int64_t npcId = -1;
        /// The battle as last saved.
        std::string questData;
        Value enemies;
        Value drops;
    };
    std::map<int64_t, Order> orders;
    /// The card that each draw gives in turn, round the pool.
    std::vector<int> drawPool{10000, 10001, 10100, 10110, 10200, 10210, 10300, 10310, 10400, 10410, 10500, 10510};
    /// The week's login bonus: gold each day, today's sent to the present box when its sheet is first asked for after
    /// it fell due. Each login asks again, and a later one the same day gets the same sheet and nothing more.
    int loginBonusGold = 500;
    int loginBonusDay = 0;
    bool loginBonusDue = true;
    /// What one draw costs in gems.
    int drawCost = 150;
    /// Each card drawn for gems adds one draw point; the lottery trades `drawPointCost` of them for a card.
    int drawPoints = 0;
    int drawPointCost = 300;
    int questsWon = 0;
    int draws = 0;

    // Growth, by the master tables' rules: materials and gold taken, the card grown.
    /// The grade of each upgrade's success that the answer reports: 0, 1 or 2.
    int upgradeSuccess = 1;
    int upgrades = 0;
    int limitBreaks = 0;
    int evolutions = 0;

    ServedTown town;
    ServedRoom room;
    ServedShop shop;

    int64_t& gold = town.gold;
    int64_t& gems = town.gems;
    int64_t& stamina = town.stamina;

    int CountOfCard(int characterId) const;
    const Mission* FindMission(int64_t id) const;
    const Achievement* FindAchievement(int id) const;
    /// The titles earned and not yet looked at, which every answer's header tells.
    int NewAchievementCount() const;
    /// A new player's starter missions of growth, each leading to the growth menu: an upgrade, a limit break and an
    /// evolution, and their reward in gold. While one is not received, the home shows the beginners' button in the
    /// place of the profile's.
    void GiveTheGrowthMissions();
    static constexpr int GROWTH_MISSION_REWARD = 500;
    int64_t NewId() { return m_NextId++; }

private:
    Value PlayerRecord() const;
    Value Cards(const std::vector<Card>& list) const;
    /// The card's three skills at their first level, and their caps at its limit break.
    static void SetSkills(const Card& card, Value& entry);
    Value Weapons(const std::vector<Weapon>& list) const;
    /// The player's record of each person among the cards.
    Value NamedTypes() const;
    Value ItemSummary() const;
    Value Parties() const;
    Value Presents(const std::vector<Present>& list) const;
    Value Missions() const;
    Value TrainingSlots() const;
    Value TrainingAnswer() const;
    Value Everything() const;
    /// The order under way with a saved battle, as a login hands it back; none when there is none.
    void AddUnfinishedQuest(Value& reply) const;
    /// A quest of the first chapter as the list sends it, with its clear.
    Value ChapterQuest(const FirstChapter::Quest& quest) const;
    /// The persons' quests whose condition is met.
    Value PersonsQuests() const;
    /// The order's enemies and drops as the order's answer carries them: drawn from the quest's waves, the random
    /// waves and the drops of the master tables, by the server's own random source.
    Value DrawTheBattle(int64_t questId, bool isTooStrong);

    /// One step on for each mission of the goal that is under way.
    void AdvanceMissions(Mission::Goal goal);
    /// The experience that a server gives, with the levels it reaches.
    void GainPlayerExp(int64_t amount);
    void GainCardExp(Card& card, int64_t amount);
    void GainFriendship(int characterId, int64_t amount);
    /// The total experience at the start of the player's rank.
    static int64_t PlayerExpAtLevel(int level);

    /// Serves the path with a reply built from what was sent, with the player's record in it.
    void Serve(const std::string& path, std::function<Value(const Value& sent)> make);
    /// Paths whose plain success is all the game reads.
    void AnswerPlainly(std::initializer_list<const char*> paths);
    void ServeAccount();
    void ServeQuests();
    /// The orders, saves, continues and completions of the quests' battles.
    void ServeBattles();
    void ServeCharacters();
    void ServeGrowth();
    /// Brings the cards' caps and experience to what their tables give, once the tables are loaded.
    void SettleGrowth();
    void ServeGacha();
    void ServeWeaponsAndItems();
    void ServeGoals();
    /// The titles, which every answer may earn (ServedPlayerAchievements.cpp).
    void ServeAchievements();
    int64_t ProgressOf(const Achievement& achievement) const;
    /// Each title whose goal the last answer met is earned, and new.
    void EarnAchievements();
    void ServeTraining();
    void ServeShopAndFriends();
    void ServeTownAndRooms();
    /// The trades, the market, the works' offers and room members, the room's shop and a friend's room
    /// (ServedShop.cpp).
    void ServeShops();
    /// The events' chests: their boxes, draws and resets (ServedShop.cpp).
    void ServeChests();
    /// The tutorial's step that a request announces, if it does.
    void ReachStep(const Value& sent);
    std::string Around(const std::string& path, const Value& sent, const std::function<std::string()>& answer);

    ScriptedServer& m_Server;
    int64_t m_NextId = 20'000;
    size_t m_NextDraw = 0;
    int m_RefuseOneIn = 0;
    /// The card that starts at its last limit break, and that settling takes to its last level.
    int64_t m_ReadyToEvolve = -1;
    bool m_IsGrowthSettled = false;
    std::mt19937_64 m_Random;
    /// The battles' draws, apart from the game's own random source.
    uint64_t m_BattleRandom = 1;
};
