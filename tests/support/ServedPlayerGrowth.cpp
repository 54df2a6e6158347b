// The growth of cards as the server does it: by the master tables, the materials and gold taken and the card's
// level, experience, limit breaks and form changed; a want of either refused without a change.
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "net/ResultCode.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "support/ServedPlayer.h"

#include <gtest/gtest.h>

namespace {

/// Gold put by for growing cards and making a weapon.
constexpr int64_t SAVINGS = 60'000;
/// The card ready to evolve: こはる at her last limit break and its last level.
constexpr int READY_CARD = 10000;
constexpr int READY_LIMIT_BREAK = 4;
/// Her evolution's materials, the limit break's wicks, experience for a card of the wind and a quill's whetstones.
constexpr std::pair<int, int64_t> MATERIALS[] = {{2000, 10}, {2105, 5},  {3000, 30}, {1031, 8},
                                                 {1030, 5},  {4000, 10}, {4001, 3}};
/// すず's quest, which her level 20 opens, as the quest list names it.
constexpr const char* SUZU_QUEST = R"({"quest": {"id": 3000040, "category": 2, "name": "すずの追い風",
    "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "characterId": 10100})";

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

/// The experience total at the start of a level.
int64_t ExpAtLevel(int level) {
    // A level starts where the one before it ends: level 20 gives the table's total for levels 1
    // to 19. Level 1 or lower gives 0 without a lookup.
    return level <= 1 ? 0 : CharacterExpDB_Ext::GetTotalMaxExp(Db().CharaExpDB(), 1, level - 1);
}

const CharacterLimitBreakListDB_Param& LimitBreakRecipe(int characterId) {
    return CharacterLimitBreakListDB_Ext::GetParam(
        Db().CharaLimitBreakListDB(),
        CharacterListDB_Ext::GetParam(Db().CharaListDB(), characterId).m_LimitBreakRecipeID);
}

/// A comma-joined text or a list of numbers.
std::vector<int> Numbers(const Value& sent, std::string_view key) {
    // A missing key, or a value that is neither text nor a list, gives no numbers. Empty parts of
    // a text are passed over, so "2000,,2105" gives 2000 and 2105; a part that does not start with
    // a number throws from std::stoi.
    std::vector<int> numbers;
    const Value* found = sent.Find(key);
    if (found && found->IsString()) {
        for (const std::string& each : Strings::Split(found->AsString(), ',')) {
            if (!each.empty()) {
                numbers.push_back(std::stoi(each));
            }
        }
    } else if (found && found->IsList()) {
        for (const Value& each : found->Items()) {
            numbers.push_back(int(each.AsInt()));
        }
    }
    return numbers;
}

// The result code is what marks a refusal: grow looks for it and sends such a reply on without the
// card, the items or the gold.
Value Refused(WWWTypes::ResultCode code) {
    Value reply = Value::Map();
    reply.Set("resultCode", ToInt(code));
    return reply;
}

} // namespace

// Gives a card's entry three skills at level 1, each with the cap that the card's limit breaks
// allow. The first skill has the unique skill's cap, worked out with the rarity too; the second
// and third share one cap. A character that the master list lacks leaves the entry as it was.
void ServedPlayer::SetSkills(const Card& card, Value& entry) {
    const CharacterListDB_Param* row = CharacterListDB_Ext::GetParamNullable(Db().CharaListDB(), card.characterId);
    if (!row) {
        return;
    }
    const int classCap = EditUtility::GetSkillMaxLv(card.characterId, card.levelBreak);
    const int uniqueCap = EditUtility::GetUniqueSkillMaxLv(card.characterId, card.levelBreak, row->m_Rare, 0);
    for (const auto& [skill, cap] : {std::pair{1, uniqueCap}, {2, classCap}, {3, classCap}}) {
        entry.Set(fmt::format("skillLevel{}", skill), 1);
        entry.Set(fmt::format("skillLevelLimit{}", skill), cap);
    }
}

// Brings the cards into line with the master tables once. The flag is set by the first call, so a
// later one cannot undo growth that the handlers have made since. The card that ServeGrowth adds
// must be in `cards` by that first call, or it is never raised to its last level.
void ServedPlayer::SettleGrowth() {
    if (std::exchange(m_IsGrowthSettled, true)) {
        return;
    }
    for (Card& card : cards) {
        // The limit comes first because the card ready to evolve takes its level from it.
        // Experience is only raised, at least to the start of the level: a card at level 20 with 0
        // gets the total of levels 1 to 19, and one already further on keeps its own.
        card.levelLimit = EditUtility::CalcMaxLvFromLimitBreak(card.characterId, card.levelBreak);
        card.level = card.id == m_ReadyToEvolve ? card.levelLimit : card.level;
        card.exp = std::max(card.exp, ExpAtLevel(card.level));
    }
}

void ServedPlayer::ServeGrowth() {
    gold += SAVINGS;
    for (const auto& [item, amount] : MATERIALS) {
        items[item] += amount;
    }
    // The id is kept so that SettleGrowth can tell this card from the others. The card goes in at
    // level 1 with its four limit breaks made, and reaches its limit only when the growth is
    // settled.
    m_ReadyToEvolve = NewId();
    cards.push_back({m_ReadyToEvolve, READY_CARD, 1, 1, READY_LIMIT_BREAK});
    // The quest joins a list that `quests` must already hold; without a `characterQuests` key
    // nothing is added.
    if (Value* listed = quests.Find("characterQuests")) {
        listed->Add(*Json::Parse(SUZU_QUEST));
    }

    // What the answers share: the card named, a check of the price, and the card and belongings after.
    const auto grow = [this](std::function<Value(Card&, const Value&)> change) {
        // The handler outlives this call, so it owns the change. The change works on the player's
        // card by reference and therefore must not add or remove cards itself.
        return [this, change = std::move(change)](const Value& sent) {
            const int64_t id = sent.Find("managedCharacterId") ? sent["managedCharacterId"].AsInt() : 0;
            const auto card = std::ranges::find(cards, id, &Card::id);
            if (card == cards.end()) {
                ADD_FAILURE() << "The game named card " << id << ", which it does not own";
                return Refused(WWWTypes::ResultCode::UNKNOWN_ERROR);
            }
            Value reply = change(*card, sent);
            if (!reply.Find("resultCode")) {
                reply.Set("managedCharacter", Cards({*card}).Items().front());
                reply.Set("itemSummary", ItemSummary());
                reply.Set("gold", gold);
            }
            return reply;
        };
    };
    // Takes the materials and the gold when all are there; gives the refusal otherwise.
    const auto pay = [this](const EditDefine::ItemCounts& materials, int64_t price) -> std::optional<Value> {
        // All materials and the gold are checked before anything is taken, so a refusal costs
        // nothing. With 10 of item 2000 and 5 of item 2105, a price of 8 and 6 fails at the second
        // item and the 10 stay whole.
        for (const auto& [item, amount] : materials) {
            if (amount < 0 || items[item] < amount) {
                return Refused(WWWTypes::ResultCode::ITEM_IS_SHORT);
            }
        }
        if (gold < price) {
            return Refused(WWWTypes::ResultCode::GOLD_IS_SHORT);
        }
        for (const auto& [item, amount] : materials) {
            items[item] -= amount;
        }
        gold -= price;
        return std::nullopt;
    };

    Serve("player/character/upgrade", grow([this, pay](Card& card, const Value& sent) {
              const std::vector<int> ids = Numbers(sent, "itemId");
              const std::vector<int> amounts = Numbers(sent, "amount");
              EditDefine::ItemCounts materials;
              for (size_t i = 0; i < ids.size() && i < amounts.size(); ++i) {
                  materials.emplace_back(ids[i], amounts[i]);
              }
              const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(Db().CharaListDB(), card.characterId);
              int64_t exp = 0;
              int price = 0;
              EditUtility::SimulateUpgradeCost(row.m_Element,
                                               CharacterExpDB_Ext::GetUpgradeAmount(Db().CharaExpDB(), card.level),
                                               materials, exp, price);
              // This stands before pay, so that a card at its limit loses neither materials nor
              // gold.
              if (card.level >= card.levelLimit) {
                  return Refused(WWWTypes::ResultCode::CHARACTER_UPGRADE_LIMIT);
              }
              if (auto refused = pay(materials, price)) {
                  return *refused;
              }
              int64_t gained = 0;
              EditUtility::SimulateCharaLv(card.characterId, card.levelLimit, card.exp, exp, card.level, card.exp,
                                           gained);
              ++upgrades;
              AdvanceMissions(Mission::Goal::Upgrades);
              Value reply = Value::Map();
              reply.Set("successType", upgradeSuccess);
              return reply;
          }));

    Serve("player/character/limitBreak", grow([this, pay](Card& card, const Value& sent) {
              const CharacterLimitBreakListDB_Param& recipe = LimitBreakRecipe(card.characterId);
              // Each id sent is one step, paid with that kind's amount.
              const std::vector<int> steps = Numbers(sent, "itemIds");
              EditDefine::ItemCounts materials;
              for (const int item : steps) {
                  const int amount = item == recipe.m_ItemID           ? recipe.m_ItemNum
                                     : item == recipe.m_AllClassItemID ? recipe.m_AllClassItemNum
                                                                       : recipe.m_TitleItemNum;
                  // pay refuses negative amounts and shortfalls but lets 0 through, so a step
                  // without a positive amount has to be stopped here or it would cost no material.
                  if (amount < 1) {
                      return Refused(WWWTypes::ResultCode::ITEM_IS_SHORT);
                  }
                  // Steps with the same item are added up because pay holds each entry against the
                  // whole stock: with 5 wicks, two steps of 3 must be tested as 6 and refused, not
                  // passed as 3 and 3.
                  const auto same = std::ranges::find(materials, item, &std::pair<int, int>::first);
                  if (same == materials.end()) {
                      materials.emplace_back(item, amount);
                  } else {
                      same->second += amount;
                  }
              }
              // The number of entries in m_CharaMaxLvUps is the most limit breaks that a card can
              // have. With four entries, a card at 3 may take one step more, while two would make
              // 5 and are refused as a whole.
              if (steps.empty() || card.levelBreak + Count(steps) > Count(recipe.m_CharaMaxLvUps)) {
                  return Refused(WWWTypes::ResultCode::LIMIT_BREAK_LIMIT);
              }
              if (auto refused = pay(materials, int64_t(recipe.m_Amount) * Count(steps))) {
                  return *refused;
              }
              // Only the limit rises, worked out from the new count; level and experience stay. A
              // request adds one to `limitBreaks` however many steps it holds.
              card.levelBreak += Count(steps);
              card.levelLimit = EditUtility::CalcMaxLvFromLimitBreak(card.characterId, card.levelBreak);
              ++limitBreaks;
              AdvanceMissions(Mission::Goal::LimitBreaks);
              return Value::Map();
          }));

    Serve("player/character/evolution", grow([this, pay](Card& card, const Value& sent) {
              const int recipeId = sent.Find("recipeId") ? int(sent["recipeId"].AsInt()) : 0;
              const CharacterEvolutionListDB_Param* recipe = nullptr;
              for (const auto* each : {CharacterEvolutionListDB_Ext::GetNormalMaterialParamBySrcCharaID(
                                           Db().CharaEvolutionListDB(), card.characterId),
                                       CharacterEvolutionListDB_Ext::GetSpecifyMaterialParamBySrcCharaID(
                                           Db().CharaEvolutionListDB(), card.characterId)}) {
                  // Either lookup may give null. The recipe whose id was sent is taken, and when
                  // neither matches, `recipe` stays null and the request is refused below.
                  recipe = each && each->m_RecipeID == recipeId ? each : recipe;
              }
              if (!recipe || card.level < card.levelLimit ||
                  card.levelBreak < Count(LimitBreakRecipe(card.characterId).m_CharaMaxLvUps)) {
                  return Refused(WWWTypes::ResultCode::UNKNOWN_ERROR);
              }
              EditDefine::ItemCounts materials;
              for (size_t i = 0; i < recipe->m_ItemIDs.size() && i < recipe->m_ItemNums.size(); ++i) {
                  // An id of -1 is an unused place in the recipe; passed on, pay would look for it
                  // among the items.
                  if (recipe->m_ItemIDs[i] != -1) {
                      materials.emplace_back(recipe->m_ItemIDs[i], recipe->m_ItemNums[i]);
                  }
              }
              if (auto refused = pay(materials, recipe->m_Amount)) {
                  return *refused;
              }
              // The new form starts again at its first level and limit break.
              const CharacterListDB_Param& after =
                  CharacterListDB_Ext::GetParam(Db().CharaListDB(), recipe->m_DestCharaID);
              // The card keeps its own id and changes its character. The order counts: the new
              // limit is worked out from the new character id, and the experience from the new
              // level.
              card.characterId = recipe->m_DestCharaID;
              card.level = after.m_InitLv;
              card.levelBreak = 0;
              card.levelLimit = EditUtility::CalcMaxLvFromLimitBreak(card.characterId, 0);
              card.exp = ExpAtLevel(card.level);
              ++evolutions;
              AdvanceMissions(Mission::Goal::Evolutions);
              return Value::Map();
          }));
}
