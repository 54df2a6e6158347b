/*
 * Runs a character's detail screen: a row of category buttons, one panel for each category, and a
 * picture that switches between views and between the forms before and after evolution. Setup
 * stores the character's data, works out the two forms, wires the panels' callbacks back to the
 * screen and asks for the first picture. SetCategoryPermission has to come before it, because the
 * growth panels are built by those permissions. Each picture asked for here locks the row of
 * buttons, and OnFinishInCallback opens it again and restores the saved toggles. A click on a
 * category only records it as the next one, apart from the current one, while m_Step tells what
 * the screen is doing.
 */
#include "growth/CharaDetailUI.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "character/info/AbilityInfoGroup.h"
#include "character/info/AttributeGroup.h"
#include "character/info/CharaDetailInfo.h"
#include "character/info/CharaDetailStateDetailGroup.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "growth/evolution/CharaEvolutionGroup.h"
#include "growth/limitbreak/CharaLimitBreakGroup.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "growth/upgrade/CharaUpgradeGroup.h"
#include "net/ResultCode.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "system/TutorialManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/select/RadioButton.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(CharaCommonGroup, m_RadioButton);
FIELDS(CharaDetailUI, m_AnimUIPlayerArray, m_MainGroups, m_SubGroups, m_StateDetailGroup, m_AttributeGroup,
       m_UpgradeConfirmGroup, m_IllustViewGroup, m_MenuObject, m_ViewIllust, m_IllustBG, m_CharaCommonGroup,
       m_CharaStatusGroup, m_CharaUpgradeGroup, m_CharaLimitBreakGroup, m_CharaEvolutionGroup, m_AbilityInfoGroup,
       m_CharaViewController, m_TouchScreen, m_EvolutionLevelRoot, m_EvolutionLevelCanvasGroup,
       m_EvolutionLevelDisplayBefore, m_EvolutionLevelDisplayAfter);
METHODS(CharaDetailUI, OnClickCategory_Status, OnClickCategory_Upgrade, OnClickCategory_LimitBreak,
        OnClickCategory_Evolution, OnClickOpenStateDetailCallback, OnClickCloseStateDetailCallback,
        OnClickInfoButtonCallback, OnClickCloseAttributeWindow, OnClickIllustCallBack, OnClickScreen);

namespace {

using eCategory = CharaDetailPlayer::eCategory;
using eViewType = SelectedCharaInfoCharacterViewController::eViewType;
using BGLayer = UIBackGroundManager::eBackGroundOrderID;

// Dereferences the instance without a test. Setup checks that the game system exists and is
// available before its own first use of this.
GameSystem& Game() {
    return *GameSystem::Inst();
}

using OptionalPart::Show;

} // namespace

// The row of categories.

void CharaCommonGroup::Setup() {
    if (!m_RadioButton) {
        return;
    }
    using enum eText_CommonDB;
    const DatabaseManager& db = *Game().DbMng();
    // The order of the labels fixes the index of each button. OnChangeIndex, the casts to and from
    // eCategory and m_CategoryPermission all count the same way: 0 status, 1 upgrade, 2 limit
    // break, 3 evolution. A label moved here has to move in all of them.
    m_RadioButton->Setup({db.GetTextCommon(EnhanceCategoryStatus), db.GetTextCommon(EnhanceCategoryUpgrade),
                          db.GetTextCommon(EnhanceCategoryLimitBreak), db.GetTextCommon(EnhanceCategoryEvolution)});
    m_RadioButton->OnChangeIndex = Bind(this, &CharaCommonGroup::OnChangeIndex);
}

// Replays the selected index before the group opens, so the owner's handler for that category runs
// even though nobody clicked. Without a row of buttons the index is -1, which OnChangeIndex
// ignores.
void CharaCommonGroup::Open() {
    OnChangeIndex(m_RadioButton ? m_RadioButton->GetCurrent() : -1);
    UIGroup::Open();
}

void CharaCommonGroup::OnChangeIndex(int index) {
    switch (index) {
    case 0: OnClickStatus(); break;
    case 1: OnClickUpgrade(); break;
    case 2: OnClickLimitBreak(); break;
    case 3: OnClickEvolution(); break;
    default: break;
    }
}

void CharaCommonGroup::Destroy() {
    if (m_RadioButton) {
        m_RadioButton->Destroy();
    }
    // Lets go of the handlers, so that the row no longer holds on to whatever they were bound to.
    OnClickStatus = nullptr;
    OnClickUpgrade = nullptr;
    OnClickLimitBreak = nullptr;
    OnClickEvolution = nullptr;
}

// The index is cast without a range check, so the enum has to keep the order of the buttons.
// Without a row the answer is Status, the one category that needs no permission.
CharaCommonGroup::eCategory CharaCommonGroup::GetCurrentCategory() const {
    return m_RadioButton ? static_cast<eCategory>(m_RadioButton->GetCurrent()) : eCategory::Status;
}

void CharaCommonGroup::SetCurrentCategory(eCategory category) {
    if (m_RadioButton) {
        m_RadioButton->SetCurrent(ToInt(category));
    }
}

// Asks for the button first, so a category without one is passed over. The other methods that take
// a single category do the same.
void CharaCommonGroup::SetActiveCategory(eCategory category, bool flag) {
    if (m_RadioButton && m_RadioButton->GetButton(ToInt(category))) {
        m_RadioButton->SetActive(ToInt(category), flag);
    }
}

bool CharaCommonGroup::GetInteractableCategory(eCategory category) const {
    return m_RadioButton && m_RadioButton->GetButton(ToInt(category)) &&
           m_RadioButton->GetInteractable(ToInt(category));
}

// Interactable and enabled are two separate flags. As RefreshRadioButton uses them, interactable
// says whether the category can be used at all for this character, while enabled is taken away for
// a time, from the current category's button or from the whole row during a picture load.
void CharaCommonGroup::SetInteractableCategory(eCategory category, bool flag) {
    if (m_RadioButton && m_RadioButton->GetButton(ToInt(category))) {
        m_RadioButton->SetInteractable(ToInt(category), flag);
    }
}

void CharaCommonGroup::SetEnableRadioButton(bool flag) {
    if (m_RadioButton) {
        m_RadioButton->SetEnable(flag);
    }
}

void CharaCommonGroup::SetEnableRadioButton(eCategory category, bool flag) {
    if (m_RadioButton && m_RadioButton->GetButton(ToInt(category))) {
        m_RadioButton->SetEnable(ToInt(category), flag);
    }
}

// Set-up.

void CharaDetailUI::SetCategoryPermission(bool permitUpgrade, bool permitLimitBreak, bool permitEvolution) {
    // In the order of the category indices; status is always permitted. SetupGrowthPanels, CanUse
    // and RefreshRadioButton read this, so a change made after Setup does not set up a panel that
    // Setup passed over.
    m_CategoryPermission = {true, permitUpgrade, permitLimitBreak, permitEvolution};
}

void CharaDetailUI::Setup(Handle<CharaDetailPlayer> owner, eCharaCommonCategoryType firstCategory,
                          Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
                          Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode,
                          bool disableVoiceTab, bool disableSkillExpGauge, eStatusCategoryType startTab) {
    // Leaves before any member is touched, so a failed call keeps the earlier state. Of the data
    // passed in, only the character is required here.
    if (!GameSystem::Inst() || !GameSystem::Inst()->IsAvailable() || !userCharacterData) {
        return;
    }
    m_Owner = std::move(owner);
    m_UserCharacterData = std::move(userCharacterData);
    m_UserWeaponData = std::move(userWeaponData);
    m_UserOrbData = std::move(userOrbData);
    m_UserAbilityData = std::move(userAbilityData);
    // Current and next start out equal, which means that no change of category is waiting.
    m_SubGroupCategoryCurrent = m_SubGroupCategoryNext = firstCategory;

    const CharacterParam& param = *m_UserCharacterData->Param();
    const CharacterEvolutionListDB& evolutions = Game().DbMng()->CharaEvolutionListDB();
    // Slot 0 holds the form before evolution and slot 1 the form after. If 10 evolves into 20,
    // viewing 20 finds the earlier form and gives {10, 20}; viewing 10 finds no earlier form but
    // an evolution, and gives {10, 20} as well. A character with neither keeps its own id in both
    // slots. An earlier form wins over a further evolution.
    m_CharaEvolutionSwitchID = {param.ViewCharaID(), param.ViewCharaID()};
    int before = -1;
    if (CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(evolutions, param.ViewCharaID(), before)) {
        m_CharaEvolutionSwitchID[0] = before;
    } else if (const auto* evolution =
                   CharacterEvolutionListDB_Ext::GetParamBySrcCharaID(evolutions, param.ViewCharaID())) {
        m_CharaEvolutionSwitchID[1] = evolution->m_DestCharaID;
    }

    Show(m_IllustBG, false);
    Show(m_ViewIllust, true);
    Show(m_TouchScreen, false);
    Show(m_EvolutionLevelRoot, false);
    if (m_CharaViewController) {
        m_CharaViewController->Setup();
        m_CharaViewController->SetIsDisplayBeforeEvolution(false);
    }
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->Setup();
        m_CharaCommonGroup->SetCurrentCategory(firstCategory);
        // Back once the first picture has loaded.
        m_CharaCommonGroup->SetEnableRadioButton(false);
    }
    // The status panel is set up only if it is also the panel listed for Status in m_SubGroups.
    if (m_CharaStatusGroup && SubGroup(eCategory::Status) == m_CharaStatusGroup) {
        m_CharaStatusGroup->Setup(m_UserCharacterData, m_UserWeaponData, m_UserOrbData, m_UserAbilityData);
        ApplyStatusGroup(mode, disableSkillExpGauge, startTab);
        // Comes after ApplyStatusGroup, which may lock this tab as well but never unlocks it, so
        // the two cannot undo each other.
        if (disableVoiceTab || !Game().TutorialMng()->IsFinishedTutorialSeq()) {
            m_CharaStatusGroup->SetInteractableCategory(eStatusCategoryType::Voice, false);
        }
    }
    SetupGrowthPanels();
    if (m_CharaViewController) {
        // Has to follow ApplyStatusGroup, because both the view and the character id are read from
        // the status panel's toggles. The callback of this load is what gives back the row locked
        // above.
        LoadView(GetActiveViewType(), true);
        m_CharaViewController->SetReflection(param.RareType(), param.ArousalLv());
    }
}

// Expects the status panel and the character data to be there; Setup has tested both before it
// calls this.
void CharaDetailUI::ApplyStatusGroup(eMode mode, bool disableSkillExpGauge, eStatusCategoryType startTab) {
    CharaStatusGroup& status = *m_CharaStatusGroup;
    const CharacterParam& param = *m_UserCharacterData->Param();
    // Because nullopt is the other branch, the conditional yields a temporary optional, and the
    // reference keeps it alive to the end of the function. The value is therefore a copy and not a
    // view into the owner.
    const std::optional<int>& friendship = m_Owner ? m_Owner->Friendship() : std::nullopt;
    const std::optional<int64_t>& friendshipExp = m_Owner ? m_Owner->FriendshipExp() : std::nullopt;
    // The owner's figures count only as a pair: a level of 5 without its experience is passed
    // over, and the player's own record for this NamedType is used. With no record either,
    // friendship starts at level 1 with 0 experience.
    if (friendship && friendshipExp) {
        m_Friendship = *friendship;
        m_FriendshipExp = *friendshipExp;
    } else if (const auto own = Game().UserDataMng()->GetUserNamedData(param.NamedType())) {
        m_Friendship = own->FriendShip();
        m_FriendshipExp = own->FriendShipExp();
    } else {
        m_Friendship = 1;
        m_FriendshipExp = 0;
    }
    status.SetFriendship(m_Friendship, m_FriendshipExp);

    using enum eStatusCategoryType;
    // Both restricted modes override the start tab that was asked for, so the panel does not open
    // on a tab just locked. ProfileOnly leaves the profile alone; StateOnly leaves status and
    // skill. Status means the panel's tab here, not the screen's category.
    if (mode == eMode::ProfileOnly) {
        for (const auto tab : {Status, Skill, Voice}) {
            status.SetInteractableCategory(tab, false);
        }
        startTab = Profile;
    } else if (mode == eMode::StateOnly) {
        status.SetInteractableCategory(Profile, false);
        status.SetInteractableCategory(Voice, false);
        startTab = Status;
    }
    status.SetCurrentCategory(startTab);

    if (ToInt(param.RareType()) < ToInt(eRare::Star4)) {
        // Below four stars there is no choice of form: both sides of the toggle are switched off
        // and neither is marked as chosen.
        status.SetActiveEvolutionToggleState(false, false);
        status.SetActiveEvolutionToggleState(true, false);
        status.SetEvolutionToggleUndecided();
    } else {
        int before = -1;
        // Having an earlier form is the proof that the character has evolved, and only then is the
        // true side of the toggle offered. This goes by CharaID, whereas the slots and the
        // toggle's position go by ViewCharaID.
        const bool hasEvolved = CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(
            Game().DbMng()->CharaEvolutionListDB(), param.CharaID(), before);
        status.SetActiveEvolutionToggleState(true, hasEvolved);
        // True only when the viewed form is the evolved one. With slots {10, 20}, viewing 20 gives
        // true and viewing 10 gives false; with equal slots such as {30, 30} the first test fails,
        // so the result is false.
        status.SetEvolutionToggleState(m_CharaEvolutionSwitchID[0] != param.ViewCharaID() &&
                                       m_CharaEvolutionSwitchID[1] == param.ViewCharaID());
    }
    status.SetSkillExpGauge(disableSkillExpGauge);
    status.SetStatusDetailCallback(Bind(this, &CharaDetailUI::OnClickOpenStateDetailCallback));
    status.SetStatusInfoCallback(Bind(this, &CharaDetailUI::OnClickInfoButtonCallback));
    status.SetCharacterToggleCallback(Bind(this, &CharaDetailUI::OnClickViewTabButton));
    status.SetEvolutionToggleCallback(Bind(this, &CharaDetailUI::OnClickSwitchEvolutionButton));
    status.SetSkillAbilityInfoCallback(Bind(this, &CharaDetailUI::OpenAbilityInfo));
    // Has to come after the toggles are set: OnFinishInCallback loads the saved state when the
    // first picture is in, and would otherwise put back something older.
    status.SaveToggleState();
}

// Sets up a growth panel only if its category is permitted and the entry in m_SubGroups is of the
// expected type. The closing loop then opens or shuts each growth button by CanUse, whether or not
// a panel was found.
void CharaDetailUI::SetupGrowthPanels() {
    if (m_CategoryPermission[ToInt(eCategory::Upgrade)]) {
        if (const auto upgrade = SubGroup(eCategory::Upgrade).As<CharaUpgradeGroup>()) {
            upgrade->Setup(m_UserCharacterData);
            upgrade->OnClickDecideButtonCallback = Bind(this, &CharaDetailUI::OpenUpgradeConfirmWindow);
        }
    }
    if (m_CategoryPermission[ToInt(eCategory::LimitBreak)]) {
        if (const auto limitBreak = SubGroup(eCategory::LimitBreak).As<CharaLimitBreakGroup>()) {
            limitBreak->SetOwnerUI(Handle<CharaDetailUI>(this));
            limitBreak->Setup(m_UserCharacterData);
            limitBreak->OnResponseCallback = Bind(this, &CharaDetailUI::OnResponse_LimitBreak);
        }
    }
    if (m_CategoryPermission[ToInt(eCategory::Evolution)]) {
        if (const auto evolution = SubGroup(eCategory::Evolution).As<CharaEvolutionGroup>()) {
            evolution->SetOwnerUI(Handle<CharaDetailUI>(this));
            evolution->Setup(m_UserCharacterData);
            evolution->OnResponseCallback = Bind(this, [this](WWWTypes::ResultCode resultCode,
                                                              Ref<CharaLevelInfo> before, Ref<CharaLevelInfo> after) {
                // Turns the panel's shared level record into a plain value. A null record becomes
                // a default LevelInfo, so OnResponse_Evolution is never handed a null.
                const auto info = [](const Ref<CharaLevelInfo>& level) {
                    return level
                               ? LevelInfo{level->m_CharaID, level->m_LimitBreak, level->m_NowLevel, level->m_MaxLevel}
                               : LevelInfo{};
                };
                OnResponse_Evolution(resultCode, info(before), info(after));
            });
        }
    }
    if (!m_CharaCommonGroup) {
        return;
    }
    for (const eCategory category : {eCategory::Upgrade, eCategory::LimitBreak, eCategory::Evolution}) {
        m_CharaCommonGroup->SetInteractableCategory(category, CanUse(category));
    }
}

bool CharaDetailUI::CanUse(eCharaCommonCategoryType category) const {
    // Without permission or without character data only Status can be used.
    if (!m_CategoryPermission[ToInt(category)] || !m_UserCharacterData) {
        return category == eCategory::Status;
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    const int64_t mngID = m_UserCharacterData->MngID();
    switch (category) {
    // Upgrade looks at the level alone: 49 of 50 can still be upgraded, 50 of 50 cannot. Limit
    // break and evolution also need an MngID other than -1, since both act on a character the
    // player holds.
    case eCategory::Upgrade: return param.Lv() < param.MaxLv();
    case eCategory::LimitBreak: return mngID != -1 && !EditUtility::IsMaxLimitBreakLevel(param.LimitBreak());
    case eCategory::Evolution: return mngID != -1 && EditUtility::IsExistEvolution(mngID);
    default: return true;
    }
}

// Playing.

void CharaDetailUI::PlayIn() {
    Game().BackGroundManager()->Open(BGLayer::OverlayUI1, UIBackGroundManager::eBackGroundID::Common, true);
    ChangeStep(eStep::BGIn);
}

void CharaDetailUI::PlayOut() {
    // The step changes first, so the screen already counts as leaving while its parts close.
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    Show(m_CharaViewController, false);
    for (const Handle<UIGroup>& group : m_MainGroups) {
        group->Close();
    }
    // Closes the panel of the current category, not one that has merely been recorded as next.
    if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
        current->Close();
    }
    Game().BackGroundManager()->Close(BGLayer::OverlayUI1);
}

// m_SubGroups may have empty entries and is tested for them; m_MainGroups is used untested, here
// and in PlayOut, so each of its entries has to be set.
void CharaDetailUI::SetEnableInput(bool flag) {
    MenuUIBase::SetEnableInput(flag);
    for (const Handle<UIGroup>& group : m_MainGroups) {
        group->SetEnableInput(flag);
    }
    for (const Handle<UIGroup>& group : m_SubGroups) {
        if (group) {
            group->SetEnableInput(flag);
        }
    }
}

bool CharaDetailUI::IsWaitingUnlock() const {
    return m_Step == eStep::WaitUnlock_Upgrade || m_Step == eStep::WaitUnlock_LimitBreak ||
           m_Step == eStep::WaitUnlock_Evolution;
}

// The row's answer comes first, and it may run ahead of m_SubGroupCategoryCurrent between a click
// and the change of panel.
CharaDetailUI::eCharaCommonCategoryType CharaDetailUI::GetCurrentCategory() const {
    return m_CharaCommonGroup ? m_CharaCommonGroup->GetCurrentCategory() : m_SubGroupCategoryCurrent;
}

// Gives null for an index outside the list as well as for an empty entry, so callers test the
// result. The list has to follow the order of the category enum.
Handle<UIGroup> CharaDetailUI::SubGroup(eCharaCommonCategoryType category) const {
    const int index = ToInt(category);
    return HasIndex(m_SubGroups, index) ? m_SubGroups[index] : nullptr;
}

// Choosing.

void CharaDetailUI::OnClickCategory(eCharaCommonCategoryType category) {
    // Records the choice without changing the panel. Input is shut off only for a real change; a
    // click on the current category makes next equal to current again and leaves input as it is.
    m_SubGroupCategoryNext = category;
    if (category != m_SubGroupCategoryCurrent) {
        SetEnableInput(false);
    }
    RefreshRadioButton(category, false);
}

// With activateOnly set, only a category that has become usable while its button was still shut is
// touched, and nothing gets locked. Take a character that has reached level 50 of 50: its open
// upgrade button stays open with activateOnly, and is shut without it. The status button is
// updated in both cases.
void CharaDetailUI::RefreshRadioButton(eCharaCommonCategoryType current, bool activateOnly) {
    if (!m_CharaCommonGroup) {
        return;
    }
    CharaCommonGroup& row = *m_CharaCommonGroup;
    row.SetEnableRadioButton(eCategory::Status, current != eCategory::Status);
    for (const eCategory category : {eCategory::Upgrade, eCategory::LimitBreak, eCategory::Evolution}) {
        // Categories without permission stay as SetupGrowthPanels left them, not interactable.
        if (!m_CategoryPermission[ToInt(category)]) {
            continue;
        }
        const bool usable = CanUse(category);
        if ((!row.GetInteractableCategory(category) && usable) || !activateOnly) {
            row.SetEnableRadioButton(category, true);
            row.SetInteractableCategory(category, usable);
            // The current category's button is disabled again after being enabled above, so it
            // cannot be chosen twice. If the category is no longer usable, the interactable flag
            // already holds it back.
            if (usable && category == current) {
                row.SetEnableRadioButton(category, false);
            }
        }
    }
}

// Indices 0 and 1 match the two states that GetActiveViewType reads from the toggle. Any index
// beyond the four gives End.
SelectedCharaInfoCharacterViewController::eViewType CharaDetailUI::ConvertToViewType(int index) {
    switch (index) {
    case 0: return eViewType::Illust;
    case 1: return eViewType::Model;
    case 2: return eViewType::Bust;
    case 3: return eViewType::Icon;
    default: return eViewType::End;
    }
}

SelectedCharaInfoCharacterViewController::eViewType CharaDetailUI::GetActiveViewType() const {
    return m_CharaStatusGroup && m_CharaStatusGroup->GetCharacterToggleState() ? eViewType::Model : eViewType::Illust;
}

// With slots {10, 20} the toggle shows 20 when on and 10 when off. A missing status panel counts
// as off.
int CharaDetailUI::GetDisplayCharacterID() const {
    const bool after = m_CharaStatusGroup && m_CharaStatusGroup->GetEvolutionToggleState();
    return m_CharaEvolutionSwitchID[after ? 1 : 0];
}

// Uses the view controller untested, so each caller checks it first. A load without the callback
// neither restores the toggles nor unlocks the row when it ends.
void CharaDetailUI::LoadView(SelectedCharaInfoCharacterViewController::eViewType viewType, bool withCallback) {
    m_CharaViewController->RequestLoadView(viewType, GetDisplayCharacterID(), false, -1, true,
                                           withCallback ? Bind(this, &CharaDetailUI::OnFinishInCallback)
                                                        : Callback<>());
}

void CharaDetailUI::OnClickViewTabButton(int index) {
    // A click during a running load is dropped before SaveToggleState. The saved state thus still
    // belongs to the picture being loaded, and OnFinishInCallback returns the toggles to it.
    if (!m_CharaViewController || !m_CharaViewController->IsIdle()) {
        return;
    }
    LoadView(ConvertToViewType(index), true);
    m_CharaStatusGroup->SaveToggleState();
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->SetEnableRadioButton(false);
    }
}

// The index is not needed: LoadView gets the form from the evolution toggle through
// GetDisplayCharacterID, and the kind of view stays as it was.
void CharaDetailUI::OnClickSwitchEvolutionButton(int /*index*/) {
    if (!m_CharaViewController || !m_CharaViewController->IsIdle()) {
        return;
    }
    LoadView(GetActiveViewType(), true);
    m_CharaStatusGroup->SaveToggleState();
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->SetEnableRadioButton(false);
    }
}

void CharaDetailUI::OnFinishInCallback() {
    if (m_CharaStatusGroup) {
        m_CharaStatusGroup->LoadToggleState();
    }
    if (m_CharaCommonGroup) {
        // The order matters: the whole row is enabled first and the current category's button is
        // then taken out. The other way round, the current one would be enabled again.
        m_CharaCommonGroup->SetEnableRadioButton(true);
        m_CharaCommonGroup->SetEnableRadioButton(m_SubGroupCategoryCurrent, false);
    }
}

void CharaDetailUI::OnClickOpenStateDetailCallback() {
    // Opens only from Idle, so the detail window cannot cut into an animation, a wait or another
    // window that has its own step.
    if (m_Step == eStep::Idle && m_StateDetailGroup) {
        ChangeStep(eStep::StateDetail);
    }
}

// Closes the window but leaves m_Step alone.
void CharaDetailUI::OnClickCloseStateDetailCallback() {
    if (m_StateDetailGroup) {
        m_StateDetailGroup->Close();
    }
}

void CharaDetailUI::OnClickInfoButtonCallback() {
    // Unlike the state detail, this window opens without a step of its own, so m_Step does not
    // show that it is open.
    if (m_AttributeGroup) {
        m_AttributeGroup->Open();
    }
}

void CharaDetailUI::OnClickCloseAttributeWindow() {
    if (m_AttributeGroup) {
        m_AttributeGroup->Close();
    }
}

void CharaDetailUI::OpenAbilityInfo(Ref<UserAbilityData> userAbilityData) {
    if (m_AbilityInfoGroup) {
        // The ability has to be handed over before the window opens, so that it opens on this one.
        m_AbilityInfoGroup->SetUp(userAbilityData);
        m_AbilityInfoGroup->Open();
    }
}

void CharaDetailUI::OnClickScreen() {
    OnClickScreenCallback();
}

void CharaDetailUI::Destroy() {
    // The flag is set before anything is torn down, so a second call, even one made during the
    // teardown, returns at once.
    if (std::exchange(m_IsDestroyed, true)) {
        return;
    }
    DestroyEffects();
    if (m_CharaViewController) {
        m_CharaViewController->Destroy();
    }
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->Destroy();
    }
    if (m_CharaStatusGroup) {
        m_CharaStatusGroup->Destroy();
    }
    if (m_CharaUpgradeGroup) {
        m_CharaUpgradeGroup->Destroy();
    }
    if (m_CharaLimitBreakGroup) {
        m_CharaLimitBreakGroup->Destroy();
    }
    if (m_CharaEvolutionGroup) {
        m_CharaEvolutionGroup->Destroy();
    }
    OnClickScreenCallback = nullptr;
    // The base class goes last, after the parts that this class adds have been released.
    MenuUIBase::Destroy();
}
