/*
 * Builds a quest's enemies and their drops from plain table rows and random draws.
 * CreateOccurEnemy turns wave IDs into waves of fixed or drawn enemies; CreateDropItemsList takes
 * that result, rolls the drop rows of each enemy and adds the event bonuses of the characters
 * taking part. The enemies must come first, because their drop IDs decide which rows are rolled.
 * Rows are joined by ID, with -1 for none, and both steps use Random, so a second call can give a
 * different battle.
 */
#include "battle/logic/LogicBattle.h"

namespace CommonLogic {
namespace {

using OneEnemy = BattleOccurEnemy::OneEnemy;

constexpr float PERCENT = 100;

// Lets parallel arrays of uneven length be read by one index: where an array has no such entry,
// the fallback stands in.
template <class T>
T EntryOr(const std::vector<T>& entries, int index, T fallback) {
    return HasIndex(entries, index) ? entries[index] : fallback;
}

template <class Record>
const Record* FindByID(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::m_ID);
    return found == records.end() ? nullptr : &*found;
}

/// A slot of a wave, or a candidate of a draw.
template <class Record>
OneEnemy EnemyAt(const Record& record, int index) {
    // Enemies made here carry no event points, hence the last 0. The constructor also turns a
    // scale of 0 or less into 1.
    return {EntryOr(record.m_QuestEnemyIDs, index, -1), EntryOr(record.m_QuestEnemyLvs, index, -1),
            EntryOr(record.m_DropIDs, index, -1), EntryOr(record.m_DispScales, index, 1.0f), 0};
}

/// The first candidate when the draw hits none.
int DrawCandidate(const QuestWaveRandomListData& draw) {
    const int candidateNum = std::min(draw.m_Num, Count(draw.m_Prob));
    float sum = 0;
    for (int i = 0; i < candidateNum; ++i) {
        sum += draw.m_Prob[i];
    }
    const float roll = Random::Range(0.0f, 1.0f);
    float passed = 0;
    for (int i = 0; i < candidateNum; ++i) {
        // The weights need not add up to 100: 1 and 3 become shares of 0.25 and 0.75, so a roll of
        // 0.6 passes the first and returns 1. With weights that are all 0, dividing by PERCENT
        // avoids 0/0.
        const float share = draw.m_Prob[i] / (sum == 0 ? PERCENT : sum);
        if (passed <= roll && roll <= passed + share) {
            return i;
        }
        passed += share;
    }
    return 0;
}

BattleOccurEnemy::OneWave CreateWave(const QuestWaveListData& record,
                                     const std::vector<QuestWaveRandomListData>& randomList) {
    BattleOccurEnemy::OneWave wave;
    for (int slot = 0; slot < LogicBattle::DROP_TARGET_NUM; ++slot) {
        // A random ID takes precedence over a fixed enemy in the same slot.
        const int randomID = EntryOr(record.m_QuestRandomIDs, slot, -1);
        if (randomID == -1) {
            // An empty slot still adds a default enemy, so that the slots after it keep their
            // positions; its drop ID of -1 later draws nothing.
            const bool isEmpty = EntryOr(record.m_QuestEnemyIDs, slot, -1) == -1;
            wave.m_Enemies.push_back(isEmpty ? OneEnemy() : EnemyAt(record, slot));
        } else if (const QuestWaveRandomListData* draw = FindByID(randomList, randomID)) {
            wave.m_Enemies.push_back(EnemyAt(*draw, DrawCandidate(*draw)));
        }
    }
    return wave;
}

BattleDropItem DrawDrops(int dropID, const std::vector<QuestWaveDropItemData>& dropList,
                         const std::vector<const EventQuestDropExtData*>& bonuses) {
    BattleDropItem drops;
    for (const QuestWaveDropItemData& drop : dropList) {
        // Each row of this drop ID rolls on its own, so one enemy can drop several items. A row at
        // 25 drops on a roll of 25 or less, and a row at 100 cannot miss.
        if (drop.m_DropID != dropID || drop.m_DropItemID == -1 ||
            drop.m_DropProbability < Random::Range(0.0f, PERCENT)) {
            continue;
        }
        int extra = 0;
        for (const EventQuestDropExtData* bonus : bonuses) {
            // Bonuses add up over the characters: +1 from one and +2 from another give 3 extra.
            extra += bonus->GetPlusNum(drop.m_DropItemID);
        }
        drops.Datas.push_back({drop.m_DropItemID, std::max(drop.m_DropItemNum, 1), extra});
    }
    return drops;
}

} // namespace

int EventQuestDropExtData::GetPlusNum(int searchItemID) const {
    return searchItemID == -1 ? 0 : EntryOr(m_Pluses, IndexOf(m_ItemIDs, searchItemID), 0);
}

BattleOccurEnemy LogicBattle::CreateOccurEnemy(const std::vector<int>& waveIDs,
                                               const std::vector<QuestWaveListData>& waveList,
                                               const std::vector<QuestWaveRandomListData>& randomList) {
    BattleOccurEnemy enemies;
    for (const int waveID : waveIDs) {
        const QuestWaveListData* record = FindByID(waveList, waveID);
        if (!record) {
            break;
        }
        enemies.m_Waves.push_back(CreateWave(*record, randomList));
    }
    return enemies;
}

std::vector<BattleDropItems> LogicBattle::CreateDropItemsList(const BattleOccurEnemy& occurEnemy,
                                                              const std::vector<QuestWaveDropItemData>& dropList,
                                                              const std::vector<EventQuestDropExtData>& extList,
                                                              int eventType, const std::vector<int>& selfCharaIDs,
                                                              int friendCharaID) {
    std::vector<const EventQuestDropExtData*> bonuses;
    for (const int charaID : selfCharaIDs) {
        bonuses.push_back(FindEventQuestDropExtData(extList, eventType, charaID));
    }
    bonuses.push_back(FindEventQuestDropExtData(extList, eventType, friendCharaID));
    // DrawDrops dereferences every entry, so characters without a bonus in this event must be
    // taken out first.
    std::erase(bonuses, nullptr);

    std::vector<BattleDropItems> waves;
    for (const auto& wave : occurEnemy.m_Waves) {
        std::vector<BattleDropItem>& slots = waves.emplace_back().Items;
        for (const OneEnemy& enemy : wave.m_Enemies) {
            slots.push_back(enemy.m_DropID == -1 ? BattleDropItem() : DrawDrops(enemy.m_DropID, dropList, bonuses));
        }
    }
    return waves;
}

// The first matching row wins. The pointer leads into `extList` and lasts no longer than that
// vector.
const EventQuestDropExtData* LogicBattle::FindEventQuestDropExtData(const std::vector<EventQuestDropExtData>& extList,
                                                                    int eventType, int charaID) {
    const int index = FindIndex(extList, [&](const EventQuestDropExtData& bonus) {
        return bonus.m_EventType == eventType && bonus.m_CharaID == charaID;
    });
    return index < 0 ? nullptr : &extList[index];
}

} // namespace CommonLogic
