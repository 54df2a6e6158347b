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
#include "growth/tables/CharacterEvolutionListDB.h"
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
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(CharaCommonGroup, m_RadioButton);
FIELDS(CharaDetailUI, m_AnimUIPlayerArray, m_MainGroups, m_SubGroups, m_StateDetailGroup, m_AttributeGroup,
       m_IllustViewGroup, m_MenuObject, m_ViewIllust, m_IllustBG, m_CharaCommonGroup, m_CharaStatusGroup,
       m_AbilityInfoGroup, m_CharaViewController, m_TouchScreen, m_EvolutionLevelRoot, m_EvolutionLevelCanvasGroup,
       m_EvolutionLevelDisplayBefore, m_EvolutionLevelDisplayAfter);
METHODS(CharaDetailUI, OnClickCategory_Status, OnClickCategory_Upgrade, OnClickCategory_LimitBreak,
        OnClickCategory_Evolution, OnClickOpenStateDetailCallback, OnClickCloseStateDetailCallback,
        OnClickInfoButtonCallback, OnClickCloseAttributeWindow, OnClickIllustCallBack, OnClickScreen);

namespace {

using eCategory = CharaDetailPlayer::eCategory;
using eViewType = SelectedCharaInfoCharacterViewController::eViewType;
using BGLayer = UIBackGroundManager::eBackGroundOrderID;

/// The master rarity of a card with a full illustration.
constexpr eRare RARE_ILLUST = eRare::Star5;

GameSystem& Game() {
    return *GameSystem::Inst();
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

template <class T>
void Show(const Handle<T>& part, bool flag) {
    if (part) {
        part->GetNode()->SetActive(flag);
    }
}

eSceneInfo SceneInfoOf(eCategory category) {
    switch (category) {
    case eCategory::Upgrade: return eSceneInfo::Upgrade;
    case eCategory::LimitBreak: return eSceneInfo::LimitBreak;
    case eCategory::Evolution: return eSceneInfo::Evolution;
    default: return eSceneInfo::CharaDetail;
    }
}

} // namespace

// The row of categories.

void CharaCommonGroup::Setup() {
    if (!m_RadioButton) {
        return;
    }
    using enum eText_CommonDB;
    const DatabaseManager& db = *Game().DbMng();
    m_RadioButton->Setup({db.GetTextCommon(EnhanceCategoryStatus), db.GetTextCommon(EnhanceCategoryUpgrade),
                          db.GetTextCommon(EnhanceCategoryLimitBreak), db.GetTextCommon(EnhanceCategoryEvolution)});
    m_RadioButton->OnChangeIndex = Bind(this, &CharaCommonGroup::OnChangeIndex);
}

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
    OnClickStatus = nullptr;
    OnClickUpgrade = nullptr;
    OnClickLimitBreak = nullptr;
    OnClickEvolution = nullptr;
}

CharaCommonGroup::eCategory CharaCommonGroup::GetCurrentCategory() const {
    return m_RadioButton ? static_cast<eCategory>(m_RadioButton->GetCurrent()) : eCategory::Status;
}

void CharaCommonGroup::SetCurrentCategory(eCategory category) {
    if (m_RadioButton) {
        m_RadioButton->SetCurrent(ToInt(category));
    }
}

void CharaCommonGroup::SetActiveCategory(eCategory category, bool flag) {
    if (m_RadioButton && m_RadioButton->GetButton(ToInt(category))) {
        m_RadioButton->SetActive(ToInt(category), flag);
    }
}

bool CharaCommonGroup::GetInteractableCategory(eCategory category) const {
    return m_RadioButton && m_RadioButton->GetButton(ToInt(category)) &&
           m_RadioButton->GetInteractable(ToInt(category));
}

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
    m_CategoryPermission = {true, permitUpgrade, permitLimitBreak, permitEvolution};
}

void CharaDetailUI::Setup(Handle<CharaDetailPlayer> owner, eCharaCommonCategoryType firstCategory,
                          Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
                          Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode,
                          bool disableVoiceTab, bool disableSkillExpGauge, eStatusCategoryType startTab) {
    if (!GameSystem::Inst() || !userCharacterData) {
        return;
    }
    m_Owner = std::move(owner);
    m_UserCharacterData = std::move(userCharacterData);
    m_UserWeaponData = std::move(userWeaponData);
    m_UserOrbData = std::move(userOrbData);
    m_UserAbilityData = std::move(userAbilityData);
    m_SubGroupCategoryCurrent = m_SubGroupCategoryNext = firstCategory;

    const CharacterParam& param = *m_UserCharacterData->Param();
    const CharacterEvolutionListDB& evolutions = Game().DbMng()->CharaEvolutionListDB();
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
    if (m_CharaStatusGroup && SubGroup(eCategory::Status) == m_CharaStatusGroup) {
        m_CharaStatusGroup->Setup(m_UserCharacterData, m_UserWeaponData, m_UserOrbData, m_UserAbilityData);
        ApplyStatusGroup(mode, disableSkillExpGauge, startTab);
        if (disableVoiceTab || !Game().TutorialMng()->IsFinishedTutorialSeq()) {
            m_CharaStatusGroup->SetInteractableCategory(eStatusCategoryType::Voice, false);
        }
    }
    SetupGrowthPanels();
    if (m_CharaViewController) {
        LoadView(GetActiveViewType(), true);
        m_CharaViewController->SetReflection(param.RareType(), param.ArousalLv());
    }
}

void CharaDetailUI::ApplyStatusGroup(eMode mode, bool disableSkillExpGauge, eStatusCategoryType startTab) {
    CharaStatusGroup& status = *m_CharaStatusGroup;
    const CharacterParam& param = *m_UserCharacterData->Param();
    const std::optional<int>& friendship = m_Owner ? m_Owner->Friendship() : std::nullopt;
    const std::optional<int64_t>& friendshipExp = m_Owner ? m_Owner->FriendshipExp() : std::nullopt;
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
        status.SetActiveEvolutionToggleState(false, false);
        status.SetActiveEvolutionToggleState(true, false);
        status.SetEvolutionToggleUndecided();
    } else {
        int before = -1;
        const bool hasEvolved = CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(
            Game().DbMng()->CharaEvolutionListDB(), param.CharaID(), before);
        status.SetActiveEvolutionToggleState(true, hasEvolved);
        status.SetEvolutionToggleState(m_CharaEvolutionSwitchID[0] != param.ViewCharaID() &&
                                       m_CharaEvolutionSwitchID[1] == param.ViewCharaID());
    }
    status.SetSkillExpGauge(disableSkillExpGauge);
    status.SetStatusDetailCallback(Bind(this, &CharaDetailUI::OnClickOpenStateDetailCallback));
    status.SetStatusInfoCallback(Bind(this, &CharaDetailUI::OnClickInfoButtonCallback));
    status.SetCharacterToggleCallback(Bind(this, &CharaDetailUI::OnClickViewTabButton));
    status.SetEvolutionToggleCallback(Bind(this, &CharaDetailUI::OnClickSwitchEvolutionButton));
    status.SetSkillAbilityInfoCallback(Bind(this, &CharaDetailUI::OpenAbilityInfo));
    status.SaveToggleState();
}

void CharaDetailUI::SetupGrowthPanels() {
    // The growth panels come with the growth screens; until then no opener permits them.
    if (m_CategoryPermission[ToInt(eCategory::Upgrade)]) {
        Unbuilt("the upgrade panel of the character detail");
    }
    if (m_CategoryPermission[ToInt(eCategory::LimitBreak)]) {
        Unbuilt("the limit break panel of the character detail");
    }
    if (m_CategoryPermission[ToInt(eCategory::Evolution)]) {
        Unbuilt("the evolution panel of the character detail");
    }
    if (!m_CharaCommonGroup) {
        return;
    }
    for (const eCategory category : {eCategory::Upgrade, eCategory::LimitBreak, eCategory::Evolution}) {
        m_CharaCommonGroup->SetInteractableCategory(category, CanUse(category));
    }
}

bool CharaDetailUI::CanUse(eCharaCommonCategoryType category) const {
    if (!m_CategoryPermission[ToInt(category)] || !m_UserCharacterData) {
        return category == eCategory::Status;
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    const int64_t mngID = m_UserCharacterData->MngID();
    switch (category) {
    case eCategory::Upgrade: return param.Lv() < param.MaxLv();
    case eCategory::LimitBreak: return mngID != -1 && !EditUtility::IsMaxLimitBreakLevel(param.LimitBreak());
    case eCategory::Evolution: return mngID != -1 && EditUtility::IsExistEvolution(mngID);
    default: return true;
    }
}

// Playing.

void CharaDetailUI::PlayIn() {
    Game().BackGroundManager()->Open(BGLayer::OverlayUI1, UIBackGroundManager::eBackGroundID::Common, true);
    m_Step = eStep::BGIn;
}

void CharaDetailUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    Show(m_CharaViewController, false);
    for (const Handle<UIGroup>& group : m_MainGroups) {
        group->Close();
    }
    if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
        current->Close();
    }
    Game().BackGroundManager()->Close(BGLayer::OverlayUI1);
}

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

CharaDetailUI::eCharaCommonCategoryType CharaDetailUI::GetCurrentCategory() const {
    return m_CharaCommonGroup ? m_CharaCommonGroup->GetCurrentCategory() : m_SubGroupCategoryCurrent;
}

Handle<UIGroup> CharaDetailUI::SubGroup(eCharaCommonCategoryType category) const {
    const int index = ToInt(category);
    return HasIndex(m_SubGroups, index) ? m_SubGroups[index] : nullptr;
}

void CharaDetailUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide:
    case eStep::In: SetEnableInput(false); break;
    case eStep::Idle: {
        SetEnableInput(true);
        for (const Handle<UIGroup>& group : m_SubGroups) {
            if (group) {
                group->SetEnableInput(group == SubGroup(m_SubGroupCategoryCurrent));
            }
        }
        // The tips of the growth categories, after the first of them.
        static constexpr std::array<eTutorialTipsListDB, 3> TIPS{eTutorialTipsListDB::FIRST_CHARA_UPGRADE,
                                                                 eTutorialTipsListDB::FIRST_CHARA_LIMITBREAK,
                                                                 eTutorialTipsListDB::FIRST_CHARA_EVOLUTION};
        if (m_SubGroupCategoryCurrent != eCategory::Status) {
            Game().TutorialMng()->OpenTipsWindowIfNotOccurred(TIPS.at(ToInt(m_SubGroupCategoryCurrent) - 1));
        }
        break;
    }
    case eStep::End:
        SetEnableInput(false);
        if (m_CharaViewController) {
            m_CharaViewController->Destroy();
        }
        break;
    case eStep::StateDetail: {
        if (!m_StateDetailGroup) {
            m_Step = eStep::Idle;
            break;
        }
        CharaDetailInfo info =
            CharaDetailInfo::Of(*m_UserCharacterData, m_Friendship, m_UserWeaponData, m_UserOrbData, m_UserAbilityData);
        if (!m_UserWeaponData) {
            info.m_WeaponLv = 0;
        }
        m_StateDetailGroup->SetCharacter(info);
        m_StateDetailGroup->Open();
        break;
    }
    case eStep::IllustViewIn:
        m_IsRareIllust = IsRare();
        Game().FadeMng()->FadeOut(Color::White(),
                                  m_IsRareIllust ? ILLUST_VIEW_FADETIME_OUT_RARE : ILLUST_VIEW_FADETIME_OUT);
        break;
    default: SetEnableInput(step == eStep::Idle); break;
    }
}

void CharaDetailUI::Update() {
    switch (m_Step) {
    case eStep::BGIn:
        if (!Game().BackGroundManager()->IsLoadingAny()) {
            ChangeStep(eStep::In);
            for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
                anim->PlayIn();
            }
            for (const Handle<UIGroup>& group : m_MainGroups) {
                group->Open();
            }
            if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
                current->Open();
            }
        }
        break;
    case eStep::In: {
        const bool animsDone = std::ranges::none_of(m_AnimUIPlayerArray, [](const Handle<AnimUIPlayer>& anim) {
            return anim->State() == AnimUIPlayer::STATE_IN;
        });
        const bool groupsDone = std::ranges::all_of(m_MainGroups, [](const Handle<UIGroup>& g) { return g->IsIdle(); });
        const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
        if (animsDone && groupsDone && (!current || current->IsIdle())) {
            if (m_CharaCommonGroup) {
                m_CharaCommonGroup->OnClickStatus = Bind(this, &CharaDetailUI::OnClickCategory_Status);
                m_CharaCommonGroup->OnClickUpgrade = Bind(this, &CharaDetailUI::OnClickCategory_Upgrade);
                m_CharaCommonGroup->OnClickLimitBreak = Bind(this, &CharaDetailUI::OnClickCategory_LimitBreak);
                m_CharaCommonGroup->OnClickEvolution = Bind(this, &CharaDetailUI::OnClickCategory_Evolution);
            }
            ChangeStep(eStep::Idle);
        }
        break;
    }
    case eStep::Idle: UpdateIdle(); break;
    case eStep::IdleSubGroup: UpdateIdleSubGroup(); break;
    case eStep::UpdateEffectUpgrade:
    case eStep::UpdateEffectLimitBreak:
    case eStep::UpdateEffectEvolution: Unbuilt("the growth effects of the character detail"); break;
    case eStep::Out: {
        const bool animsDone = std::ranges::none_of(m_AnimUIPlayerArray, [](const Handle<AnimUIPlayer>& anim) {
            return anim->State() == AnimUIPlayer::STATE_OUT;
        });
        const bool groupsDone =
            std::ranges::all_of(m_MainGroups, [](const Handle<UIGroup>& g) { return g->IsDonePlayOut(); });
        const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
        const bool viewDone = !m_CharaViewController || m_CharaViewController->IsDonePlayOut();
        if (animsDone && groupsDone && (!current || current->IsDonePlayOut()) && viewDone) {
            ChangeStep(eStep::End);
        }
        break;
    }
    case eStep::StateDetail:
        if (!m_StateDetailGroup->IsOpen()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::IllustViewIn:
    case eStep::IllustView:
    case eStep::IllustViewLoad:
    case eStep::IllustViewRotateFadeOut:
    case eStep::IllustViewRotateFadeIn:
    case eStep::IllustViewVertical:
    case eStep::IllustViewOut: UpdateIllustView(); break;
    default: break;
    }
}

void CharaDetailUI::UpdateIdle() {
    if (m_EnhanceEffectType != EnhanceEffectType::None) {
        Unbuilt("the growth effects of the character detail");
        m_EnhanceEffectType = EnhanceEffectType::None;
        return;
    }
    if (m_SubGroupCategoryNext != m_SubGroupCategoryCurrent) {
        m_SubStep = eSubGroupStep::StartCloseCurrent;
        ChangeStep(eStep::IdleSubGroup);
    }
}

void CharaDetailUI::UpdateIdleSubGroup() {
    GlobalUI& header = *Game().GetGlobalUI();
    switch (m_SubStep) {
    case eSubGroupStep::StartCloseCurrent: {
        const auto active =
            m_CharaViewController ? m_CharaViewController->GetActiveViewTypes() : std::vector<eViewType>{};
        m_ChangeCardIllustView = !active.empty() && active.front() != eViewType::Illust;
        if (m_ChangeCardIllustView) {
            m_CharaStatusGroup->SetCharacterToggleState(false);
            LoadView(eViewType::Illust, false);
        }
        header.CloseSceneInfo();
        if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
            current->Close();
        }
        m_SubStep = eSubGroupStep::WaitCloseCurrent;
        break;
    }
    case eSubGroupStep::WaitCloseCurrent: {
        const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
        if ((!current || current->IsDonePlayOut()) && !header.IsPlayingInOutSceneInfo()) {
            m_SubStep = eSubGroupStep::StartOpenNext;
        }
        break;
    }
    case eSubGroupStep::StartOpenNext:
        if (const Handle<UIGroup> next = SubGroup(m_SubGroupCategoryNext)) {
            next->Open();
        }
        if (m_Owner && m_Owner->SceneInfoStack()) {
            m_Owner->SceneInfoStack()->m_SceneInfo = SceneInfoOf(m_SubGroupCategoryNext);
        }
        header.ApplySceneInfoLatest();
        m_SubStep = eSubGroupStep::WaitOpenNext;
        break;
    case eSubGroupStep::WaitOpenNext: {
        const Handle<UIGroup> next = SubGroup(m_SubGroupCategoryNext);
        const bool viewReady = !m_ChangeCardIllustView || m_CharaViewController->IsIdle();
        if ((!next || next->IsIdle()) && viewReady) {
            m_SubStep = eSubGroupStep::End;
            m_SubGroupCategoryCurrent = m_SubGroupCategoryNext;
            ChangeStep(eStep::Idle);
        }
        break;
    }
    default: break;
    }
}

// Choosing.

void CharaDetailUI::OnClickCategory(eCharaCommonCategoryType category) {
    m_SubGroupCategoryNext = category;
    if (category != m_SubGroupCategoryCurrent) {
        SetEnableInput(false);
    }
    RefreshRadioButton(category, false);
}

void CharaDetailUI::RefreshRadioButton(eCharaCommonCategoryType current, bool activateOnly) {
    if (!m_CharaCommonGroup) {
        return;
    }
    CharaCommonGroup& row = *m_CharaCommonGroup;
    row.SetEnableRadioButton(eCategory::Status, current != eCategory::Status);
    for (const eCategory category : {eCategory::Upgrade, eCategory::LimitBreak, eCategory::Evolution}) {
        if (!m_CategoryPermission[ToInt(category)]) {
            continue;
        }
        const bool usable = CanUse(category);
        if ((!row.GetInteractableCategory(category) && usable) || !activateOnly) {
            row.SetEnableRadioButton(category, true);
            row.SetInteractableCategory(category, usable);
            if (usable && category == current) {
                row.SetEnableRadioButton(category, false);
            }
        }
    }
}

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

int CharaDetailUI::GetDisplayCharacterID() const {
    const bool after = m_CharaStatusGroup && m_CharaStatusGroup->GetEvolutionToggleState();
    return m_CharaEvolutionSwitchID[after ? 1 : 0];
}

void CharaDetailUI::LoadView(SelectedCharaInfoCharacterViewController::eViewType viewType, bool withCallback) {
    m_CharaViewController->RequestLoadView(viewType, GetDisplayCharacterID(), false, -1, true,
                                           withCallback ? Bind(this, &CharaDetailUI::OnFinishInCallback)
                                                        : Callback<>());
}

void CharaDetailUI::OnClickViewTabButton(int index) {
    if (!m_CharaViewController || !m_CharaViewController->IsIdle()) {
        return;
    }
    LoadView(ConvertToViewType(index), true);
    m_CharaStatusGroup->SaveToggleState();
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->SetEnableRadioButton(false);
    }
}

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
        m_CharaCommonGroup->SetEnableRadioButton(true);
        m_CharaCommonGroup->SetEnableRadioButton(m_SubGroupCategoryCurrent, false);
    }
}

void CharaDetailUI::OnClickOpenStateDetailCallback() {
    if (m_Step == eStep::Idle) {
        ChangeStep(eStep::StateDetail);
    }
}

void CharaDetailUI::OnClickCloseStateDetailCallback() {
    if (m_StateDetailGroup) {
        m_StateDetailGroup->Close();
    }
}

void CharaDetailUI::OnClickInfoButtonCallback() {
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
        m_AbilityInfoGroup->SetUp(userAbilityData);
        m_AbilityInfoGroup->Open();
    }
}

void CharaDetailUI::OnClickScreen() {
    OnClickScreenCallback();
}

// The illustration viewer.

bool CharaDetailUI::IsRare() const {
    return CharacterListDB_Ext::GetParam(Game().DbMng()->CharaListDB(), GetDisplayCharacterID()).m_Rare == RARE_ILLUST;
}

void CharaDetailUI::OnClickIllustCallBack() {
    if (m_Step != eStep::Idle || !m_IllustViewGroup || !m_ViewIllust) {
        return;
    }
    ChangeStep(eStep::IllustViewIn);
    OnStartViewIllust();
}

void CharaDetailUI::SizeViewIllust(bool isVertical) {
    const Handle<Node> picture = m_ViewIllust->GetNode();
    const Vector2 screen = GetNode()->LocalRect().Size();
    picture->SetLocalEulerAngles({0, 0, isVertical ? 90.0f : 0.0f});
    if (!isVertical) {
        picture->SetSizeDelta(screen);
        return;
    }
    const Ref<Sprite> sprite = m_ViewIllust->GetSprite();
    const Vector2 size = sprite ? sprite->GetRect().Size() : screen;
    picture->SetSizeDelta({screen.y, std::min(screen.x, screen.y * size.y / size.x)});
}

void CharaDetailUI::UpdateIllustView() {
    FadeManager& fade = *Game().FadeMng();
    const float fadeIn = m_IsRareIllust ? ILLUST_VIEW_FADETIME_IN_RARE : ILLUST_VIEW_FADETIME_IN;
    const float fadeOut = m_IsRareIllust ? ILLUST_VIEW_FADETIME_OUT_RARE : ILLUST_VIEW_FADETIME_OUT;
    Vector2 touch;
    const bool touched = InputTouch::Inst()->DetectTriggerOfSingleTouch(touch, 0);
    const auto background = [] { return Game().BackGroundManager()->GetHandler(BGLayer::OverlayUI1); };
    switch (m_Step) {
    case eStep::IllustViewIn:
        if (fade.IsComplete()) {
            m_Step = eStep::IllustViewLoad;
            Show(m_MenuObject, false);
            Show(m_IllustBG, m_IsRareIllust);
            m_ViewIllust->Apply(GetDisplayCharacterID(), false,
                                m_IsRareIllust ? CharaIllust::eCharaIllustType::Full
                                               : CharaIllust::eCharaIllustType::Chara);
            Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
            m_IllustViewGroup->Open();
            SizeViewIllust(false);
        }
        break;
    case eStep::IllustViewLoad:
        // A picture that failed shows the blank one, which counts as loaded.
        if (m_ViewIllust->IsDoneLoad() || !m_ViewIllust->GetSpriteHandler() ||
            m_ViewIllust->GetSpriteHandler()->IsError()) {
            m_Step = eStep::IllustView;
            Game().GetLoadingUI()->Close();
            fade.FadeIn(Color::White(), fadeIn);
        }
        break;
    case eStep::IllustView:
        if (touched && fade.IsComplete()) {
            m_Step = eStep::IllustViewRotateFadeOut;
            fade.FadeOut(Color::White(), fadeOut);
        }
        break;
    case eStep::IllustViewRotateFadeOut:
        if (fade.IsComplete()) {
            m_Step = eStep::IllustViewRotateFadeIn;
            fade.FadeIn(Color::White(), fadeIn);
            SizeViewIllust(true);
            if (const auto bg = background()) {
                bg->RotateVertical(true);
            }
        }
        break;
    case eStep::IllustViewRotateFadeIn:
        if (fade.IsComplete()) {
            m_Step = eStep::IllustViewVertical;
        }
        break;
    case eStep::IllustViewVertical:
        if (touched) {
            m_Step = eStep::IllustViewOut;
            fade.FadeOut(Color::White(), fadeOut);
        }
        break;
    case eStep::IllustViewOut:
        if (fade.IsComplete()) {
            m_IllustViewGroup->Hide();
            if (const auto bg = background()) {
                bg->RotateVertical(false);
            }
            OnEndViewIllust();
            m_ViewIllust->Destroy();
            SizeViewIllust(false);
            Show(m_MenuObject, true);
            fade.FadeIn(Color::White(), fadeIn);
            Show(m_IllustBG, false);
            ChangeStep(eStep::Idle);
        }
        break;
    default: break;
    }
}

// Growth.

void CharaDetailUI::OpenUpgradeConfirmWindow() {
    Unbuilt("the upgrade confirmation of the character detail");
}

void CharaDetailUI::OnClickDecideButtonCallback() {
    Unbuilt("the upgrade request of the character detail");
}

void CharaDetailUI::PlayUpgradeExpGauge() {
    Unbuilt("the experience gauge of the upgrade panel");
}

void CharaDetailUI::OnResponse_Upgrade(WWWTypes::ResultCode resultCode, int successLevel) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_UpgradeSuccessLevel = successLevel;
    m_EnhanceEffectType = EnhanceEffectType::Upgrade;
}

void CharaDetailUI::OnResponse_LimitBreak(WWWTypes::ResultCode resultCode, int limitBreakBefore, int limitBreakAfter) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_LimitBreakBefore = limitBreakBefore;
    m_LimitBreakAfter = limitBreakAfter;
    m_EnhanceEffectType = EnhanceEffectType::LimitBreak;
}

void CharaDetailUI::OnResponse_Evolution(WWWTypes::ResultCode resultCode, LevelInfo beforeLevelInfo,
                                         LevelInfo afterLevelInfo) {
    if (resultCode != WWWTypes::ResultCode::SUCCESS) {
        SetEnableInput(true);
        return;
    }
    m_EvolutionLevelInfoBefore = beforeLevelInfo;
    m_EvolutionLevelInfoAfter = afterLevelInfo;
    m_EnhanceEffectType = EnhanceEffectType::Evolution;
}

void CharaDetailUI::DispEvolutionLevel(bool isActive) {
    Show(m_EvolutionLevelRoot, isActive);
    if (!isActive) {
        return;
    }
    if (m_EvolutionLevelCanvasGroup) {
        m_EvolutionLevelCanvasGroup->SetAlpha(1);
    }
    const auto show = [](const Handle<LevelDisplay>& display, const LevelInfo& info) {
        if (display) {
            display->SetLevel(info.m_NowLevel, info.m_MaxLevel);
            display->SetLimitBreakIconValue(info.m_LimitBreak);
        }
    };
    show(m_EvolutionLevelDisplayBefore, m_EvolutionLevelInfoBefore);
    show(m_EvolutionLevelDisplayAfter, m_EvolutionLevelInfoAfter);
}

void CharaDetailUI::EvolutionFadeOut(float startAlpha, float endAlpha, float sec) {
    m_EvolutionFadeElapsed = m_EvolutionFadeElapsedMax = sec;
    m_EvolutionFadeStartAlpha = startAlpha;
    m_EvolutionFadeEndAlpha = endAlpha;
}

void CharaDetailUI::EvolutionFadeOutUpdate() {
    if (m_EvolutionFadeElapsed <= 0) {
        return;
    }
    m_EvolutionFadeElapsed = std::max(m_EvolutionFadeElapsed - Time::Delta(), 0.0f);
    const float t =
        m_EvolutionFadeElapsedMax > 0 ? Clamp01(1 - m_EvolutionFadeElapsed / m_EvolutionFadeElapsedMax) : 1.0f;
    if (m_EvolutionLevelCanvasGroup) {
        m_EvolutionLevelCanvasGroup->SetAlpha(m_EvolutionFadeStartAlpha +
                                              (m_EvolutionFadeEndAlpha - m_EvolutionFadeStartAlpha) * t);
    }
}

void CharaDetailUI::ReplaceCardIllust() {
    const auto available = [](const Ref<SpriteHandler>& picture) { return picture && picture->IsAvailable(); };
    if (m_CharaViewController && available(m_CharacterIllustBefore) && available(m_CharacterIllustAfter)) {
        m_CharaViewController->Replace(m_UserCharacterData->Param()->CharaID(), false);
    }
}

void CharaDetailUI::Destroy() {
    if (std::exchange(m_IsDestroyed, true)) {
        return;
    }
    for (Ref<SpriteHandler>* picture : {&m_CharacterIllustBefore, &m_CharacterIllustAfter}) {
        if (*picture) {
            Game().SpriteMng()->Unload(std::exchange(*picture, nullptr));
        }
    }
    if (m_CharaViewController) {
        m_CharaViewController->Destroy();
    }
    if (m_CharaCommonGroup) {
        m_CharaCommonGroup->Destroy();
    }
    if (m_CharaStatusGroup) {
        m_CharaStatusGroup->Destroy();
    }
    OnClickScreenCallback = nullptr;
    MenuUIBase::Destroy();
}
