/*
 * Runs the character detail overlay as a step machine that Update drives: load the child scene and
 * the voice cue sheet, set up the screen and play it in, run it, then unload and give the back
 * button back. Every opening ends in the first Open, which only stores the request and blocks
 * input; loading starts in the next Update. Close starts the play out, clears the per-opening
 * state and raises OnClose, but the step stays Main until UpdateMain sees that the screen has
 * ended. ForceHide leaves this path from any step.
 */
#include "character/detail/CharaDetailPlayer.h"

#include "assets/sound/SoundManager.h"
#include "battle/SkillLearnData.h"
#include "character/CharacterUtility.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserSupportData.h"
#include "data/save/OfflineSaveData.h"
#include "goals/mission/MissionManager.h"
#include "growth/CharaDetailUI.h"
#include "growth/EditUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"

FIELDS(CharaDetailPlayer);

namespace {

constexpr eChildSceneID SCENE_ID = eChildSceneID::CharaDetailUI;

GameSystem& Game() {
    return *GameSystem::Inst();
}

// Builds character data that belongs to no inventory, from the numbers in the support data, so
// that the screen can show it like an owned character. The levels come from the support data, the
// skill ids and experience tables from the card.
Ref<UserCharacterData> SupportCharacter(const UserSupportData& support) {
    const auto character = MakeRef<UserCharacterData>();
    CharacterParam& param = *character->Param();
    CharacterUtility::SetupCharacterParam(param, -1, support.CharaID(), support.CharaID(), support.Lv(),
                                          support.MaxLv(), support.Exp(), support.LimitBreak(), support.ArousalLv(),
                                          support.DuplicatedCount());
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(Game().DbMng()->CharaListDB(), support.CharaID());
    // The support data gives the skill's level but not its cap, so the cap is worked out here.
    const int uniqueMax =
        EditUtility::GetUniqueSkillMaxLv(support.CharaID(), support.LimitBreak(), card.m_Rare, support.ArousalLv());
    param.SetUniqueSkillLearnDatas({MakeRef<SkillLearnData>(card.m_CharaSkillID, support.UniqueSkillLv(), uniqueMax, 0,
                                                            card.m_CharaSkillExpTableID, true)});
    std::vector<Ref<SkillLearnData>> classSkills;
    const int classMax = EditUtility::GetSkillMaxLv(support.CharaID(), support.LimitBreak());
    // The card decides how many skills there are, so surplus levels are ignored: two ids on the
    // card and levels {6, 4, 9} give skills at 6 and 4.
    for (int i = 0; i < Count(card.m_ClassSkillIDs); ++i) {
        // A server that sends fewer levels than the card has skills leaves the rest at the first level.
        const int level = HasIndex(support.ClassSkillLvs(), i) ? support.ClassSkillLvs()[i] : 1;
        const int8_t table = HasIndex(card.m_ClassSkillExpTableIDs, i) ? card.m_ClassSkillExpTableIDs[i] : int8_t(-1);
        classSkills.push_back(MakeRef<SkillLearnData>(card.m_ClassSkillIDs[i], level, classMax, 0, table, true));
    }
    param.SetClassSkillLearnDatas(std::move(classSkills));
    return character;
}

} // namespace

void CharaDetailPlayer::Open(eCategory initialCategory, Ref<UserCharacterData> userCharacterData,
                             Ref<UserWeaponData> userWeaponData, Ref<UserMasterOrbData> userOrbData,
                             Ref<UserAbilityData> userAbilityData, eMode mode, eStatusCategoryType startTab,
                             bool disableVoiceTab) {
    // An opening is taken only while nothing is on show. TitleBack counts as such, so that the
    // details can open again after ForceHide.
    if (m_Step != eStep::Hide && m_Step != eStep::TitleBack) {
        return;
    }
    m_IsTransitTrigger = false;
    m_InitialCategory = m_LastCategory = initialCategory;
    m_Mode = mode;
    m_StartTab = startTab;
    // Both values go back to their defaults here, so SetSceneInfo and SetPlayOutSceneInfo take
    // effect only when called after Open. The scene info must also be set before the setup step
    // puts it on the header's stack.
    m_SceneInfo = eSceneInfo::CharaDetail;
    m_IsPlayOutSceneInfo = true;
    m_DisableVoiceTab = disableVoiceTab;
    GlobalUI& header = *Game().GetGlobalUI();
    // Must be read before the handler is replaced; the other way round, our own handler would be
    // saved and later put back as the caller's.
    m_SavedBackButtonCallBack = header.GetBackButtonCallBack();
    header.SetBackButtonCallBack(Bind(this, &CharaDetailPlayer::OnClickBackButton));
    OnClose.Clear();
    m_UserCharacterData = std::move(userCharacterData);
    m_UserWeaponData = std::move(userWeaponData);
    m_UserOrbData = std::move(userOrbData);
    m_UserAbilityData = std::move(userAbilityData);
    // Input stays blocked until UpdateMain first sees the screen idle. The flag records that a
    // block is held, so that it is released once.
    Game().InputBlock()->SetBlockObj(GetNode(), true);
    m_IsInputBlock = true;
    m_Step = eStep::UILoad;
}

void CharaDetailPlayer::Open(Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
                             Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode,
                             eStatusCategoryType startTab, bool disableVoiceTab) {
    Open(eCategory::Status, std::move(userCharacterData), std::move(userWeaponData), std::move(userOrbData),
         std::move(userAbilityData), mode, startTab, disableVoiceTab);
}

// Shows the character with its ability data but without a weapon or an orb. The flag picks only
// the tab; the category is Status either way.
void CharaDetailPlayer::Open(int64_t charaMngID, bool profileStart) {
    if (charaMngID == -1) {
        return;
    }
    const UserDataManager& user = *Game().UserDataMng();
    Ref<UserCharacterData> character = user.GetUserCharaData(charaMngID);
    if (!character) {
        return;
    }
    Open(std::move(character), nullptr, nullptr, user.GetUserAbilityDataFromCharaMngID(charaMngID), eMode::Normal,
         profileStart ? eStatusCategoryType::Profile : eStatusCategoryType::Status, false);
}

void CharaDetailPlayer::OpenManagedBattlePartyMember(int partyIndex, int partySlotIndex) {
    const UserDataManager& user = *Game().UserDataMng();
    const auto& parties = user.UserBattlePartyDatas();
    // A party or a slot that is not there would open an empty screen that takes no input; there is nothing to show.
    if (!HasIndex(parties, partyIndex) || !parties[partyIndex]) {
        return;
    }
    const UserBattlePartyData& party = *parties[partyIndex];
    const int64_t charaMngID = party.GetMemberAt(partySlotIndex);
    Ref<UserCharacterData> character = user.GetUserCharaData(charaMngID);
    if (!character) {
        return;
    }
    // Only the character is required. The weapon, orb and ability lookups are passed on unchecked,
    // since null is an accepted value for them: the opening by id passes null for two of them.
    Open(std::move(character), user.GetUserWpnData(party.GetWeaponAt(partySlotIndex)),
         user.GetUserMasterOrbData(party.OrbID()), user.GetUserAbilityDataFromCharaMngID(charaMngID), eMode::Normal,
         eStatusCategoryType::Status, false);
}

void CharaDetailPlayer::Open(const UserSupportData& supportData, Ref<UserMasterOrbData> userOrbData) {
    // The inner Open makes the same check but does not report a refusal, so it is repeated here
    // for the sake of the lines that follow that call.
    if (m_Step != eStep::Hide && m_Step != eStep::TitleBack) {
        return;
    }
    Ref<UserWeaponData> weapon;
    // An id of -1 stands for no weapon, and the reference then stays null. The ability board below
    // works the same way.
    if (supportData.WeaponID() != -1) {
        weapon = MakeRef<UserWeaponData>();
        CharacterUtility::SetupWeaponParam(*weapon->Param(), -1, supportData.WeaponID(), supportData.WeaponLv(), 0,
                                           supportData.WeaponSkillLv(), supportData.WeaponSkillExp());
    }
    Ref<UserAbilityData> ability;
    if (supportData.AbilityBoardID() != -1) {
        ability = MakeRef<UserAbilityData>();
        CharacterUtility::SetupAbilityParam(*ability->Param(), supportData.AbilityBoardID(),
                                            supportData.AbilityEquipItemIDs());
    }
    Open(SupportCharacter(supportData), std::move(weapon), std::move(userOrbData), std::move(ability), eMode::StateOnly,
         eStatusCategoryType::Status, false);
    // Only once the opening is accepted, so that a refused one leaves the friendship of the one on show.
    m_FriendShip = supportData.FriendShip();
    m_FriendShipExp = supportData.FriendShipExp();
    // Still in time, because the setup step reads the flag in a later Update. Close and ForceHide
    // set it back to false, so the next character gets its gauge again.
    m_DisableSkillExpGauge = true;
}

void CharaDetailPlayer::OpenProfileOnly(int charaId, int arousalLv) {
    Ref<UserCharacterData> character = UIUtility::CreateUserCharacterDefaultData(charaId);
    character->Param()->SetArousalLv(arousalLv);
    Open(std::move(character), nullptr, nullptr, nullptr, eMode::ProfileOnly, eStatusCategoryType::Status, false);
}

// The array follows eCategory, with Status first: (true, false, true) is stored as {true, true,
// false, true}, which permits Upgrade and Evolution but not LimitBreak. Open leaves it alone, so
// this may be called before or after Open, as long as the setup step has not run.
void CharaDetailPlayer::SetCategoryPermission(bool permitUpgrade, bool permitLimitBreak, bool permitEvolution) {
    m_CategoryPermission = {true, permitUpgrade, permitLimitBreak, permitEvolution};
}

// Runs one step per call; a step set by a handler takes effect in the next Update.
void CharaDetailPlayer::Update() {
    switch (m_Step) {
    case eStep::UILoad: {
        Game().GetSceneLoader()->AdditiveChildSceneAsync(SCENE_ID);
        // Without a character or a named type no cue sheet is loaded. The stored name then stays
        // empty, and that is what the unloading code checks.
        const eCharaNamedType named =
            m_UserCharacterData ? m_UserCharacterData->Param()->NamedType() : eCharaNamedType::None;
        if (named != eCharaNamedType::None) {
            m_VoiceCueSheet = Game().SoundMng()->GetVoiceCueSheet(named);
            Game().SoundMng()->LoadVoiceCueSheet(m_VoiceCueSheet);
        }
        m_Step = eStep::LoadWait;
        break;
    }
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::SetupAndPlayIn: UpdateSetupAndPlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::UnloadBegin: UpdateUnloadBegin(); break;
    case eStep::UnloadWait: UpdateUnloadWait(); break;
    case eStep::Hide:
    case eStep::TitleBack: break;
    }
}

// Waits for the scene and the sounds together, so that the screen does not become active while cue
// sheets are still loading.
void CharaDetailPlayer::UpdateLoadWait() {
    SceneLoader& loader = *Game().GetSceneLoader();
    if (!loader.IsCompleteAdditiveChildScene(SCENE_ID) || Game().SoundMng()->IsLoadingCueSheets()) {
        return;
    }
    loader.ActivationChildScene(SCENE_ID);
    m_Step = eStep::SetupAndPlayIn;
}

void CharaDetailPlayer::UpdateSetupAndPlayIn() {
    m_UI = UIUtility::GetMenuComponent<CharaDetailUI>(SceneDefine::GetSceneInfo(SCENE_ID).m_SceneName);
    // Not found yet: the step stays the same and the lookup is tried again in the next Update.
    if (!m_UI) {
        return;
    }
    // The entry is kept so that Close can remove exactly this one from the header's stack.
    m_SceneInfoStack = Game().GetGlobalUI()->AddSceneInfoStack(eBackButtonIconType::Back, m_SceneInfo);
    m_UI->SetCategoryPermission(m_CategoryPermission[1], m_CategoryPermission[2], m_CategoryPermission[3]);
    m_UI->Setup(this, m_InitialCategory, m_UserCharacterData, m_UserWeaponData, m_UserOrbData, m_UserAbilityData,
                m_Mode, m_DisableVoiceTab, m_DisableSkillExpGauge, m_StartTab);
    // Back to Status alone, which is what limits SetCategoryPermission to one opening.
    m_CategoryPermission = {true, false, false, false};
    m_UI->OnStartViewIllust.Add(Bind(this, &CharaDetailPlayer::OnStartIllustView));
    m_UI->OnEndViewIllust.Add(Bind(this, &CharaDetailPlayer::OnEndIllustView));
    m_UI->PlayIn();
    m_Step = eStep::Main;
}

void CharaDetailPlayer::UpdateMain() {
    using eUIStep = CharaDetailUI::eStep;
    // The screen may go before it has played out, with the scene below it: a main scene that leaves while the details
    // are open takes their child scene along. The details then end as if they had been closed.
    if (!m_UI) {
        if (m_IsInputBlock) {
            LeaveInputBlock();
        }
        // Must come before the step changes, because Close does nothing outside Main and OnClose
        // would then not be raised.
        Close();
        m_Step = eStep::UnloadBegin;
        return;
    }
    if (m_IsInputBlock && m_UI->GetStep() == eUIStep::Idle) {
        LeaveInputBlock();
    }
    // The screen asks for an unlock by waiting in one of its own steps. It goes on only when
    // CompleteUnlock is called, here or from UpdateUnlock.
    if (m_UI->IsWaitingUnlock()) {
        Unlock& unlock = *Game().GetUnlock();
        switch (m_UI->GetStep()) {
        case eUIStep::WaitUnlock_Upgrade: unlock.Play(Unlock::eStartPoint::WeaponUnlock, false, false); break;
        case eUIStep::WaitUnlock_Evolution: unlock.Play(Unlock::eStartPoint::CharaQuestUnlock, false, false); break;
        default:
            // A limit break unlocks nothing.
            m_UI->CompleteUnlock();
            return;
        }
        m_Step = eStep::Unlock;
        return;
    }
    // Reached after Close has started the play out and the screen has finished it.
    if (m_UI->IsMenuEnd()) {
        m_Step = eStep::UnloadBegin;
    }
}

void CharaDetailPlayer::UpdateUnlock() {
    const Unlock& unlock = *Game().GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Set first, because Close below works only in Main.
    m_Step = eStep::Main;
    if (!m_UI) {
        return; // Gone with the scene below: the main step ends the details.
    }
    if (unlock.GetResult() == Unlock::eResult::Success_GotoCharaQuest) {
        Close();
        m_IsTransitTrigger = true;
        // The play out has only just begun; UpdateUnloadBegin waits for its end before it destroys
        // the screen.
        m_Step = eStep::UnloadBegin;
        return;
    }
    m_UI->CompleteUnlock();
    Game().MissionMng()->ExecuteReserveGetAll();
}

void CharaDetailPlayer::UpdateUnloadBegin() {
    // Coming from UpdateUnlock, the screen may still be playing out. If it is already gone, the
    // last category stays the one that the details opened with.
    if (m_UI) {
        if (!m_UI->IsMenuEnd()) {
            return;
        }
        m_LastCategory = m_UI->GetCurrentCategory();
        std::exchange(m_UI, nullptr)->Destroy();
    }
    Game().GetSceneLoader()->UnloadChildSceneAsync(SCENE_ID);
    if (!m_VoiceCueSheet.empty()) {
        // Emptying the name along with the release keeps a later ForceHide from unloading the
        // sheet a second time.
        Game().SoundMng()->UnloadVoiceCueSheet(std::exchange(m_VoiceCueSheet, {}));
    }
    m_Step = eStep::UnloadWait;
}

void CharaDetailPlayer::UpdateUnloadWait() {
    if (!Game().GetSceneLoader()->IsCompleteUnloadChildScene(SCENE_ID)) {
        return;
    }
    GlobalUI& header = *Game().GetGlobalUI();
    header.SetBackButtonCallBack(m_SavedBackButtonCallBack);
    // The back handler used during the details only closes them, so a shortcut chosen in the
    // header is passed on here to the handler of the screen below.
    if (header.IsSelectedShortCut()) {
        m_SavedBackButtonCallBack(true);
    }
    // Set last: while the callback above runs, IsOpen is still true and a new Open is refused.
    m_Step = eStep::Hide;
}

// Ignored outside Main, so a back press during loading, an unlock or unloading has no effect.
void CharaDetailPlayer::Close() {
    if (m_Step != eStep::Main) {
        return;
    }
    if (m_UI) {
        m_UI->PlayOut();
    }
    if (m_IsPlayOutSceneInfo && m_SceneInfoStack) {
        Game().GetGlobalUI()->RemoveSceneInfoStack(m_SceneInfoStack);
    }
    Request_CharacterSetShown();
    // The listeners are moved out before they are called, so that what they subscribe meanwhile is
    // kept and none is called twice. The friendship values are already cleared when they run.
    Event<> onClose = std::exchange(OnClose, {});
    m_DisableSkillExpGauge = false;
    m_FriendShip.reset();
    m_FriendShipExp.reset();
    onClose();
}

// Does without the ordinary ending: no play out, no OnClose, no unloading of the child scene and
// no return of the saved back button handler.
void CharaDetailPlayer::ForceHide() {
    m_Step = eStep::TitleBack;
    // The next opening must not show this one's friendship, nor leave its cue sheet loaded.
    m_FriendShip.reset();
    m_FriendShipExp.reset();
    m_DisableSkillExpGauge = false;
    if (!m_VoiceCueSheet.empty()) {
        Game().SoundMng()->UnloadVoiceCueSheet(std::exchange(m_VoiceCueSheet, {}));
    }
    if (m_IsInputBlock) {
        LeaveInputBlock();
    }
    m_UI = nullptr;
}

// Writes the save only when there was a mark to clear. The user data is updated first, since the
// list copied into the save must already hold the cleared mark.
bool CharaDetailPlayer::Request_CharacterSetShown() {
    if (!m_UserCharacterData || !m_UserCharacterData->IsNew()) {
        return false;
    }
    m_UserCharacterData->SetIsNew(false);
    UserDataManager& user = *Game().UserDataMng();
    user.UpdateCharacterData(m_UserCharacterData);
    OfflineSaveData& save = *OfflineSaveData::Inst();
    save.SetUserCharaDatas(user.UserCharaDatas());
    save.Save();
    return true;
}

// The flag is not needed, as UpdateUnloadWait asks the header itself about a shortcut.
void CharaDetailPlayer::OnClickBackButton(bool /*isCallFromShortCut*/) {
    Close();
}

void CharaDetailPlayer::OnStartIllustView() {
    Game().GetGlobalUI()->Close();
}

void CharaDetailPlayer::OnEndIllustView() {
    GlobalUI& header = *Game().GetGlobalUI();
    header.Open();
    // Makes back close the details again, whichever handler was in place during the illustration.
    // The caller's saved handler is not touched.
    header.SetBackButtonCallBack(Bind(this, &CharaDetailPlayer::OnClickBackButton));
}

// Undoes the block from Open. Callers check m_IsInputBlock first.
void CharaDetailPlayer::LeaveInputBlock() {
    Game().InputBlock()->SetBlockObj(GetNode(), false);
    m_IsInputBlock = false;
}
