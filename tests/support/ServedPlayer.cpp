/*
 * Plays the server's side of one player's account: the fields hold the cards, items, money,
 * parties and missions, and the handlers of the request paths change them and write their answers
 * from them. The constructor seeds the fields, registers the handlers area by area and then puts
 * Around about them. Around may refuse at random, carries the rooms' spending into the player's
 * money and adds the count of new achievements. Handlers registered through Serve also get the
 * player's record in their answer. They hold a pointer to this object, so it has to stay where it
 * is while the server can call them.
 */
#include "support/ServedPlayer.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "goals/PresentType.h"
#include "goals/mission/MissionDefine.h"
#include "growth/EditUtility.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "support/QuestWorld.h"
#include "support/ServedValues.h"
#include "weapon/tables/WeaponRecipeListDB.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace ServedValues;
using enum WWWTypes::ResultCode;

/// Codes that a real server gives to any request now and then, and that every caller handles.
constexpr WWWTypes::ResultCode RANDOM_REFUSALS[] = {DB_ERROR,          MAINTENANCE,      PLAYER_SESSION_EXPIRED,
                                                    ALREADY_PROCESSED, GOLD_IS_SHORT,    ITEM_IS_SHORT,
                                                    GEM_IS_SHORT,      STAMINA_IS_SHORT, UNKNOWN_ERROR};

/// The draw type of ten at once; the others draw one.
constexpr int64_t TEN_DRAW = 3;

constexpr int PRESENT_CARD = ToInt(ePresentType::Chara);
constexpr int PRESENT_ITEM = ToInt(ePresentType::Item);
constexpr int PRESENT_GOLD = ToInt(ePresentType::Gold);

/// The tutorial's lottery, which the game asks for alone: ten cards for nothing, the first of them chosen and the rest
/// these, none of them an evolved form, so that the lottery over the twelve is left as it stood.
constexpr int TUTORIAL_LOTTERY = 1;
// Nine entries for the nine draws after the chosen card: draw i, from 1 to 9, takes entry i - 1.
// Should the list grow shorter, the draw handler's remainder starts it over instead of reading
// past its end.
constexpr int TUTORIAL_DRAWN[] = {10100, 10110, 10200, 10210, 10300, 10310, 10400, 10410, 10500};
constexpr const char* TUTORIAL_LOTTERIES = R"({"gachas": [
    {"gacha": {"id": 1, "name": "はじまりの召喚", "bannerId": "hajimari", "type": 5, "gem1": -1, "gem10": 0,
               "first10": -1, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": -1, "reDrawItemId": -1, "sort": 1},
     "selectionCharacterIds": [10000, 10100, 10200]}]})";

/// One lottery over the twelve cards, with single and ten draws.
constexpr const char* LOTTERIES = R"({"gachas": [
    {"gacha": {"id": 10, "name": "灯まつり召喚", "bannerId": "akari", "type": 2, "gem1": 150, "gem10": 1500,
               "first10": -1, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": -1, "reDrawItemId": -1, "sort": 1},
     "gem1FreeDrawCount": 0}]})";

/// Two trainings: one for gold, one for points.
constexpr const char* TRAININGS = R"([
    {"trainingId": 1, "name": "薪割り", "costType": 0, "cost": 300, "clearTime": 60, "skipGem": 50, "condCharaLv": -1,
     "condPartyNum": -1, "rewardCharaExp": 400, "rewardFriendship": 30, "rewardCurrencyType": 0,
     "rewardCurrencyAmount": 200, "rewards": [{"itemId": 1000}]},
    {"trainingId": 2, "name": "川の見まわり", "costType": 1, "cost": 100, "clearTime": 90, "skipGem": -1,
     "condCharaLv": -1, "condPartyNum": -1, "rewardCharaExp": 200, "rewardFriendship": 10, "rewardCurrencyType": 1,
     "rewardCurrencyAmount": 50}])";
// Both repeat numbers of training 1 in the list above, its cost and its rewardCurrencyAmount. The
// handlers move gold by these constants and not by the parsed list, so a change to that row needs
// the same change here.
constexpr int TRAINING_GOLD = 300;
constexpr int TRAINING_REWARD = 200;

/// Every answer's header tells how many titles wait to be looked at; one that tells it already is left as it is.
std::string WithNewAchievements(std::string reply, int count) {
    // The text is patched in place, without parsing: with a count of 2, {} becomes
    // {"newAchievementCount": 2} and {"gold": 5} becomes {"newAchievementCount": 2, "gold": 5}. A
    // reply with no brace comes back as it was. The search for the key covers the whole text,
    // nested objects included.
    const size_t open = reply.find('{');
    if (open == std::string::npos || Strings::Contains(reply, "\"newAchievementCount\"")) {
        return reply;
    }
    const size_t next = reply.find_first_not_of(" \t\r\n", open + 1);
    // An empty object must get no comma after the count, or the text would no longer be JSON;
    // blanks and line breaks between the braces still count as empty.
    const bool isEmpty = next != std::string::npos && reply[next] == '}';
    reply.insert(open + 1, fmt::format(R"("newAchievementCount": {}{})", count, isEmpty ? "" : ", "));
    return reply;
}

} // namespace

ServedPlayer::ServedPlayer(ScriptedServer& server) : town(server), room(server), m_Server(server) {
    for (const int characterId : {10000, 10100, 10200}) {
        cards.push_back({NewId(), characterId, 10, 30, 0});
    }
    // The party refers to cards by their managed ids, so the cards have to be there first; -1
    // marks an empty place, here the last two of five.
    parties.push_back({NewId(), "はじめの灯", {cards[0].id, cards[1].id, cards[2].id, -1, -1}});
    presents.push_back({NewId(), PRESENT_GOLD, -1, 1000, "ようこそ"});
    missions.push_back({NewId(), 1001, 1, 1, 1, 100});
    trainings.push_back({1, -1, 0, {}});
    items[1000] = 5;
    // A player past the opening tutorial has won its battle; a sign-up starts anew.
    clearRanks[TUTORIAL_QUEST] = 1;
    stamina = 50;
    gems = 3000;
    // The town's answers carry the whole record, as the server's do: a part of it would leave the header's rank and
    // stamina at nothing.
    town.profile = [this] { return PlayerRecord(); };
    town.characterOf = [this](int64_t id) {
        const auto card = std::ranges::find(cards, id, &Card::id);
        return card == cards.end() ? 0 : card->characterId;
    };
    // The field party's own list of the player: the town's members.
    room.residents = [this] { return town.FieldPartyMembers(); };
    // ScriptedServer keeps one function for each path, so a later registration replaces an earlier
    // one. Where two areas name the same path, the one further down this list is heard.
    ServeAccount();
    ServeQuests();
    ServeBattles();
    ServeCharacters();
    ServeGrowth();
    ServeGacha();
    ServeWeaponsAndItems();
    ServeGoals();
    ServeTraining();
    ServeShopAndFriends();
    ServeTownAndRooms();
    ServeShops();
    // The server holds a single Around, so a test that sets its own loses the refusals, the shared
    // wallet and the achievement count. Replies scripted with AnswerOnce, RefuseOnce or FailOnce
    // do not pass through it at all, and leave this player unchanged.
    server.SetAround([this](const std::string& path, const Value& sent, const std::function<std::string()>& answer) {
        return Around(path, sent, answer);
    });
}

// With oneIn at 20 about one request in twenty is refused, with 1 every one that reaches Around,
// and with 0 or less none. The seed restarts the series, so the same requests in the same order
// meet the same refusals on the same standard library.
void ServedPlayer::RefuseAtRandom(int oneIn, uint64_t seed) {
    m_RefuseOneIn = oneIn;
    m_Random.seed(seed);
}

// SettleGrowth comes before the draw of chance, so it also runs for a request that is then
// refused. A refusal returns before answer() is called: no handler runs, and the reply carries
// neither the player's record nor the achievement count.
std::string ServedPlayer::Around(const std::string&, const Value&, const std::function<std::string()>& answer) {
    SettleGrowth();
    if (m_RefuseOneIn > 0 && std::uniform_int_distribution<int>(1, m_RefuseOneIn)(m_Random) == 1) {
        const auto pick = std::uniform_int_distribution<size_t>(0, std::size(RANDOM_REFUSALS) - 1)(m_Random);
        return fmt::format(R"({{"resultCode": {}}})", ToInt(RANDOM_REFUSALS[pick]));
    }
    // The rooms keep a wallet of their own: what they spent or earned comes out of the player's.
    const int64_t goldBefore = gold;
    const int64_t gemsBefore = gems;
    room.gold = gold;
    room.gem = gems;
    std::string reply = answer();
    // Only the rooms' difference is added, as the handler may have changed the player's own gold
    // meanwhile. From 1000 gold, a piece bought for 300 leaves room.gold at 700 and adds -300; a
    // present of 500 leaves room.gold at 1000, so the 500 stays as it is.
    gold += room.gold - goldBefore;
    gems += room.gem - gemsBefore;
    // Runs after the handler and before the count is taken, so that what this request brought
    // about is told in its own answer and not in the next one.
    EarnAchievements();
    return WithNewAchievements(std::move(reply), NewAchievementCount());
}

// What every answer carries

Value ServedPlayer::PlayerRecord() const {
    // Reads the fields at the moment of the call, so a handler has to make its changes first. Some
    // of it lives elsewhere: mirelo and the facility limit belong to the town, and the limit of
    // room objects to the room.
    Value player = Value::Map();
    player.Set("id", playerId);
    player.Set("name", name);
    player.Set("myCode", "HIKARI77");
    player.Set("level", level);
    player.Set("levelExp", exp);
    player.Set("totalExp", PlayerExpAtLevel(level) + exp);
    player.Set("gold", gold);
    player.Set("mirelo", town.mirelo);
    player.Set("unlimitedGem", gems);
    player.Set("limitedGem", 0);
    player.Set("stamina", stamina);
    player.Set("staminaMax", 60);
    player.Set("recastTime", 300);
    player.Set("recastTimeMax", 300);
    player.Set("partyCost", partyCost);
    player.Set("facilityLimit", town.facilityLimit);
    player.Set("roomObjectLimit", room.limit);
    player.Set("weaponLimit", 100);
    player.Set("characterLimit", 200);
    player.Set("itemLimit", 999);
    player.Set("friendLimit", 30);
    player.Set("supportLimit", 3);
    player.Set("age", age);
    player.Set("currentAchievementId", achievementId);
    return player;
}

Value ServedPlayer::Cards(const std::vector<Card>& list) const {
    Value out = Value::List();
    for (const Card& card : list) {
        Value entry = Value::Map();
        entry.Set("managedCharacterId", card.id);
        entry.Set("characterId", card.characterId);
        // The card shows its own character, as a server sends each card.
        entry.Set("viewCharacterId", card.characterId);
        entry.Set("level", card.level);
        entry.Set("levelLimit", card.levelLimit);
        entry.Set("levelBreak", card.levelBreak);
        entry.Set("exp", card.exp);
        // No other look chosen: each card shows its own.
        entry.Set("viewCharacterId", card.characterId);
        SetSkills(card, entry);
        entry.Set("shown", 1);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::Weapons(const std::vector<Weapon>& list) const {
    Value out = Value::List();
    for (const Weapon& weapon : list) {
        Value entry = Value::Map();
        entry.Set("managedWeaponId", weapon.id);
        entry.Set("weaponId", weapon.weaponId);
        entry.Set("level", weapon.level);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::ItemSummary() const {
    Value out = Value::List();
    for (const auto& [id, amount] : items) {
        Value entry = Value::Map();
        entry.Set("id", id);
        entry.Set("amount", amount);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::Parties() const {
    Value out = Value::List();
    for (const Party& party : parties) {
        Value entry = Value::Map();
        entry.Set("managedBattlePartyId", party.id);
        entry.Set("name", party.name);
        Value members = Value::List();
        Value weaponIds = Value::List();
        for (size_t place = 0; place < party.members.size(); ++place) {
            members.Add(party.members[place]);
            // A party may have fewer weapons than members, as one seeded without weapons does; the
            // places left over are sent as -1, so that both lists have the same length.
            weaponIds.Add(place < party.weapons.size() ? party.weapons[place] : int64_t(-1));
        }
        entry.Set("managedCharacterIds", std::move(members));
        entry.Set("managedWeaponIds", std::move(weaponIds));
        entry.Set("masterOrbId", -1);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::Presents(const std::vector<Present>& list) const {
    Value out = Value::List();
    for (const Present& present : list) {
        Value entry = Value::Map();
        entry.Set("managedPresentId", present.id);
        entry.Set("type", present.type);
        entry.Set("objectId", present.objectId);
        entry.Set("amount", present.amount);
        entry.Set("title", present.title);
        entry.Set("message", "いつもありがとう");
        entry.Set("createdAt", "2024-05-01 12:00");
        entry.Set("deadlineAt", "2030-01-01 04:00");
        entry.Set("receivedAt", "2024-05-01 12:00");
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::Missions() const {
    Value out = Value::List();
    for (const Mission& mission : missions) {
        Value entry = Value::Map();
        entry.Set("managedMissionId", mission.id);
        entry.Set("missionID", mission.missionId);
        entry.Set("rate", mission.rate);
        entry.Set("rateMax", mission.rateMax);
        entry.Set("state", mission.state);
        // Hides the player's gold within the loop; here it is the reward's entry.
        Value gold = Value::Map();
        gold.Set("RewardType", ToInt(eMissionRewardCategory::Money));
        gold.Set("RewardNo", 0);
        gold.Set("RewardNum", mission.reward);
        Value rewards = Value::List();
        rewards.Add(std::move(gold));
        entry.Set("reward", std::move(rewards));
        entry.Set("limitTime", "2030-01-01 04:00");
        entry.Set("targetMessage", mission.target);
        entry.Set("category", mission.category);
        entry.Set("transitScene", mission.transitScene);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::TrainingSlots() const {
    Value out = Value::List();
    for (const Training& slot : trainings) {
        Value entry = Value::Map();
        entry.Set("slotId", slot.slotId);
        entry.Set("orderId", slot.orderId);
        entry.Set("needRank", 1);
        Value members = Value::List();
        for (int place = 0; place < 5; ++place) {
            members.Add(place < int(slot.members.size()) ? slot.members[size_t(place)] : int64_t(-1));
        }
        entry.Set("managedCharacterIds", std::move(members));
        // An orderId of -1 marks a free slot, which is sent without a start time and training. For
        // a running order the training's whole entry is copied from the list; an id that the list
        // lacks leaves trainingData out.
        if (slot.orderId >= 0) {
            entry.Set("orderAt", "2024-05-01T12:00:00");
            const Value listed = Parsed(TRAININGS);
            for (const Value& training : listed.Items()) {
                if (IntOf(training, "trainingId") == slot.trainingId) {
                    entry.Set("trainingData", training);
                }
            }
        }
        out.Add(std::move(entry));
    }
    return out;
}

// Makes one record for each person, not for each card: the set drops the repeats when two cards
// show the same person, and puts the records in order of number. A card whose character is missing
// from the table is passed over.
Value ServedPlayer::NamedTypes() const {
    const DatabaseManager& db = DatabaseManager::Current();
    std::set<int> persons;
    for (const Card& card : cards) {
        if (const auto* row = CharacterListDB_Ext::GetParamNullable(db.CharaListDB(), card.characterId)) {
            persons.insert(ToInt(row->m_NamedType));
        }
    }
    Value out = Value::List();
    for (const int person : persons) {
        const auto found = friendship.find(person);
        const int64_t exp = found == friendship.end() ? 0 : found->second;
        Value entry = Value::Map();
        // Derived from the person's number, so that the same person keeps the same id in every
        // answer without its being stored: person 7 is 1007.
        entry.Set("managedNamedTypeId", 1000 + person);
        entry.Set("namedType", person);
        entry.Set("level", EditUtility::CalcFriendshipLv(exp, NamedListDB_Ext::GetFriendshipTableID(
                                                                  db.GetNamedListDB(), eCharaNamedType(person))));
        entry.Set("exp", exp);
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::TrainingAnswer() const {
    Value reply = Value::Map();
    reply.Set("slotInfo", TrainingSlots());
    reply.Set("trainingInfo", Parsed(TRAININGS));
    return reply;
}

// Gathers the lists that other handlers also send one by one, made by the same functions, so the
// full account and the partial answers agree. A missing town or resident leaves its key out
// altogether, where the other lists are sent empty.
Value ServedPlayer::Everything() const {
    Value reply = Value::Map();
    reply.Set("managedCharacters", Cards(cards));
    reply.Set("managedNamedTypes", NamedTypes());
    reply.Set("managedWeapons", Weapons(weapons));
    reply.Set("itemSummary", ItemSummary());
    reply.Set("managedBattleParties", Parties());
    Value stories = Value::List();
    for (const int story : readStories) {
        stories.Add(story);
    }
    reply.Set("advIds", std::move(stories));
    Value tipIds = Value::List();
    for (const int tip : tips) {
        tipIds.Add(tip);
    }
    reply.Set("tipIds", std::move(tipIds));
    reply.Set("stepCode", stepCode);
    reply.Set("presentCount", int64_t(presents.size()));
    reply.Set("flagStamina", 1);
    AddUnfinishedQuest(reply);
    reply.Set("offerTitleTypes", shop.Titles());
    // The town and the residents who live in it, with their days, once there are any: a new player has neither
    // until the sign-up gives the first town and the game adds the residents.
    if (!town.towns.empty()) {
        reply.Set("managedTowns", town.Towns());
        reply.Set("managedTownFacilities", town.Facilities());
    }
    if (!town.members.empty()) {
        reply.Set("managedFieldPartyMembers", town.FieldPartyMembers());
    }
    if (town.lastMemberAdded) {
        reply.Set("lastMemberAdded", TimeText(*town.lastMemberAdded));
    }
    return reply;
}

// Wraps a handler that returns a Value into the text that ScriptedServer wants. The player's
// record is added after make has run, so it shows the gold, gems and stamina as the handler left
// them; a reply that sets its own player keeps it. make moves into the closure, which lives on in
// the server after this call.
void ServedPlayer::Serve(const std::string& path, std::function<Value(const Value&)> make) {
    m_Server.Serve(path, [this, make = std::move(make)](const Value& sent) {
        Value reply = make(sent);
        if (!reply.Find("player")) {
            reply.Set("player", PlayerRecord());
        }
        return Json::Write(reply);
    });
}

// For requests that the model takes without changing anything. The game still gets a success with
// the player's record, and the path counts as scripted, so that sending it does not fail the test.
void ServedPlayer::AnswerPlainly(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        Serve(path, [](const Value&) { return Value::Map(); });
    }
}

// The areas

void ServedPlayer::ServeAccount() {
    // Sets only the name, the step, the cleared quests and the first town; cards, items and money
    // stay as they were seeded. The step is taken as sent, even 0, unlike in ReachStep.
    Serve("player/signup", [this](const Value& sent) {
        if (const Value* chosen = sent.Find("name"); chosen && chosen->IsString()) {
            name = chosen->AsString();
        }
        stepCode = int(IntOf(sent, "stepCode"));
        clearRanks.clear();
        // A new player's first town, which the login's answers bring to the game.
        if (town.towns.empty()) {
            town.BuildTheFirstTown();
        }
        Value reply = Value::Map();
        reply.Set("playerId", playerId);
        reply.Set("accessToken", "served-token");
        return reply;
    });
    Serve("player/login", [](const Value&) { return Parsed(R"({"sessionId": "served-session"})"); });
    Serve("player/get_all", [this](const Value&) { return Everything(); });
    Serve("player/resume/get", [](const Value&) { return Value::Map(); });
    Serve("player/badge/get", [this](const Value&) {
        Value reply = Value::Map();
        reply.Set("presentCount", int64_t(presents.size()));
        return reply;
    });
    Serve("player/set", [this](const Value& sent) {
        if (const Value* chosen = sent.Find("name"); chosen && chosen->IsString() && !chosen->AsString().empty()) {
            name = chosen->AsString();
        }
        return Value::Map();
    });
    Serve("player/tutorial/step/add", [this](const Value& sent) {
        stepCode = int(IntOf(sent, "stepCode"));
        return Value::Map();
    });
    Serve("player/tutorial/tip/add", [this](const Value& sent) {
        tips.push_back(int(IntOf(sent, "tipId")));
        return Value::Map();
    });
    // The request may bring the tutorial step along with the story, so both are kept from one
    // call. Stories are added without a look for repeats: one read twice is in advIds twice.
    Serve("player/adv/add", [this](const Value& sent) {
        readStories.push_back(int(IntOf(sent, "advId")));
        ReachStep(sent);
        return Value::Map();
    });
    Serve("player/move/get",
          [](const Value&) { return Parsed(R"({"moveCode": "MOVE1234", "moveDeadline": "2030-01-01 04:00"})"); });
    Serve("player/move/set", [this](const Value&) {
        Value reply = Value::Map();
        reply.Set("playerId", playerId);
        reply.Set("accessToken", "moved-token");
        return reply;
    });
    Serve("player/move/link/set", [this](const Value&) {
        Value reply = Value::Map();
        reply.Set("playerId", playerId);
        reply.Set("accessToken", "linked-token");
        return reply;
    });
    // Describes the sheet at each call, but gives the gold only when loginBonusDue is set. The
    // gold goes into the presents and not to the player at once, so it counts after
    // player/present/get.
    Serve("player/login_bonus/get", [this](const Value&) {
        constexpr int DAYS = 7;
        Value days = Value::List();
        for (int day = 0; day < DAYS; ++day) {
            Value gold = Value::Map();
            gold.Set("type", PRESENT_GOLD);
            gold.Set("objId", -1);
            gold.Set("amount", loginBonusGold);
            Value entry = Value::Map();
            entry.Set("iconId", 0); // the coin, as each day gives gold
            entry.Set("bonusItems", Value::List()).Add(std::move(gold));
            days.Add(std::move(entry));
        }
        Value sheet = Value::Map();
        sheet.Set("bonusId", 1);
        sheet.Set("imageId", 0);
        sheet.Set("type", 0);
        // Days go round the sheet: a loginBonusDay of 9 shows as index 2.
        sheet.Set("dayIndex", loginBonusDay % DAYS);
        sheet.Set("bonusDays", std::move(days));
        // std::exchange reads the flag and clears it in one step, so a second request shows the
        // sheet again without a second present.
        if (std::exchange(loginBonusDue, false)) {
            presents.push_back({NewId(), PRESENT_GOLD, -1, loginBonusGold, "ログインボーナス"});
        }
        Value sheets = Value::List();
        sheets.Add(std::move(sheet));
        return ListOf("bonuses", std::move(sheets));
    });
    Serve("app/version/get", [](const Value&) { return Parsed(R"({"version": "3.7.0"})"); });
    Serve("information/get_all", [](const Value&) { return ListOf("informations", Value::List()); });
    Serve("event_banner/get_all", [](const Value&) { return ListOf("banners", Value::List()); });
    AnswerPlainly({"player/reset", "player/push_token/set", "player/push_notification/set", "player/general_flag_save",
                   "player/information/read", "app/health", "api/app/health"});
    // The catalogue's lists: the game reads its own tables, and an empty answer keeps them.
    AnswerPlainly({"character/get", "character/get_all", "item/get", "item/get_all", "weapon/get", "weapon/get_all",
                   "weapon_recipe/get", "weapon_recipe/get_all"});
}

void ServedPlayer::ServeQuests() {
    Serve(QuestWorld::QUEST_LIST, [this](const Value&) { return QuestList(); });
    // One answer serves both the list of chapters and the request for a chapter. It also carries
    // serverTime, by which the game's clock is set, so a test's time may change when the chapters
    // are asked for.
    const auto chapters = [](const Value&) {
        Value ids = Value::List();
        for (const FirstChapter::Quest& quest : FirstChapter::QUESTS) {
            ids.Add(quest.id);
        }
        Value chapter = Value::Map();
        chapter.Set("id", FirstChapter::CHAPTER);
        chapter.Set("name", FirstChapter::CHAPTER_NAME);
        chapter.Set("questIds", std::move(ids));
        chapter.Set("trialQuestId", -1);
        chapter.Set("collectQuestId", -1);
        Value list = Value::List();
        list.Add(std::move(chapter));
        Value reply = ListOf("chapters", std::move(list));
        reply.Set("serverTime", FirstChapter::SERVER_TIME);
        return reply;
    };
    Serve(QuestWorld::CHAPTER_LIST, chapters);
    Serve("quest_chapter/get", chapters);
    Serve("player/quest/read", [](const Value&) { return Value::Map(); });
    Serve(QuestWorld::POINTS, [](const Value&) { return Parsed(QuestWorld::CHALLENGE_POINTS); });
    Serve(QuestWorld::RECEIVE_POINT_REWARDS, [](const Value&) { return Parsed(QuestWorld::CHALLENGE_REWARDS); });
}

void ServedPlayer::ServeCharacters() {
    Serve("player/character/get_all", [this](const Value&) { return ListOf("managedCharacters", Cards(cards)); });
    Serve("player/character/set_view", [this](const Value&) { return ListOf("managedCharacters", Cards(cards)); });
    Serve("player/character/reset_all_view",
          [this](const Value&) { return ListOf("managedCharacters", Cards(cards)); });
    Serve("player/battle_party/get_all", [this](const Value&) { return ListOf("managedBattleParties", Parties()); });
    // Replaces the members and weapons of each party named, both lists as a whole. A party id that
    // the player does not have is passed over, and the request still succeeds. Parties fills up a
    // weapons list that is too short when it is next sent.
    Serve("player/battle_party/set_all", [this](const Value& sent) {
        if (const Value* list = sent.Find("battlePartyMembers"); list && list->IsList()) {
            for (const Value& member : list->Items()) {
                const auto party = std::ranges::find(parties, IntOf(member, "managedBattlePartyId"), &Party::id);
                if (party != parties.end()) {
                    party->members = IdsOf(member, "managedCharacterIds");
                    party->weapons = IdsOf(member, "managedWeaponIds");
                }
            }
        }
        return Value::Map();
    });
    Serve("player/battle_party/set_name", [this](const Value& sent) {
        const auto party = std::ranges::find(parties, IntOf(sent, "managedBattlePartyId"), &Party::id);
        if (party != parties.end() && sent.Find("name") && sent["name"].IsString()) {
            party->name = sent["name"].AsString();
        }
        return Value::Map();
    });
    Serve("player/master_orb/get_all", [](const Value&) { return ListOf("managedMasterOrbs", Value::List()); });
    Serve("player/favorite_member/get_all",
          [](const Value&) { return ListOf("managedFavoriteMembers", Value::List()); });
    AnswerPlainly({"player/character/set_shown"});
}

void ServedPlayer::ServeGacha() {
    Serve("player/gacha/get_all", [this](const Value& sent) {
        // The tutorial's lottery is given only when it is asked for by itself; a request with no
        // ids, or with more than this one, gets the standing lottery.
        if (IdsOf(sent, "gachaIds") == std::vector<int64_t>{TUTORIAL_LOTTERY}) {
            return Parsed(TUTORIAL_LOTTERIES);
        }
        Value lotteries = Parsed(LOTTERIES);
        // The template is parsed afresh for each request and filled in here, so nothing of an
        // earlier answer stays in it. Find is used without a check, which needs LOTTERIES to keep
        // its gachas key.
        for (Value& lottery : lotteries.Find("gachas")->Items()) {
            lottery.Set("playerDrawPoint", drawPoints);
            Value rewards = Value::List();
            for (const int characterId : drawPool) {
                Value reward = Value::Map();
                reward.Set("point", drawPointCost);
                reward.Set("characterId", characterId);
                rewards.Add(std::move(reward));
            }
            lottery.Set("drawPoints", std::move(rewards));
        }
        return lotteries;
    });
    Serve("player/gacha/draw", [this](const Value& sent) {
        const bool isTutorial = IntOf(sent, "gachaId") == TUTORIAL_LOTTERY;
        const int count = isTutorial || IntOf(sent, "drawType") == TEN_DRAW ? 10 : 1;
        const int pointsBefore = drawPoints;
        // The tutorial's lottery is free and keeps no draw points.
        if (!isTutorial) {
            // The price is counted per card: at a drawCost of 150, ten cards take 1500 of the 3000
            // seeded gems. A purse that holds too little goes to 0 and the draw still takes place,
            // so a draw cannot make the gems negative.
            gems = std::max<int64_t>(0, gems - int64_t(count) * drawCost);
            drawPoints += count;
        }
        ReachStep(sent);
        Value results = Value::List();
        for (int i = 0; i < count; ++i) {
            // Draws follow the pool in order and not by chance, so a test can tell what comes:
            // with twelve cards the thirteenth draw is the first card again. m_NextDraw runs on
            // between requests, and the tutorial leaves it alone. The pool must not be empty, as
            // its size is the divisor. In the tutorial the first card is the one the request
            // chose.
            const int characterId = !isTutorial ? drawPool[m_NextDraw++ % drawPool.size()]
                                    : i == 0    ? int(IntOf(sent, "characterId"))
                                                : TUTORIAL_DRAWN[(i - 1) % std::size(TUTORIAL_DRAWN)];
            cards.push_back({NewId(), characterId, 1, 30, 0});
            Value result = Value::Map();
            result.Set("characterId", characterId);
            result.Set("itemId", -1);
            result.Set("itemAmount", 0);
            results.Add(std::move(result));
        }
        ++draws;
        Value reply = Value::Map();
        reply.Set("gachaResults", std::move(results));
        reply.Set("beforeDrawPoint", pointsBefore);
        reply.Set("afterDrawPoint", drawPoints);
        reply.Set("managedCharacters", Cards(cards));
        // The record of each person met for the first time comes with the cards.
        reply.Set("managedNamedTypes", NamedTypes());
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    Serve("player/gacha/box/get", [this](const Value&) {
        Value reply = Value::Map();
        Value characters = Value::List();
        for (const int id : drawPool) {
            characters.Add(id);
        }
        reply.Set("characters", std::move(characters));
        reply.Set("pickups", Value::List());
        return reply;
    });
    for (const char* path : {"player/gacha/point_to_character", "player/gacha/redraw", "player/gacha/fix"}) {
        Serve(path, [this](const Value&) {
            Value reply = Value::Map();
            reply.Set("gachaResults", Value::List());
            reply.Set("managedCharacters", Cards(cards));
            return reply;
        });
    }
    AnswerPlainly({"player/gacha/point_to_item"});
}

void ServedPlayer::ServeWeaponsAndItems() {
    Serve("player/weapon/get_all", [this](const Value&) { return ListOf("managedWeapons", Weapons(weapons)); });
    // Checks everything before it takes anything, so a refused request leaves the gold, the
    // amounts and the weapons as they were. Gold is looked at first: a player short of both gold
    // and materials is told of the gold.
    Serve("player/weapon/make", [this](const Value& sent) {
        const WeaponRecipeListDB_Param& recipe = WeaponRecipeListDB_Ext::GetParamWithRecipeID(
            DatabaseManager::Current().GetWeaponRecipeListDB(), int(IntOf(sent, "recipeId")));
        std::vector<std::pair<int, int>> materials;
        for (size_t i = 0; i < recipe.m_ItemIDs.size() && i < recipe.m_ItemNums.size(); ++i) {
            // An item id of -1 is an unused place of the recipe, and the two lists are read only
            // as far as the shorter one goes.
            if (recipe.m_ItemIDs[i] != -1 && recipe.m_ItemNums[i] > 0) {
                materials.emplace_back(recipe.m_ItemIDs[i], recipe.m_ItemNums[i]);
            }
        }
        if (gold < recipe.m_Amount) {
            return Refusal(GOLD_IS_SHORT);
        }
        if (std::ranges::any_of(materials,
                                [&](const auto& material) { return items[material.first] < material.second; })) {
            return Refusal(ITEM_IS_SHORT);
        }
        for (const auto& [item, amount] : materials) {
            items[item] -= amount;
        }
        gold -= recipe.m_Amount;
        weapons.push_back({NewId(), recipe.m_WeaponID, 1});
        Value reply = Value::Map();
        reply.Set("managedWeapons", Weapons(weapons));
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    // One handler for three requests: each adds one level and takes no gold or items. An unknown
    // weapon leaves managedWeapon out of the reply, which still succeeds.
    const auto grown = [this](const Value& sent) {
        Value reply = Value::Map();
        const auto weapon = std::ranges::find(weapons, IntOf(sent, "managedWeaponId"), &Weapon::id);
        if (weapon != weapons.end()) {
            ++weapon->level;
            reply.Set("managedWeapon", Weapons({*weapon}).Items().front());
        }
        reply.Set("itemSummary", ItemSummary());
        reply.Set("gold", gold);
        return reply;
    };
    Serve("player/weapon/upgrade", grown);
    Serve("player/weapon/evolution", grown);
    Serve("player/weapon/skill/up", grown);
    Serve("player/weapon/sale", [this](const Value& sent) {
        for (const int64_t id : IdsOf(sent, "managedWeaponId")) {
            std::erase_if(weapons, [id](const Weapon& weapon) { return weapon.id == id; });
        }
        return ListOf("managedWeapons", Weapons(weapons));
    });
    Serve("player/weapon/receive", [this](const Value&) { return ListOf("managedWeapons", Weapons(weapons)); });
    Serve("player/item/get_summary", [this](const Value&) { return ListOf("itemSummary", ItemSummary()); });
    Serve("player/stamina/add", [this](const Value&) {
        // The same 60 that PlayerRecord sends as staminaMax, so the two have to change together.
        // The stamina is full at once, whatever the request names.
        stamina = 60;
        return ListOf("itemSummary", ItemSummary());
    });
    AnswerPlainly({"player/weapon/limit/add", "player/ability/equip", "player/ability/release",
                   "player/ability/release_slot", "player/ability/upgrade_sphere", "master_orb/get",
                   "master_orb/get_all"});
}

void ServedPlayer::ServeGoals() {
    Serve("player/present/get_all", [this](const Value&) { return ListOf("presents", Presents(presents)); });
    Serve("player/present/get_received", [this](const Value&) { return ListOf("received", Presents(received)); });
    // Moves presents from waiting to received and gives what they hold. An id that is not waiting,
    // or was taken before, is passed over, so nothing is given twice: the seeded present of 1000
    // gold raises gold by 1000 on the first request and by 0 on a second.
    Serve("player/present/get", [this](const Value& sent) {
        ReachStep(sent);
        const std::vector<int64_t> ids = IdsOf(sent, "managedPresentId");
        std::vector<Present> taken;
        std::erase_if(presents, [&](const Present& present) {
            if (std::ranges::find(ids, present.id) == ids.end()) {
                return false;
            }
            taken.push_back(present);
            return true;
        });
        for (const Present& present : taken) {
            if (present.type == PRESENT_GOLD) {
                gold += present.amount;
            } else if (present.type == PRESENT_ITEM) {
                items[present.objectId] += present.amount;
            } else if (present.type == PRESENT_CARD) {
                cards.push_back({NewId(), present.objectId, 1, 30, 0});
            }
            received.push_back(present);
        }
        Value reply = ListOf("received", Presents(taken));
        reply.Set("managedCharacters", Cards(cards));
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    Serve("player/mission/get_all", [this](const Value&) { return ListOf("missionLogs", Missions()); });
    Serve("player/mission/set", [this](const Value&) { return ListOf("missionLogs", Missions()); });
    Serve("player/mission/refresh", [this](const Value&) { return ListOf("missionLogs", Missions()); });
    // The reward comes as a present and not as gold, which rises only when that present is taken.
    // A mission that is unknown or not waiting gives nothing, and the reply then lists the
    // presents as they were.
    Serve("player/mission/complete", [this](const Value& sent) {
        const auto mission = std::ranges::find(missions, IntOf(sent, "managedMissionId"), &Mission::id);
        if (mission != missions.end() && mission->IsWaiting()) {
            mission->state = Mission::RECEIVED;
            presents.push_back({NewId(), PRESENT_GOLD, -1, mission->reward, "ミッション達成"});
        }
        return ListOf("presents", Presents(presents));
    });
    ServeAchievements();
}

void ServedPlayer::ServeTraining() {
    Serve("player/training/get_list", [this](const Value&) { return TrainingAnswer(); });
    // Places every order of the request in turn and takes 300 gold for each, down to 0 at the
    // least: two orders from 500 gold leave 0. An order for a slot that does not exist is passed
    // over and costs nothing, and one for a slot in use takes the place of the order running
    // there.
    Serve("player/training/orders", [this](const Value& sent) {
        if (const Value* orders = sent.Find("trainingOrderParams"); orders && orders->IsList()) {
            for (const Value& order : orders->Items()) {
                const auto slot = std::ranges::find(trainings, int(IntOf(order, "slotId")), &Training::slotId);
                if (slot != trainings.end()) {
                    slot->orderId = NewId();
                    slot->trainingId = int(IntOf(order, "trainingId"));
                    slot->members = IdsOf(order, "managedCharacterIds");
                    gold = std::max<int64_t>(0, gold - TRAINING_GOLD);
                }
            }
        }
        Value reply = TrainingAnswer();
        reply.Set("player", PlayerRecord());
        return reply;
    });
    // Makes the handler for both ways an order ends. Completing gives gold, experience and
    // friendship and sends the rewards; cancelling only frees the slot, and the gold paid for the
    // order is not given back.
    const auto finish = [this](bool isDone) {
        return [this, isDone](const Value& sent) {
            std::vector<int64_t> ids;
            if (const Value* list = sent.Find("trainingCompleteParams"); list && list->IsList()) {
                for (const Value& entry : list->Items()) {
                    ids.push_back(IntOf(entry, "orderId"));
                }
            } else {
                ids.push_back(IntOf(sent, "orderId"));
            }
            Value rewards = Value::List();
            for (Training& slot : trainings) {
                // The test for 0 keeps a free slot, whose orderId is -1, from matching a request
                // that sends -1.
                if (slot.orderId >= 0 && std::ranges::find(ids, slot.orderId) != ids.end()) {
                    slot.orderId = -1;
                    // Has to outlive training, which is an iterator into it, so the parsed list is
                    // a local and not a temporary inside the search.
                    const Value listed = Parsed(TRAININGS);
                    const auto training = std::ranges::find_if(listed.Items(), [&](const Value& each) {
                        return IntOf(each, "trainingId") == slot.trainingId;
                    });
                    const int64_t cardExp = training == listed.Items().end() ? 0 : IntOf(*training, "rewardCharaExp");
                    const int64_t bond = training == listed.Items().end() ? 0 : IntOf(*training, "rewardFriendship");
                    if (isDone) {
                        // The members grow as the order's list promised.
                        gold += TRAINING_REWARD;
                        // For training 1 each member gets 400 experience and 30 friendship, while
                        // the 200 gold above comes once for the order. The -1 of an empty place
                        // finds no card and is passed over.
                        for (const int64_t member : slot.members) {
                            if (const auto card = std::ranges::find(cards, member, &Card::id); card != cards.end()) {
                                GainCardExp(*card, cardExp);
                                GainFriendship(card->characterId, bond);
                            }
                        }
                    }
                    Value reward = Value::Map();
                    reward.Set("slotId", slot.slotId);
                    reward.Set("trainingRewardItems", Value::List());
                    reward.Set("rewardCharaExp", cardExp);
                    reward.Set("rewardFriendship", bond);
                    reward.Set("rewardGold", TRAINING_REWARD);
                    rewards.Add(std::move(reward));
                }
            }
            Value reply = TrainingAnswer();
            reply.Set("player", PlayerRecord());
            if (isDone) {
                // What the members gained, and each slot's rewards: the result screen shows them.
                reply.Set("managedCharacters", Cards(cards));
                reply.Set("managedNamedTypes", NamedTypes());
                reply.Set("trainingCompleteRewards", std::move(rewards));
            }
            return reply;
        };
    };
    Serve("player/training/completes", finish(true));
    Serve("player/training/cancel", finish(false));
}

void ServedPlayer::ServeTownAndRooms() {
    Serve("player/town/remove", [this](const Value& sent) {
        std::erase_if(town.towns,
                      [&](const ServedTown::Town& each) { return each.id == IntOf(sent, "managedTownId"); });
        return Value::Map();
    });
    const auto removeFacility = [this](const Value& sent) {
        for (const int64_t id : IdsOf(sent, "managedTownFacilityId")) {
            std::erase_if(town.facilities, [id](const ServedTown::Facility& each) { return each.id == id; });
        }
        return Value::Map();
    };
    Serve("player/town_facility/remove", removeFacility);
    // Takes the facility off its place but keeps it: the point goes to 0, while
    // player/town_facility/remove drops the facility itself.
    Serve("player/town_facility/build_point/remove", [this](const Value& sent) {
        for (ServedTown::Facility& facility : town.facilities) {
            if (facility.id == IntOf(sent, "managedTownFacilityId")) {
                facility.point = 0;
            }
        }
        return Value::Map();
    });
    Serve("player/town_facility/limit/add", [this](const Value& sent) {
        // A num of 0 or less still adds one place.
        town.facilityLimit += int(std::max<int64_t>(1, IntOf(sent, "num")));
        return Value::Map();
    });
    Serve("player/room/remove", [this](const Value& sent) {
        std::erase_if(room.rooms,
                      [&](const ServedRoom::Room& each) { return each.id == IntOf(sent, "managedRoomId"); });
        return Value::Map();
    });
    Serve("player/room_object/remove", [this](const Value& sent) {
        for (const int64_t id : IdsOf(sent, "managedRoomObjectId")) {
            std::erase_if(room.pieces, [id](const ServedRoom::Piece& each) { return each.id == id; });
        }
        return Value::Map();
    });
    AnswerPlainly({"player/town_facility/prepare_level_up", "player/town_facility/state/set",
                   "player/field_party/member/add", "player/field_party/member/add_all",
                   "player/field_party/member/change_schedule", "player/field_party/member/get",
                   "player/field_party/member/item_up", "player/field_party/member/remove",
                   "player/field_party/member/set"});
}

// Friends and purchases do not change in this model: whatever is proposed, accepted or bought, the
// lists sent here stay the same fixed ones.
void ServedPlayer::ServeShopAndFriends() {
    Serve("player/store/purchase/get_all", [](const Value&) { return ListOf("purchases", Value::List()); });
    Serve("player/friend/get_all", [](const Value&) { return Parsed(QuestWorld::FRIENDS); });
    Serve("player/character/support/get_all", [](const Value&) { return ListOf("supportCharacters", Value::List()); });
    AnswerPlainly({"player/store/set_shown", "player/store/remind/set_shown", "player/store/shown_direct_sale",
                   "player/store/app_store/payload", "player/store/app_store/purchase",
                   "player/store/google_play/payload", "player/store/google_play/purchase",
                   "player/store/google_play/register_pending_transaction", "player/exchange_shop/shown",
                   "player/friend/accept", "player/friend/cancel", "player/friend/propose", "player/friend/refuse",
                   "player/friend/search", "player/friend/terminate", "player/character/support/set_all",
                   "player/character/support/set_name"});
}

// Takes the step that some requests carry along, such as a draw, a story read or a present taken.
// A 0 counts as no step and leaves stepCode alone, so that an ordinary draw does not throw the
// tutorial back. Any other number is taken as it is, a lower one too.
void ServedPlayer::ReachStep(const Value& sent) {
    if (const int reached = int(IntOf(sent, "stepCode")); reached != 0) {
        stepCode = reached;
    }
}

int ServedPlayer::CountOfCard(int characterId) const {
    return int(std::ranges::count(cards, characterId, &Card::characterId));
}

// Adds three missions, numbered 901 to 903, each at 0 of 1. A second call adds them again under
// new managed ids, as nothing looks for the ones already there.
void ServedPlayer::GiveTheGrowthMissions() {
    using enum Mission::Goal;
    int missionId = 901;
    // Only the first entry spells out std::pair: the list's type is deduced from it, and bare
    // braces alone would give none.
    for (const auto& [goal, target] : {std::pair{Upgrades, "キャラクターを強化しよう"},
                                       {LimitBreaks, "キャラクターを限界突破しよう"},
                                       {Evolutions, "キャラクターを進化させよう"}}) {
        missions.push_back({.id = NewId(),
                            .missionId = missionId++,
                            .rate = 0,
                            .rateMax = 1,
                            .reward = GROWTH_MISSION_REWARD,
                            .goal = goal,
                            .target = target,
                            .category = Mission::STARTER,
                            .transitScene = Mission::TO_GROWTH});
    }
}

// Moves every mission with this goal on by one step and stops at rateMax: from 0 of 1 the first
// upgrade gives 1, and a second leaves it at 1. The mission's state is not touched here.
void ServedPlayer::AdvanceMissions(Mission::Goal goal) {
    for (Mission& mission : missions) {
        if (mission.goal == goal) {
            mission.rate = std::min(mission.rate + 1, mission.rateMax);
        }
    }
}

// Gives nullptr for an unknown id. The pointer goes into the list of missions itself, so adding a
// mission may leave it dangling; use it before the next change.
const ServedPlayer::Mission* ServedPlayer::FindMission(int64_t id) const {
    const auto found = std::ranges::find(missions, id, &Mission::id);
    return found == missions.end() ? nullptr : &*found;
}
