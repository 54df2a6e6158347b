#include "support/ServedPlayer.h"

#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "growth/LevelCurve.h"
#include "support/QuestWorld.h"
#include "support/ServedValues.h"

#include <gtest/gtest.h>

// The battles of the quests as the server keeps them: an order draws its enemies, its saves keep the battle for a
// later login, a continue takes its gems, and a completion gives what the quest lists.

namespace {

using namespace ServedValues;

/// The state of an order that a completion reports as won; a lost or abandoned one gives nothing.
constexpr int64_t CLEARED = 2;

/// Two waves, the first of two enemies with a drop, the second of one.
constexpr const char* ORDERED_BATTLE = R"({
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 1, "m_DropID": 1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]},
    {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]}]},
  "dropItem": [{"Items": [{"Datas": [{"ID": 1040, "Num": 1, "ExtNum": 0}]}, {"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// The same quest with the first wave's one enemy far too strong for any party.
constexpr const char* ORDERED_TOO_STRONG = R"({
  "occurEnemy": {"m_Waves": [{"m_Enemies": [{"m_EnemyID": 103, "m_EnemyLv": 60, "m_DropID": -1, "m_Scale": 1}]},
                             {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}]},
  "dropItem": [{"Items": [{"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// The opening tutorial's lessons: two waves, with nothing to drop.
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
        const bool isTutorial = IntOf(sent, "questId") == TUTORIAL_QUEST;
        Value reply = Parsed(isTutorial              ? TUTORIAL_BATTLE
                             : strongOrders > 0      ? ORDERED_TOO_STRONG
                             : orderedBattle.empty() ? ORDERED_BATTLE
                                                     : orderedBattle.c_str());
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
        Value none = Value::List();
        const bool isWon = IntOf(sent, "state") == CLEARED;
        if (order != orders.end() && isWon) {
            // Only the tutorial's quest moves the tutorial on, whatever step another clear announces.
            if (order->second.questId == TUTORIAL_QUEST) {
                ReachStep(sent);
            }
            gold += questGold;
            GainPlayerExp(questExp);
            ++questsWon;
            for (const char* list : {"quests", "questPart2s"}) {
                Value* listed = quests.Find(list);
                for (Value& quest : listed ? listed->Items() : none.Items()) {
                    if (IntOf(quest["quest"], "id") == order->second.questId) {
                        quest.Set("clearRank", std::max<int64_t>(IntOf(quest, "clearRank"),
                                                                 std::max<int64_t>(1, IntOf(sent, "clearRank"))));
                    }
                }
            }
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
