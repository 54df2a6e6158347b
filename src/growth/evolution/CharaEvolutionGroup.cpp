/*
 * Runs the panel that evolves a character: it shows the recipe's materials, the gold and the level
 * caps before and after, and sends the request once the player confirms. Setup stores the
 * character and calls Apply, which asks EditUtility whether evolution is possible and fills the
 * rows, texts and buttons from the answer. The reasons for a failure stay in m_FailReason, and a
 * later click reads them to choose between an explanation and a confirmation. A YES there sends
 * the request, whose answer goes to OnResponseCallback.
 */
#include "growth/evolution/CharaEvolutionGroup.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/CharaDetailUI.h"
#include "growth/EditUtility.h"
#include "growth/GrowthPanelTexts.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/text/TextField.h"

FIELDS(EvolutionItemInformation, m_ItemDetail, m_NeedNumText, m_HaveNumText);
FIELDS(CharaEvolutionGroup, m_BeforeLevel, m_AfterLevel, m_ItemInfomation, m_HaveGoldText, m_CostGoldText,
       m_DecideButton, m_FailDecideButton, m_EvolvedText);
METHODS(CharaEvolutionGroup, OnClickDecideButton);

using namespace UIUtility;
using OptionalPart::Show;
using OptionalPart::Write;

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

// A layout without the button is accepted and the call does nothing.
void ShowButton(const Handle<CustomButton>& button, bool shown, bool interactable) {
    if (button) {
        Show(button, shown);
        button->SetInteractable(interactable);
    }
}

} // namespace

// A material row.

void EvolutionItemInformation::Apply(int itemID, int havenum, int usenum) {
    if (m_ItemDetail) {
        m_ItemDetail->Apply(itemID, false);
    }
    if (m_NeedNumText) {
        m_NeedNumText->SetTitle("必要");
        m_NeedNumText->SetValue(ItemHaveNumToString(usenum, true));
    }
    // The number held turns red when it falls short of the need: 3 held of 5 is red, 5 of 5 is
    // not.
    if (m_HaveNumText) {
        const std::string have = ItemHaveNumToString(havenum, true);
        m_HaveNumText->SetTitle("所持");
        m_HaveNumText->SetValue(havenum < usenum ? "<color=red>" + have + "</color>" : have);
    }
    Layout::MarkDirty(GetNode());
}

void EvolutionItemInformation::SetActive(bool flag) {
    GetNode()->SetActive(flag);
}

void EvolutionItemInformation::Update() {
    Layout::MarkDirty(GetNode());
}

// The panel.

void CharaEvolutionGroup::Setup(Ref<UserCharacterData> userCharacterData) {
    // Stored first because Apply reads the character from the member, which must not be null.
    m_UserCharacterData = std::move(userCharacterData);
    Apply();
}

// Rebuilds the whole panel from the present user data, so it has to run again when the gold, the
// items or the character change.
void CharaEvolutionGroup::Apply() {
    const CharacterParam& chara = *m_UserCharacterData->Param();
    // Cleared first, so that reasons from an earlier check do not block a card that can evolve
    // now.
    m_FailReason.clear();
    const bool can = EditUtility::CanEvolution(m_UserCharacterData->MngID(), false, m_FailReason);
    if (!can && m_FailReason.empty()) {
        // A card whose only recipe asks for specified materials has no normal one to check: without this reason the
        // failure button would confirm and send a recipe that does not exist.
        m_FailReason.push_back(eEvolutionFailureReason::RecipeNotFound);
    }
    const bool noRecipe = Contains(m_FailReason, eEvolutionFailureReason::RecipeNotFound);
    const CharacterEvolutionListDB_Param* recipe =
        CharacterEvolutionListDB_Ext::GetNormalMaterialParamBySrcCharaID(Db().CharaEvolutionListDB(), chara.CharaID());
    if (recipe) {
        SetupMaterial(m_UserCharacterData->MngID(), *recipe);
        const CharacterListDB_Param* evolved =
            CharacterListDB_Ext::GetParamNullable(Db().CharaListDB(), recipe->m_DestCharaID);
        // The values after evolution are shown just when it is possible and the evolved character
        // is found. With a cap of 60, limit break 2 and an evolved initial cap of 70, the panel
        // then shows 70 and 0 as the result; otherwise it repeats 60 and 2.
        const bool toEvolved = can && evolved;
        ApplyLevel(chara.Lv(), chara.MaxLv(), toEvolved ? evolved->m_InitLimitLv : chara.MaxLv(), chara.LimitBreak(),
                   toEvolved ? 0 : chara.LimitBreak());
        Show(m_EvolvedText, false);
    } else {
        // Without a recipe, no row has a material to show, and rows filled for an earlier
        // character would otherwise stay visible.
        for (const Handle<EvolutionItemInformation>& row : m_ItemInfomation) {
            if (row) {
                row->SetActive(false);
            }
        }
        ApplyLevel(chara.Lv(), chara.MaxLv(), chara.MaxLv(), chara.LimitBreak(), chara.LimitBreak());
        // The text appears just for a missing recipe; the branch above hides it again, since the
        // same panel can be set up for another character.
        Show(m_EvolvedText, noRecipe);
    }
    Write(m_HaveGoldText, GoldValueToString(UserDataManager::Current().GetUserData()->Gold(), true));
    const std::string cost = GoldValueToString(recipe ? recipe->m_Amount : 0, true);
    // Taken from the reasons of the check instead of comparing the amounts here, so the marking of
    // the cost agrees with the failure message.
    const bool goldShort = Contains(m_FailReason, eEvolutionFailureReason::AmountFail);
    Write(m_CostGoldText, goldShort ? GetNotEnoughString(cost) : cost);
    // One of the two buttons is shown in each case. A card that can evolve gets the decide button,
    // one without a recipe gets the same button but disabled, and one that lacks something else
    // gets the failure button, which can be pressed to read the reasons.
    if (can) {
        ShowButton(m_DecideButton, true, true);
        ShowButton(m_FailDecideButton, false, true);
    } else if (noRecipe) {
        ShowButton(m_DecideButton, true, false);
        ShowButton(m_FailDecideButton, false, true);
    } else {
        ShowButton(m_DecideButton, false, false);
        ShowButton(m_FailDecideButton, true, true);
    }
}

void CharaEvolutionGroup::SetupMaterial(int64_t /*charaMngID*/, const CharacterEvolutionListDB_Param& recipe) {
    for (int i = 0; i < Count(m_ItemInfomation); ++i) {
        const Handle<EvolutionItemInformation>& row = m_ItemInfomation[i];
        if (!row) {
            continue;
        }
        // The number of rows is fixed by the layout, and -1 marks a slot without a material. With
        // 5 rows and 3 item IDs, rows 3 and 4 get -1 and are hidden.
        const int itemID = HasIndex(recipe.m_ItemIDs, i) ? recipe.m_ItemIDs[i] : -1;
        row->SetActive(itemID != -1);
        if (itemID != -1) {
            // An item without a matching count needs 0, so its row never shows a shortage.
            const int need = HasIndex(recipe.m_ItemNums, i) ? recipe.m_ItemNums[i] : 0;
            row->Apply(itemID, UserDataManager::Current().GetItemNum(itemID), need);
        }
    }
}

void CharaEvolutionGroup::ApplyLevel(int nowLevel, int maxLevel, int afterMaxLevel, int limitBreakLevel,
                                     int afterLimitBreakLevel) {
    GrowthPanelTexts::ApplyCapLevels(m_BeforeLevel, m_AfterLevel, nowLevel, maxLevel, afterMaxLevel, limitBreakLevel,
                                     afterLimitBreakLevel);
}

// Relies on the reasons left by the last Apply and does not check again. Any reason at all leads
// to the explanation, and the request can be reached just through the YES_NO window.
void CharaEvolutionGroup::OnClickDecideButton() {
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    if (!m_FailReason.empty()) {
        window.Open(CommonMessageWindow::eType::OK, Db().GetTextCommon(eText_CommonDB::EnhanceEvolutionRequirement),
                    Db().GetTextCommon(eText_CommonDB::CharacterEvolveFailed),
                    EditUtility::GetEvolutionFailString(m_FailReason), {});
        return;
    }
    window.Open(CommonMessageWindow::eType::YES_NO,
                Db().GetTextMessage(eText_MessageDB::CharacterEvolveCheckWindowTitle),
                Db().GetTextMessage(eText_MessageDB::CharacterEvolveCheckWindowMessage), "",
                Bind(this, &CharaEvolutionGroup::OnClickButtonCallback_DecideButton));
}

void CharaEvolutionGroup::OnClickButtonCallback_DecideButton(int answer) {
    // Any answer other than YES leaves the panel and its data as they were.
    if (answer != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    // The owner's input is turned off before the request goes out, so that the player cannot start
    // another action while the answer is pending.
    if (m_OwnerUI) {
        m_OwnerUI->SetEnableInput(false);
    }
    GameSystem::Inst()->EnhanceMng()->Request_Evolution(m_UserCharacterData->MngID(), 0, OnResponseCallback);
}

// Drops the callback along with the references to the buttons, the owner and the character. Setup
// has to supply a character again before Apply can run.
void CharaEvolutionGroup::Destroy() {
    OnResponseCallback = nullptr;
    m_DecideButton = nullptr;
    m_FailDecideButton = nullptr;
    m_OwnerUI = nullptr;
    m_UserCharacterData = nullptr;
}
