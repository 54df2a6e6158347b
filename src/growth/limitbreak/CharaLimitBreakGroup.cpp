/*
 * Drives a page where recipe items and gold are spent to raise a character's limit break count.
 * Setup stores the character, hooks the material panel and works out what each item kind costs per
 * step. From then on the panel's events lead: ReceiveUseItem trims a chosen count, and
 * OnMaterialsChanged redraws levels, skill caps, gold and buttons through ApplyInternal. The
 * decide button passes one or two questions before RequestLimitBreakRoutine sends the request. The
 * character, the panel's selection and m_ItemRequiredNumList are shared by these steps, so Setup
 * must run before any of them.
 */
#include "growth/limitbreak/CharaLimitBreakGroup.h"

#include "battle/SkillLearnData.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/CharaDetailUI.h"
#include "growth/EditUtility.h"
#include "growth/EnhanceManager.h"
#include "growth/GrowthPanelTexts.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"

FIELDS(CharaLimitBreakGroup, m_BeforeLevel, m_AfterLevel, m_UniqueSkillLevelText, m_UniqueSkillLevelTextAfter,
       m_SkillLevelText, m_SkillLevelTextAfter, m_MaterialPanel, m_HaveGoldText, m_CostGoldText, m_DecideButton);
// The panel is used without a null check throughout, whereas the decide button is tested before
// use.
REQUIRED(CharaLimitBreakGroup, m_MaterialPanel);
METHODS(CharaLimitBreakGroup, OnClickDecideButton, OnClickResetButton);

using namespace UIUtility;
using OptionalPart::Write;

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

int64_t PlayerGold() {
    return UserDataManager::Current().GetUserData()->Gold();
}

int Owned(int itemID) {
    return UserDataManager::Current().GetItemNum(itemID);
}

int LimitBreakMax() {
    return TruncToInt(
        VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::CharacterLimitBreakCountMax));
}

// The recipe hangs on the card's table row, so a character that changes its card may get other
// costs.
const CharacterLimitBreakListDB_Param& RecipeOf(const CharacterParam& chara) {
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(Db().CharaListDB(), chara.CharaID());
    return CharacterLimitBreakListDB_Ext::GetParam(Db().CharaLimitBreakListDB(), card.m_LimitBreakRecipeID);
}

// The recipe gives only the number of this item; which item it is depends on the title type behind
// the character's NamedType.
int WorkItemOf(const CharacterParam& chara) {
    const eTitleType work = NamedListDB_Ext::GetTitleType(Db().GetNamedListDB(), chara.NamedType());
    return TitleListDB_Ext::GetParam(Db().GetTitleListDB(), work).m_LimitBreakItemID;
}

// The pointer leads into the list itself, so it holds only while that list is unchanged. Null
// means that the item is not listed.
const std::pair<int, int>* Find(const EditDefine::ItemCounts& list, int itemID) {
    const auto found = std::ranges::find(list, itemID, &std::pair<int, int>::first);
    return found == list.end() ? nullptr : &*found;
}

// Missing skill data counts as a maximum level of 0.
int SkillMaxLv(const Ref<SkillLearnData>& skill) {
    return skill ? skill->SkillMaxLv() : 0;
}

} // namespace

void CharaLimitBreakGroup::Setup(Ref<UserCharacterData> userCharacterData) {
    m_UserCharacterData = std::move(userCharacterData);
    m_MaterialPanel->Setup(UpgradeMaterialPanel::eMode::LimitBreak, m_UserCharacterData->MngID());
    // Refresh can come back to Setup, so the old handler is removed first; otherwise one change
    // would redraw the page several times.
    m_MaterialPanel->OnMaterialsChanged.Remove(Bind(this, &CharaLimitBreakGroup::OnMaterialsChanged));
    m_MaterialPanel->OnMaterialsChanged.Add(Bind(this, &CharaLimitBreakGroup::OnMaterialsChanged));
    m_MaterialPanel->ReceiveUseItem = Bind(this, &CharaLimitBreakGroup::ReceiveUseItem);
    // This must be filled before Apply: an item missing from the list is taken to cost 1 per step,
    // which would give a wrong preview.
    m_ItemRequiredNumList = RequiredList(*m_UserCharacterData->Param());
    Apply();
}

// Kinds that the recipe does not use stay in the list, with an id of -1 or a count of 0. The list
// thus keeps three entries in a fixed order, which lets Refresh compare two of them directly.
EditDefine::ItemCounts CharaLimitBreakGroup::RequiredList(const CharacterParam& chara) {
    const CharacterLimitBreakListDB_Param& recipe = RecipeOf(chara);
    return {{recipe.m_ItemID, recipe.m_ItemNum},
            {WorkItemOf(chara), recipe.m_TitleItemNum},
            {recipe.m_AllClassItemID, recipe.m_AllClassItemNum}};
}

int CharaLimitBreakGroup::CurrentLimitBreak() const {
    return m_UserCharacterData->Param()->LimitBreak();
}

void CharaLimitBreakGroup::Apply() {
    ApplyInternal(&m_MaterialPanel->GetSelectItem());
}

// Redraws the whole page for the given selection without changing that selection. Null previews no
// step at all, whatever the panel still holds; Refresh and the reset button use this.
void CharaLimitBreakGroup::ApplyInternal(const ItemCounts* selection) {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    const CharacterLimitBreakListDB_Param& recipe = RecipeOf(chara);
    const int max = LimitBreakMax();
    const int current = CurrentLimitBreak();
    int add = selection ? CalcAddLimitBreakLevel(*selection, m_ItemRequiredNumList, -1) : 0;
    // Steps already made and steps chosen count together. With 3 made of at most 4, a selection
    // worth 2 is capped and add falls to 1. Reaching the maximum exactly counts as capped too,
    // which stops further increases but leaves the decision open.
    const bool capped = current + add >= max;
    if (capped) {
        // A record already past the game's most pays for no step rather than for a negative number of them.
        add = std::max(max - current, 0);
    }
    m_MaterialPanel->SetDecideButtonInteractable(add > 0);
    m_MaterialPanel->SetIsEnableIncrease(!capped);
    ApplyLevel(chara.Lv(), chara.MaxLv(), EditUtility::CalcMaxLvFromLimitBreak(chara.CharaID(), current + add), current,
               add);
    int skillUp = 0;
    // Entry i holds the raise for going from i to i + 1 limit breaks. With 1 made and 2 added,
    // entries 1 and 2 are summed. Steps beyond the end of the list raise nothing.
    for (int i = current; i < current + add; ++i) {
        if (HasIndex(recipe.m_SkillMaxLvUps, i)) {
            skillUp += recipe.m_SkillMaxLvUps[i];
        }
    }
    const int unique = SkillMaxLv(chara.UniqueSkillLearnData());
    // Only the first class skill is shown, and 0 stands in when there is none. It gets the same
    // raise as the unique skill.
    const int classSkill = chara.ClassSkillLearnDatas().empty() ? 0 : SkillMaxLv(chara.ClassSkillLearnDatas().front());
    ApplySkillLevel(unique, unique + skillUp, classSkill, classSkill + skillUp);
    // The cast comes before the multiplication so that the gold is worked out in 64 bits and
    // cannot overflow an int.
    ApplyInfo(PlayerGold(), static_cast<int64_t>(add) * recipe.m_Amount, add > 0);
}

void CharaLimitBreakGroup::Refresh(Ref<UserCharacterData> userCharacterData) {
    // An evolution brings another card and with it, maybe, another recipe: its items are listed afresh.
    if (RequiredList(*userCharacterData->Param()) != m_ItemRequiredNumList) {
        // Setup also replaces the required list and the panel's contents, so nothing below is
        // needed in this case.
        Setup(std::move(userCharacterData));
        return;
    }
    m_UserCharacterData = std::move(userCharacterData);
    // The old selection has just been spent or is out of date, so the preview goes back to no
    // steps before the panel is reset.
    ApplyInternal(nullptr);
    // The recipe's items stay listed whether any are left or not.
    m_MaterialPanel->ResetUseItem(false);
}

// Apply decides whether increasing is allowed, so the panel's own update has to come after it.
void CharaLimitBreakGroup::OnMaterialsChanged() {
    Apply();
    m_MaterialPanel->UpdateEnableIncrease();
}

// Cuts the requested count down to what is owned, to the panel's limit, and to the steps still
// open once the other chosen items are counted. At 5 per step, with a maximum of 4, 1 step made
// and 1 paid by others, room is 2. A request for 23 is worth 4 steps, so 2 steps or 10 items come
// off and 13 stay.
void CharaLimitBreakGroup::ReceiveUseItem(int itemID, int itemNum) {
    itemNum = std::min(itemNum, Owned(itemID));
    const int num = std::min(itemNum, UpgradeMaterialPanel::USE_MATERIAL_MAX);
    // This count stands when room is larger than own, so an incomplete set may stay selected while
    // the player is still adding.
    m_MaterialPanel->SetSelectedItemNum(itemID, num);
    const int max = LimitBreakMax();
    const int current = CurrentLimitBreak();
    const int others = CalcAddLimitBreakLevel(m_MaterialPanel->GetSelectItem(), m_ItemRequiredNumList, itemID);
    const int per = GetItemRequiredNum(itemID, m_ItemRequiredNumList);
    // An item that costs 0 per step buys nothing, and the test keeps the division from failing.
    const int own = per == 0 ? 0 : num / per;
    const int room = max - current - others;
    if (room < 1) {
        m_MaterialPanel->SetSelectedItemNum(itemID, 0);
    } else if (room == own) {
        // The selection fills the room exactly, so items that do not complete another set are
        // dropped: 13 at 5 per step become 10.
        m_MaterialPanel->SetSelectedItemNum(itemID, per * own);
    } else if (room < own) {
        m_MaterialPanel->SetSelectedItemNum(itemID, num - (own - room) * per);
    }
    // own is still the untrimmed number of steps. That does no harm, because whenever the count
    // was cut the sum has already reached max, and increasing is turned off.
    m_MaterialPanel->SetIsEnableIncrease(own + others + current < max);
}

// Each item kind pays for steps by itself, so the results add up; leftovers of different kinds are
// never combined into a set.
int CharaLimitBreakGroup::CalcAddLimitBreakLevel(const ItemCounts& selection, const ItemCounts& requiredList,
                                                 int excludeItemID) {
    int steps = 0;
    for (const auto& [itemID, count] : selection) {
        if (itemID != excludeItemID) {
            steps += CalcAddLimitBreakLevel(itemID, count, requiredList);
        }
    }
    return steps;
}

int CharaLimitBreakGroup::CalcAddLimitBreakLevel(int itemID, int itemNum, const ItemCounts& requiredList) {
    // A kind that asks for none each step pays for nothing.
    const int per = GetItemRequiredNum(itemID, requiredList);
    // The division drops an incomplete set: 14 items at 5 per step pay for 2 steps.
    return per <= 0 ? 0 : itemNum / per;
}

int CharaLimitBreakGroup::GetItemRequiredNum(int itemID, const ItemCounts& requiredList) {
    const std::pair<int, int>* found = Find(requiredList, itemID);
    return found ? found->second : 1;
}

void CharaLimitBreakGroup::ApplyLevel(int nowLevel, int maxLevel, int afterMaxLevel, int limitBreakLevel,
                                      int addLimitBreakLevel) {
    // The callee takes the limit break count after the change, not the number of steps, hence the
    // sum.
    GrowthPanelTexts::ApplyCapLevels(m_BeforeLevel, m_AfterLevel, nowLevel, maxLevel, afterMaxLevel, limitBreakLevel,
                                     limitBreakLevel + addLimitBreakLevel);
}

void CharaLimitBreakGroup::ApplySkillLevel(int beforeUniqueSkillMaxLevel, int afterUniqueSkillMaxLevel,
                                           int beforeClassSkillMaxLevel, int afterClassSkillMaxLevel) {
    // Only a real raise gets the increase colour; an unchanged value is written plain.
    const auto after = [](int before, int value) {
        return value > before ? SkillCurrentLvValueToString(value, eLvColorChange::Increase) : std::to_string(value);
    };
    Write(m_UniqueSkillLevelText, std::to_string(beforeUniqueSkillMaxLevel));
    Write(m_UniqueSkillLevelTextAfter, after(beforeUniqueSkillMaxLevel, afterUniqueSkillMaxLevel));
    Write(m_SkillLevelText, std::to_string(beforeClassSkillMaxLevel));
    Write(m_SkillLevelTextAfter, after(beforeClassSkillMaxLevel, afterClassSkillMaxLevel));
}

void CharaLimitBreakGroup::ApplyInfo(int64_t haveGold, int64_t needGold, bool buttonInteractable) {
    GrowthPanelTexts::ApplyGold(m_HaveGoldText, m_CostGoldText, m_DecideButton, haveGold, needGold, buttonInteractable);
}

bool CharaLimitBreakGroup::IsDecideInteractable() const {
    return m_DecideButton && m_DecideButton->Interactable();
}

// Lists the chosen materials in the recipe's order, not the selection's, and asks for
// confirmation. Nothing is sent from here; the answer arrives in
// OnClickButtonCallback_DecideButton.
void CharaLimitBreakGroup::OnClickDecideButton() {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    const CharacterLimitBreakListDB_Param& recipe = RecipeOf(chara);
    const ItemCounts& selection = m_MaterialPanel->GetSelectItem();
    std::vector<int> kinds{recipe.m_ItemID};
    if (const int workItem = WorkItemOf(chara); recipe.m_TitleItemNum >= 1 && workItem != -1) {
        kinds.push_back(workItem);
    }
    if (recipe.m_AllClassItemID != -1 && recipe.m_AllClassItemNum >= 1) {
        kinds.push_back(recipe.m_AllClassItemID);
    }
    std::vector<std::string> lines;
    for (const int itemID : kinds) {
        // A kind that the recipe accepts but the player did not choose is left out of the message.
        if (const std::pair<int, int>* chosen = Find(selection, itemID)) {
            lines.push_back(ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_Name + "x" +
                            std::to_string(chosen->second));
        }
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Db().GetTextMessage(eText_MessageDB::CharacterLimitBreakCheckWindowTitle),
        Db().GetTextMessage(eText_MessageDB::CharacterLimitBreakCheckWindowMessage, Strings::Join(lines, "\n")), "",
        Bind(this, &CharaLimitBreakGroup::OnClickButtonCallback_DecideButton));
}

// The item for all classes gets a second question of its own. Without it in the selection, the
// first yes sends the request at once.
void CharaLimitBreakGroup::OnClickButtonCallback_DecideButton(int answer) {
    if (answer != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    const int allClassItem = RecipeOf(*m_UserCharacterData->Param()).m_AllClassItemID;
    if (allClassItem == -1 || !Find(m_MaterialPanel->GetSelectItem(), allClassItem)) {
        RequestLimitBreakRoutine();
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Db().GetTextMessage(eText_MessageDB::CharacterLimitBreakCheckWindowTitle),
        Db().GetTextMessage(eText_MessageDB::CharacterLimitBreakUseCheckWindowMessage,
                            ItemListDB_Ext::GetParam(Db().GetItemListDB(), allClassItem).m_Name),
        "", Bind(this, &CharaLimitBreakGroup::OnClickButtonCallback_ConfirmAllClass));
}

void CharaLimitBreakGroup::OnClickButtonCallback_ConfirmAllClass(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        RequestLimitBreakRoutine();
    }
}

void CharaLimitBreakGroup::RequestLimitBreakRoutine() {
    const ItemCounts& selection = m_MaterialPanel->GetSelectItem();
    // selection refers to the panel's own list, so the ids are collected before the panel's
    // numbers are forced to new values.
    const std::vector<int> items = CreateItemArray(selection);
    m_MaterialPanel->ForceUpdateNumber(CreateOrderList(selection));
    if (m_OwnerUI) {
        // Input is turned off before the request goes out, so the page cannot be used while the
        // answer is pending. This class does not turn it on again.
        m_OwnerUI->SetEnableInput(false);
    }
    GameSystem::Inst()->EnhanceMng()->Request_LimitBreak(m_UserCharacterData->MngID(), items, OnResponseCallback);
}

// An item's id is repeated once per step, not once per item used: 10 items at 5 per step put the
// id in twice. Kinds that pay for no step are left out.
std::vector<int> CharaLimitBreakGroup::CreateItemArray(const ItemCounts& selection) const {
    std::vector<int> items;
    for (const auto& [itemID, count] : selection) {
        items.insert(items.end(), CalcAddLimitBreakLevel(itemID, count, m_ItemRequiredNumList), itemID);
    }
    return items;
}

// Rounds each count down to full sets, so 12 items at 5 per step become 10. A kind that pays for
// no step stays in the list with 0.
EditDefine::ItemCounts CharaLimitBreakGroup::CreateOrderList(const ItemCounts& selection) const {
    ItemCounts order;
    for (const auto& [itemID, count] : selection) {
        order.emplace_back(itemID, GetItemRequiredNum(itemID, m_ItemRequiredNumList) *
                                       CalcAddLimitBreakLevel(itemID, count, m_ItemRequiredNumList));
    }
    return order;
}

void CharaLimitBreakGroup::OnClickResetButton() {
    ApplyInternal(nullptr);
    m_MaterialPanel->ResetUseItem(false);
}

// Lets go of the callback, the owner and the character. Methods that read the character need
// another Setup first, while IsDecideInteractable simply answers false.
void CharaLimitBreakGroup::Destroy() {
    OnResponseCallback = nullptr;
    m_OwnerUI = nullptr;
    m_UserCharacterData = nullptr;
    m_DecideButton = nullptr;
}
