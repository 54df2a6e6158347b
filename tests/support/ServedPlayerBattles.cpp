#include "support/ServedPlayer.h"

#include "battle/BattleUtility.h"
#include "battle/logic/LogicBattle.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "growth/LevelCurve.h"
#include "net/wire/Battle.h"
#include "platform/core/Serialize.h"
#include "support/QuestWorld.h"
#include "support/ServedValues.h"

#include <gtest/gtest.h>

// The quests and their battles as the server keeps them: the list opens a new player's quests as they are cleared
// and met, an order draws its enemies from the quest's waves, its saves keep the battle for a later login, a continue
// takes its gems, and a completion gives what the quest lists.

namespace {

using namespace ServedValues;

/// The state of an order that a completion reports as won; a lost or abandoned one gives nothing.
constexpr int64_t CLEARED = 2;

/// The story that follows the first quest, the prologue's end.
constexpr int PROLOGUE_END_STORY = 1000004;
constexpr int MAIN_QUEST = 0;
constexpr int PERSONS_QUEST = 2;
/// The waves a quest record names.
constexpr int WAVE_SLOTS = 5;

/// The fields that every quest record of the list carries, with none of its stories.
Value QuestRecord(int64_t id, int category, const char* name, int stamina) {
    Value record = Value::Map();
    record.Set("id", id);
    record.Set("category", category);
    record.Set("name", name);
    record.Set("stamina", stamina);
    record.Set("typeIconId", -1);
    record.Set("section", -1);
    record.Set("advOnly", 0);
    record.Set("exId2", -1);
    for (const char* story : {"advId1", "advId2", "advId3"}) {
        record.Set(story, -1);
    }
    return record;
}

/// The opening tutorial's lessons: two waves, with nothing to drop. The second's post stands at level 1, weaker than
/// the boss that the chapter's last quest meets.
constexpr const char* TUTORIAL_BATTLE = R"({
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]},
    {"m_Enemies": [{"m_EnemyID": 103, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]}]},
  "dropItem": [{"Items": [{"Datas": []}, {"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// The friend or guest who lends the support character, with that character, as the friends' list has them.
std::optional<std::pair<Value, Value>> LenderOf(int64_t supportId) {
    const Value listed = Parsed(QuestWorld::FRIENDS);
    for (const char* list : {"friends", "guests"}) {
        const Value* lenders = listed.Find(list);
        for (const Value& lender : lenders ? lenders->Items() : std::vector<Value>()) {
            for (const Value& support : lender["supportCharacters"].Items()) {
                if (IntOf(support, "managedCharacterId") == supportId) {
                    return std::pair{lender, support};
                }
            }
        }
    }
    return std::nullopt;
}

LevelCurve CardCurve() {
    const CharacterExpDB& table = DatabaseManager::Current().CharaExpDB();
    return LevelCurve([&table](int lv) { return CharacterExpDB_Ext::GetNextExp(table, lv); });
}

LevelCurve RankCurve() {
    const MasterRankDB& table = DatabaseManager::Current().GetMasterRankDB();
    return LevelCurve([&table](int rank) { return MasterRankDB_Ext::GetNextExp(table, rank); });
}

int64_t TotalAtLevel(const LevelCurve& curve, int level) {
    int64_t total = 0;
    for (int passed = 1; passed < level; ++passed) {
        total += curve.NextExp(passed);
    }
    return total;
}

/// Adds to the experience gained within a level, and moves the level as far as the total reaches; what passes the
/// cap is lost.
void Gain(const LevelCurve& curve, int& level, int64_t& exp, int64_t amount, int maxLevel) {
    const LevelCurve::Reached reached = curve.Reach(TotalAtLevel(curve, level) + exp + amount, maxLevel);
    level = reached.lv;
    exp = reached.exp - TotalAtLevel(curve, level);
}

} // namespace

int64_t ServedPlayer::PlayerExpAtLevel(int level) {
    return TotalAtLevel(RankCurve(), level);
}

void ServedPlayer::GainPlayerExp(int64_t amount) {
    Gain(RankCurve(), level, exp, amount, INT32_MAX);
}

void ServedPlayer::GainCardExp(Card& card, int64_t amount) {
    // A card keeps its total; what passes its cap is lost.
    const LevelCurve::Reached reached = CardCurve().Reach(card.exp + amount, card.levelLimit);
    card.level = reached.lv;
    card.exp = reached.exp;
}

void ServedPlayer::GainFriendship(int characterId, int64_t amount) {
    if (const auto* row =
            CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), characterId)) {
        friendship[ToInt(row->m_NamedType)] += amount;
    }
}

void ServedPlayer::AddUnfinishedQuest(Value& reply) const {
    const auto saved = std::ranges::find_if(orders, [](const auto& order) { return !order.second.questData.empty(); });
    if (saved == orders.end()) {
        return;
    }
    const Order& order = saved->second;
    reply.Set("orderReceiveId", order.id);
    reply.Set("questData", order.questData);
    reply.Set("occurEnemy", order.enemies);
    reply.Set("dropItem", order.drops);
    // The support goes on fighting beside the party.
    if (const auto lender = LenderOf(order.supportId)) {
        reply.Set("supportFriend", lender->first);
        reply.Set("supportCharacter", lender->second);
    }
}

void ServedPlayer::ServeBattles() {
    Serve(QuestWorld::ORDER, [this](const Value& sent) {
        const int64_t questId = IntOf(sent, "questId");
        const bool isTutorial = questId == TUTORIAL_QUEST && !clearRanks.contains(TUTORIAL_QUEST);
        const bool isTooStrong = strongOrders > 0;
        Value reply = isTutorial                             ? Parsed(TUTORIAL_BATTLE)
                      : isTooStrong || orderedBattle.empty() ? DrawTheBattle(questId, isTooStrong)
                                                             : Parsed(orderedBattle.c_str());
        if (!isTutorial) {
            strongOrders = std::max(0, strongOrders - 1);
        }
        Order order{.id = NewId(),
                    .questId = IntOf(sent, "questId"),
                    .partyId = IntOf(sent, "managedBattlePartyId"),
                    .supportId = sent.Find("supportCharacterId") ? IntOf(sent, "supportCharacterId") : -1,
                    .npcId = sent.Find("questNpcId") ? IntOf(sent, "questNpcId") : -1,
                    .questData = {},
                    .enemies = reply["occurEnemy"],
                    .drops = reply["dropItem"]};
        reply.Set("orderReceiveId", order.id);
        stamina = std::max<int64_t>(0, stamina - IntOf(sent, "questStamina"));
        orders[order.id] = std::move(order);
        return reply;
    });
    const auto keep = [this](const Value& sent) {
        const auto order = orders.find(IntOf(sent, "orderReceiveId"));
        if (order != orders.end() && sent.Find("questData") && sent["questData"].IsString()) {
            order->second.questData = sent["questData"].AsString();
        }
    };
    Serve("player/quest_log/save", [keep](const Value& sent) {
        keep(sent);
        return Value::Map();
    });
    Serve("player/quest_log/load", [this](const Value&) {
        Value reply = Value::Map();
        AddUnfinishedQuest(reply);
        return reply;
    });
    Serve("player/quest_log/retry", [this, keep](const Value& sent) {
        Value reply = Value::Map();
        if (gems < continueCost) {
            reply.Set("resultCode", ToInt(WWWTypes::ResultCode::GEM_IS_SHORT));
            return reply;
        }
        gems -= continueCost;
        ++continues;
        keep(sent);
        reply.Set("orderReceiveId", IntOf(sent, "orderReceiveId"));
        return reply;
    });
    // The saved battle given up at the home: its order ends, lost.
    Serve("player/quest_log/reset", [this](const Value&) {
        std::erase_if(orders, [](const auto& order) { return !order.second.questData.empty(); });
        return Value::Map();
    });
    Serve(QuestWorld::COMPLETE, [this](const Value& sent) {
        const auto order = orders.find(IntOf(sent, "orderReceiveId"));
        const bool isWon = IntOf(sent, "state") == CLEARED;
        if (order != orders.end() && isWon) {
            // Only the tutorial's quest moves the tutorial on, whatever step another clear announces.
            if (order->second.questId == TUTORIAL_QUEST) {
                ReachStep(sent);
            }
            gold += questGold;
            GainPlayerExp(questExp);
            ++questsWon;
            int64_t& rank = clearRanks[order->second.questId];
            rank = std::max(rank, std::max<int64_t>(1, IntOf(sent, "clearRank")));
            const auto party = std::ranges::find(parties, order->second.partyId, &Party::id);
            for (const int64_t member : party == parties.end() ? std::vector<int64_t>() : party->members) {
                if (const auto card = std::ranges::find(cards, member, &Card::id); card != cards.end()) {
                    GainCardExp(*card, questCardExp);
                    GainFriendship(card->characterId, questFriendship);
                }
            }
            AdvanceMissions(Mission::Goal::Quests);
            shop.ClearQuest(int(order->second.questId));
        } else if (order != orders.end()) {
            ++questsLost;
        }
        if (order != orders.end()) {
            orders.erase(order);
        }
        Value reply = Value::Map();
        reply.Set("itemSummary", ItemSummary());
        reply.Set("managedCharacters", Cards(cards));
        reply.Set("managedNamedTypes", NamedTypes());
        reply.Set("offerTitleTypes", shop.Titles());
        reply.Set("offers", shop.Offers());
        return reply;
    });
}

Value ServedPlayer::ChapterQuest(const FirstChapter::Quest& quest) const {
    Value record = QuestRecord(quest.id, MAIN_QUEST, quest.name, quest.stamina);
    record.Set("bgId", 1);
    record.Set("bgmCue", "bgm_battle_1");
    // What its result shows as won: what a completion gives.
    record.Set("rewardMoney", questGold);
    record.Set("rewardUserExp", questExp);
    record.Set("rewardCharacterExp", questCardExp);
    record.Set("rewardFriendshipExp", questFriendship);
    for (int wave = 0; wave < WAVE_SLOTS; ++wave) {
        record.Set(fmt::format("waveId{}", wave + 1), wave < quest.waves ? quest.WaveId(wave) : -1);
    }
    if (quest.id == TUTORIAL_QUEST) {
        record.Set("advId2", PROLOGUE_END_STORY);
    }
    Value entry = Value::Map();
    entry.Set("quest", std::move(record));
    const auto cleared = clearRanks.find(quest.id);
    entry.Set("clearRank", cleared == clearRanks.end() ? 0 : cleared->second);
    return entry;
}

Value ServedPlayer::PersonsQuests() const {
    const CharacterQuestListDB& table = DatabaseManager::Current().CharaQuestListDB();
    Value out = Value::List();
    for (const FirstChapter::PersonsQuest& quest : FirstChapter::PERSONS_QUESTS) {
        const CharacterQuestListDB_Param* row = CharacterQuestListDB_Ext::GetParamByQuestID(table, quest.id);
        const auto card =
            row ? std::ranges::find(cards, row->m_EvolutionAfterCharaID, &Card::characterId) : cards.end();
        if (card == cards.end()) {
            continue;
        }
        // A weapon's evolution opens none of these.
        using enum eCharaQuestOpenCondition;
        const bool isOpen = row->m_OpenCondition == CharacterEvolve ||
                            (row->m_OpenCondition == CharacterLvUp && card->level >= row->m_OpenConditionValue);
        if (!isOpen) {
            continue;
        }
        Value entry = Value::Map();
        entry.Set("quest", QuestRecord(quest.id, PERSONS_QUEST, quest.name, 5));
        entry.Set("characterId", row->m_EvolutionAfterCharaID);
        if (const auto cleared = clearRanks.find(quest.id); cleared != clearRanks.end()) {
            entry.Set("clearRank", cleared->second);
        }
        out.Add(std::move(entry));
    }
    return out;
}

Value ServedPlayer::QuestList() const {
    Value chapter = Value::List();
    for (const FirstChapter::Quest& quest : FirstChapter::QUESTS) {
        chapter.Add(ChapterQuest(quest));
        if (!clearRanks.contains(quest.id)) {
            break;
        }
    }
    Value reply = Value::Map();
    reply.Set("serverTime", FirstChapter::SERVER_TIME);
    reply.Set("quests", std::move(chapter));
    for (const char* none : {"questPart2s", "eventQuests", "playerOfferQuests", "readGroups", "eventQuestPeriods",
                             "questStaminaReductions", "lastPlayedChapterQuestIds", "playedOpenChapterIds"}) {
        reply.Set(none, Value::List());
    }
    reply.Set("characterQuests", PersonsQuests());
    return reply;
}

Value ServedPlayer::DrawTheBattle(int64_t questId, bool isTooStrong) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto quest = std::ranges::find(FirstChapter::QUESTS, questId, &FirstChapter::Quest::id);
    std::vector<int> waveIds;
    for (int wave = 0; quest != std::end(FirstChapter::QUESTS) && wave < quest->waves; ++wave) {
        waveIds.push_back(quest->WaveId(wave));
    }
    // The server draws with a source of its own, and leaves the game's where it stood.
    const Random::State games = Random::Save();
    Random::Restore(m_BattleRandom);
    CommonLogic::BattleOccurEnemy enemies =
        CommonLogic::LogicBattle::CreateOccurEnemy(waveIds, BattleUtility::Convert(db.GetQuestWaveListDB()),
                                                   BattleUtility::Convert(db.GetQuestWaveRandomListDB()));
    std::vector<CommonLogic::BattleDropItems> drops =
        CommonLogic::LogicBattle::CreateDropItemsList(enemies, BattleUtility::Convert(db.GetQuestWaveDropsDB()));
    m_BattleRandom = Random::Save();
    Random::Restore(games);
    if (isTooStrong && !enemies.m_Waves.empty()) {
        enemies.m_Waves.front().m_Enemies = {{}, {FirstChapter::BOSS, STRONG_LEVEL, -1, 1, 0}, {}};
        drops.front().Items = {{}, {}, {}};
    }

    // As the wire carries them.
    WWWTypes::BattleOccurEnemy occurEnemy;
    occurEnemy.m_Waves = std::vector<Ref<WWWTypes::OneWave>>();
    for (const CommonLogic::BattleOccurEnemy::OneWave& wave : enemies.m_Waves) {
        const auto sent = MakeRef<WWWTypes::OneWave>();
        sent->m_Enemies = std::vector<Ref<WWWTypes::OneEnemy>>();
        for (const CommonLogic::BattleOccurEnemy::OneEnemy& enemy : wave.m_Enemies) {
            sent->m_Enemies.push_back(MakeRef<WWWTypes::OneEnemy>(WWWTypes::OneEnemy{
                .m_EnemyID = enemy.m_EnemyID,
                .m_EnemyLv = enemy.m_EnemyLv,
                .m_DropID = enemy.m_DropID,
                .m_Scale = enemy.m_Scale,
                .point = enemy.m_Point,
            }));
        }
        occurEnemy.m_Waves.push_back(sent);
    }
    std::vector<Ref<WWWTypes::BattleDropItems>> dropItem;
    for (const CommonLogic::BattleDropItems& wave : drops) {
        const auto sent = dropItem.emplace_back(MakeRef<WWWTypes::BattleDropItems>());
        sent->Items = std::vector<Ref<WWWTypes::BattleDropItem>>();
        for (const CommonLogic::BattleDropItem& item : wave.Items) {
            const auto datas = MakeRef<WWWTypes::BattleDropItem>();
            datas->Datas = std::vector<Ref<WWWTypes::DropData>>();
            for (const CommonLogic::BattleDropItem::DropData& data : item.Datas) {
                datas->Datas.push_back(MakeRef<WWWTypes::DropData>(
                    WWWTypes::DropData{.ID = data.ID, .Num = data.Num, .ExtNum = data.ExtNum}));
            }
            sent->Items.push_back(datas);
        }
    }
    Value reply = Value::Map();
    reply.Set("occurEnemy", ToValue(occurEnemy));
    reply.Set("dropItem", ToValue(dropItem));
    return reply;
}
