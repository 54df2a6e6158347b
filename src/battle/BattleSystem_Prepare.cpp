/*
 * Brings a battle wave from nothing to playable: sound, background, shared effects, both parties,
 * their effects and the interface. Update_Prepare drives it as a step machine: PrepareFirst
 * decides which targets this wave needs and starts their loads, the UpdatePrepare_ methods are
 * polled until all report done, and PrepareEnd hands over to the main battle. The two halves of a
 * target share a flag in m_IsNeedPrepares; the Update half clears it when finished, and a cleared
 * flag counts as done. New characters wait in m_PrepareCharaHndls, one list per side, and enter
 * their party once the whole side has finished preparing. A later wave goes through the same steps
 * but renews just the sound, the enemies and the enemies' effects.
 */
#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/drop/BattleDropObjectManager.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillExpDB.h"
#include "battle/ui/BattleUI.h"
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "engine/effects/EffectManager.h"
#include "growth/EditUtility.h"
#include "net/APIUtility.h"
#include "platform/assets/LayoutAsset.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "quest/tables/QuestListDB.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "town/TownBuff.h"
#include "ui/framework/UIUtility.h"

using eJoinMember = BattleDefine::eJoinMember;
using eTarget = BattleSystem::ePrepareTarget;
using eFriendType = CharacterDefine::eFriendType;

namespace {

// The two sides index m_Parties and m_PrepareCharaHndls alike.
constexpr int PLAYER_SIDE = 0;
constexpr int ENEMY_SIDE = 1;
// Slots 0 to 4 come from the player's saved party. The friend is appended right after them at
// index 5, so FRIEND_SLOT has to name that same index for PrepareBattler to look up the right join
// position.
constexpr int OWN_MEMBER_SLOTS = 5;
constexpr int FRIEND_SLOT = BattlePartyData::FRIEND_SLOT;
/// Loads of the background that may fail in a row before the battle gives up on it.
constexpr int BG_RETRY_LIMIT = 3;
// The one cue sheet status that keeps the sound step waiting; any other value ends the wait.
constexpr int SOUND_LOADING = 1;

// Dereferences the instance without a test, so PrepareFirst checks it for null before the steps
// rely on this.
GameSystem& Game() {
    return *GameSystem::Inst();
}

/// Departs from the card row's scale alone (which the party's display scale 0 would ask for): see
/// BattleDefine::PLAYER_MODEL_SCALE.
float BattleModelScale(int viewCharaID) {
    const float rowScale =
        CharacterListDB_Ext::GetParam(GameSystem::Inst()->DbMng()->CharaListDB(), viewCharaID).m_DispScale;
    // A row scale of 0 or less counts as 1, so the model keeps a visible size: 0 gives
    // PLAYER_MODEL_SCALE itself, 0.5 gives half of it.
    return (rowScale > 0 ? rowScale : 1) * BattleDefine::PLAYER_MODEL_SCALE;
}

// Compares by order, so Join_1 to Join_3 must stay consecutive in the enum.
bool IsJoinPosition(eJoinMember join) {
    return join >= eJoinMember::Join_1 && join <= eJoinMember::Join_3;
}

/// The level at that index of a saved list; 1 for a list that is too short.
int LevelAt(const std::vector<int>& levels, int index) {
    return HasIndex(levels, index) ? levels[index] : 1;
}

} // namespace

// Returns Prepare until PrepareEnd succeeds and answers BattleMain, so the caller keeps calling it
// in the meantime.
BattleSystem::eMode BattleSystem::Update_Prepare() {
    // Runs ahead of the steps so that UpdatePrepare_BG sees this frame's loading progress. The
    // loader stays in place after the background is done.
    if (m_BgLoader) {
        m_BgLoader->Update();
    }
    switch (m_PrepareStep) {
    case ePrepareStep::First: PrepareFirst(); break;
    case ePrepareStep::Prepare_0: {
        // All five are polled every frame, each on its own.
        const std::array done{UpdatePrepare_Sound(), UpdatePrepare_BG(), UpdatePrepare_AlwaysEffect(),
                              UpdatePrepare_Player(), UpdatePrepare_Enemy()};
        // The step is compared again after the polls, so that a step changed by one of them is not
        // overwritten with Prepare_1.
        if (m_PrepareStep == ePrepareStep::Prepare_0 && std::ranges::all_of(done, std::identity())) {
            // The effects are prepared through the parties, whose members are put in place by the
            // polls above; starting them any earlier would find the slots unfilled.
            StartPrepare_PlayerEffect();
            StartPrepare_EnemyEffect();
            StartPrepare_UI();
            m_PrepareStep = ePrepareStep::Prepare_1;
        }
        break;
    }
    case ePrepareStep::Prepare_1: {
        // Building the array calls all three before any result is tested, so one that is still
        // waiting does not hold back the others.
        const std::array done{UpdatePrepare_PlayerEffect(), UpdatePrepare_EnemyEffect(), UpdatePrepare_UI()};
        if (std::ranges::all_of(done, std::identity())) {
            m_PrepareStep = ePrepareStep::End;
        }
        break;
    }
    case ePrepareStep::End: return PrepareEnd();
    case ePrepareStep::PrepareError:
        APIUtility::ShowErrorWindowTitle(nullptr, COMMUNICATION_ERROR);
        // Moves on at once so that the window opens a single time; the waiting step has no case of
        // its own and falls to the default, which does nothing.
        m_PrepareStep = ePrepareStep::PrepareError_Wait;
        break;
    default: break;
    }
    return eMode::Prepare;
}

// Runs at the start of each wave. The first pass builds the player's side and the stage; later
// passes keep them and replace the enemies. Both parties exist before any character is started,
// because the Start methods write to them.
void BattleSystem::PrepareFirst() {
    // The step stays at First, so the next update tries again.
    if (!GameSystem::Inst() || !Game().IsAvailable()) {
        return;
    }
    // A wave that the saved enemies do not have, or one without enemies, cannot be set up: the battle stops with the
    // communication error instead of reading past the lists.
    const int waveIndex = m_BSD->WaveIdx;
    if (!m_BSD->Enemies || !HasIndex(m_BSD->Enemies->m_Waves, waveIndex) ||
        m_BSD->Enemies->m_Waves[waveIndex].m_Enemies.empty()) {
        ShowErrorAndStop(Format("wave {0} of the quest has no enemies", waveIndex));
        return;
    }
    // The enemy party is a new object for every wave. It starts without join indices;
    // UpdatePrepare_Enemy sets them.
    m_Parties[ENEMY_SIDE] = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    // Everything is marked as needed first. A later wave then clears five flags below, which
    // leaves the sound, the enemies and their effects.
    m_IsNeedPrepares.fill(true);
    if (m_IsFirstPrepared) {
        for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
            if (const Handle<CharacterHandler> member = PlayerParty()->GetMemberAt(slot)) {
                // The members kept from the previous wave still refer to the enemy party that has
                // just been replaced, so they are pointed at the new one.
                member->CharaBattle()->SetParties(PlayerParty(), EnemyParty());
            }
        }
        // Status 1 skips the cue sheets, which the first wave has loaded, and goes straight to
        // choosing the music, since a warning wave may need another track. It also makes
        // StartPrepare_Sound return without loading anything.
        m_PrepareStatus_Sound = 1;
        for (const eTarget target :
             {eTarget::BG, eTarget::AlwaysEffect, eTarget::Player, eTarget::PlayerEffect, eTarget::UI}) {
            m_IsNeedPrepares[ToInt(target)] = false;
        }
        StartPrepare_Sound();
    } else {
        m_IsFirstPrepared = true;
        Game().FadeMng()->SetFadeRatio(0);
        if (m_DropObjectManager) {
            m_DropObjectManager->Setup(m_ObjRoot);
        }
        // The join indices are handed over here because PrepareBattler asks for a slot's join
        // position while the members are being created, before UpdatePrepare_Player sets the
        // indices one by one.
        m_Parties[PLAYER_SIDE] = MakeRef<BattlePartyData>(ePartyType::Player, *m_BSD->PLJoinIdxs);
        m_Option.Setup(&m_Scaler, LocalSaveData::Inst());
        SetupMasterOrb();
        // What counts is whether the quest has point event data at all; the data itself is not
        // kept.
        m_IsEnablePointEvent = static_cast<bool>(Game().QuestMng()->GetPointEventDataFromQuestID(m_BSD->QuestID));
        m_TotalPoint = m_BSD->Enemies->CalcPoint(m_BSD->WaveIdx);
        // Comes after m_Option.Setup, so that the tutorial's values are the last ones set.
        if (TutorialSequence() != -1) {
            ApplyTutorialOptions();
        }
        m_PrepareStatus_Sound = 0;
        StartPrepare_Sound();
        StartPrepare_BG();
        StartPrepare_AlwaysEffect();
        StartPrepare_Player();
    }
    StartPrepare_Enemy();
    m_PrepareStep = ePrepareStep::Prepare_0;
}

// Forces one fixed set of options while a tutorial sequence is active: speed level 0 for all three
// speeds, auto off, and auto cancelled by the button alone. The save data is changed too, not just
// this battle's options.
void BattleSystem::ApplyTutorialOptions() {
    using eSpeed = BattleOption::eBattleSpeedLv;
    LocalSaveData& settings = *LocalSaveData::Inst();
    for (const eSpeed speed : {eSpeed::UniqueSkill, eSpeed::EN, eSpeed::PL}) {
        m_Option.SetSpeedLv(speed, 0, false);
    }
    settings.SetBattleSpeedLvMasterFlg(false);
    m_Option.SetIsAuto(false);
    m_Option.SetIsSkipTogetherAttackInput(true);
    m_Option.SetIsUseSkillInAuto(true);
    m_Option.SetAutoCancel(BattleOption::eAutoCancel::ButtonOnly);
    // Saved last, so that the changes above are part of what is written.
    settings.Save();
}

// Finishes the wave's setup once every target is done. Without stand places it stops with an error
// and still answers Prepare, so the main battle never starts on a wave that cannot be placed.
BattleSystem::eMode BattleSystem::PrepareEnd() {
    std::vector<Handle<CharacterHandler>> charas = Game().CharaMng()->GetCharas();
    BattleUtility::SetupCharaNameOnBattle(&charas);
    // More enemies than the scene has stand places for would have nowhere to stand.
    if (!EnemyLocator()) {
        ShowErrorAndStop(Format("the scene has no stand places for {0} enemies", EnemyParty()->GetJoinCharaNum(false)));
        return eMode::Prepare;
    }
    InitPlacementParty(true);
    // This runs for every wave, so the player's OnStart passives are solved again each time, after
    // the parties have been placed.
    PlayerParty()->SolvePassiveSkills(ePassiveSkillTrigger::OnStart);
    SetupWaveData(m_BSD->WaveIdx);
    SetupBattleUIOnWaveStart();
    // The opening zoom belongs to the first wave of a quest with several waves that has not been
    // continued: wave index 0 of 3 with a continue count of 0 zooms, while a quest of one wave
    // does not.
    if (m_Result && m_BattleCamera && m_BSD->WaveIdx == 0 && m_BSD->WaveNum > 1 && m_BSD->ContCount == 0) {
        m_BattleCamera->SetZoom(BattleCamera::eZoomType::QuestStart);
    }
    // Requested at the end, when the wave's data and interface have been set up.
    RequestSaveOnWaveStart();
    return eMode::BattleMain;
}

// --- Sound ---

bool BattleSystem::StartPrepare_Sound() {
    // A status other than 0 means that the cue sheets were dealt with on an earlier wave.
    if (!m_IsNeedPrepares[ToInt(eTarget::Sound)] || m_PrepareStatus_Sound != 0) {
        return false;
    }
    SoundManager& sound = *Game().SoundMng();
    sound.LoadCueSheet(eSoundCueSheetDB::Battle);
    sound.LoadCueSheet(eSoundCueSheetDB::BGM_uniqueSkill);
    return true;
}

// Moves through m_PrepareStatus_Sound: 0 waits for the cue sheets, 1 picks the track and asks for
// it, 2 checks it once. When PrepareBGM accepts the track, this poll still answers false and the
// next one, in status 2, answers true.
bool BattleSystem::UpdatePrepare_Sound() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::Sound)];
    if (!isNeeded) {
        return true;
    }
    SoundManager& sound = *Game().SoundMng();
    bool done = false;
    switch (m_PrepareStatus_Sound) {
    case 0: {
        const auto isLoading = [&](eSoundCueSheetDB sheet) {
            return ToInt(sound.GetCueSheetLoadStatus(sheet)) == SOUND_LOADING;
        };
        // Both sheets must have left the loading state. The test does not ask whether they loaded,
        // so a sheet that is not available does not hold up the battle.
        if (!isLoading(eSoundCueSheetDB::Battle) && !isLoading(eSoundCueSheetDB::BGM_uniqueSkill)) {
            m_PrepareStatus_Sound = 1;
        }
        break;
    }
    case 1: {
        // The quest's own track wins; an empty name falls back to the default for that kind of
        // wave.
        if (IsWarningWave()) {
            m_BgmCueName = m_QuestParam->m_LastWaveBGMCueName.empty() ? BattleDefine::BGM_WARNING
                                                                      : m_QuestParam->m_LastWaveBGMCueName;
        } else {
            m_BgmCueName = m_QuestParam->m_BGMCueName.empty() ? BattleDefine::BGM_DEFAULT : m_QuestParam->m_BGMCueName;
        }
        const std::string sheet = BgmCueSheet();
        // A track that is already playing is left to run on, so music shared by two waves does not
        // restart between them.
        if (sound.IsPlayingBGM(sheet, m_BgmCueName)) {
            done = true;
        } else if (sound.PrepareBGM(sheet, m_BgmCueName, 1, 0, -1, -1)) {
            m_PrepareStatus_Sound = 2;
        } else {
            // A track that cannot be prepared counts as done, and the wave goes on without waiting
            // for it.
            done = true;
        }
        break;
    }
    case 2:
        // Status 3 is reached just when the track is ready at this one poll. The flag is cleared
        // below either way, so the status can remain 2 after the sound step has finished.
        if (sound.IsCompletePrepareBGM()) {
            m_PrepareStatus_Sound = 3;
        }
        // The wave does not wait for its music: the steps start it.
        done = true;
        break;
    default: done = true; break;
    }
    if (done) {
        isNeeded = false;
    }
    return done;
}

// --- Background ---

bool BattleSystem::StartPrepare_BG() {
    if (!m_IsNeedPrepares[ToInt(eTarget::BG)]) {
        return false;
    }
    m_BgLoader = std::make_unique<ABResourceLoader>();
    m_BgResourceObjHndl = m_BgLoader->Load(BattleUtility::GetBattleBgResourcePath(m_QuestParam->m_BgID));
    // The count starts again with each new load.
    m_BgRetryCount = 0;
    return true;
}

bool BattleSystem::UpdatePrepare_BG() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::BG)];
    if (!isNeeded) {
        return true;
    }
    if (!m_BgResourceObjHndl) {
        return false;
    }
    if (m_BgResourceObjHndl->IsError()) {
        // A background that keeps failing would hold the battle for ever: after a few tries it stops with the
        // communication error.
        if (++m_BgRetryCount > BG_RETRY_LIMIT) {
            ShowErrorAndStop(Format("the background {0} did not load", m_QuestParam->m_BgID));
            return false;
        }
        m_BgResourceObjHndl->Retry();
        return false;
    }
    if (!m_BgResourceObjHndl->IsDone()) {
        return false;
    }
    // An empty result, or a first object that is not a layout, gives null. The step then finishes
    // all the same and the battle runs without a background.
    const Ref<LayoutAsset> layout =
        m_BgResourceObjHndl->Objs().empty() ? nullptr : m_BgResourceObjHndl->Objs().front().As<LayoutAsset>();
    if (layout) {
        constexpr float TURN_ROUND = 180;
        const Handle<Node> bg = layout->Instantiate();
        bg->SetPosition(BattleDefine::BG_POS);
        bg->SetEulerAngles({0, TURN_ROUND, 0});
        m_BattleBG = bg->GetComponent<BattleBG>();
        // A layout that brings its own BattleBG keeps it; a second one is not added.
        if (!m_BattleBG) {
            m_BattleBG = bg->AddComponent<BattleBG>();
        }
        m_BattleBG->SetViewCamera(m_MainCamera);
    }
    // The loader lets go of its resources after the node has been instantiated from them, and the
    // handle is dropped along with them.
    m_BgLoader->UnloadAll();
    m_BgResourceObjHndl = nullptr;
    isNeeded = false;
    return true;
}

// --- The effects every battle shows ---

bool BattleSystem::StartPrepare_AlwaysEffect() {
    if (!m_IsNeedPrepares[ToInt(eTarget::AlwaysEffect)]) {
        return false;
    }
    if (!Game().EffectMng()->LoadPack(BattleDefine::EFFECT_PACK_ALLWAYS)) {
        // If the pack cannot be requested, clearing the flag makes the Update half report done at
        // once, and the battle goes on without it.
        m_IsNeedPrepares[ToInt(eTarget::AlwaysEffect)] = false;
        return false;
    }
    return true;
}

bool BattleSystem::UpdatePrepare_AlwaysEffect() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::AlwaysEffect)];
    // Asks about the effect manager as a whole, so any other effect load in progress also delays
    // this step.
    if (isNeeded && Game().EffectMng()->IsLoadingAny()) {
        return false;
    }
    isNeeded = false;
    return true;
}

// --- The player's side ---

bool BattleSystem::StartPrepare_Player() {
    if (!m_IsNeedPrepares[ToInt(eTarget::Player)]) {
        return false;
    }
    // Gets one entry per slot, with an empty handle for an empty slot, so that the index in the
    // list is the slot number. UpdatePrepare_Player relies on this.
    std::vector<Handle<CharacterHandler>>& list = m_PrepareCharaHndls[PLAYER_SIDE];
    list.clear();
    // Stays at -1 if no saved party is found below.
    PlayerParty()->SetPartyMngID(-1);
    const UserDataManager& user = *Game().UserDataMng();
    Ref<UserBattlePartyData> party;
    if (m_BSD->PtyMngID != -1) {
        party = user.GetUserBattlePartyData(m_BSD->PtyMngID);
    }
    // A saved party that the player no longer has falls back to the selected one.
    if (!party) {
        const std::vector<Ref<UserBattlePartyData>>& parties = user.UserBattlePartyDatas();
        const int selected = LocalSaveData::Inst()->SelectedPartyIndex();
        // A selected index outside the list takes the first party. With no parties at all the
        // result is null, and the five own slots stay empty.
        party = HasIndex(parties, selected) ? parties[selected] : (parties.empty() ? nullptr : parties.front());
    }
    for (int slot = 0; slot < OWN_MEMBER_SLOTS; ++slot) {
        Handle<CharacterHandler> member;
        if (party) {
            PlayerParty()->SetPartyMngID(party->MngID());
            member = InstantiatePlayerMember(slot, party->GetMemberAt(slot), party->GetWeaponAt(slot));
        }
        list.push_back(member);
    }
    const BattleSystemData& bsd = *m_BSD;
    // A character ID of -1 means no friend; the empty handle still takes the sixth place in the
    // list.
    list.push_back(bsd.FrdCharaID == -1
                       ? Handle<CharacterHandler>()
                       : InstantiateFriend(bsd.FrdType, bsd.FrdCharaID, bsd.FrdCharaLv, bsd.FrdLB, bsd.FrdUSLv,
                                           bsd.FrdCSLvs, bsd.FrdWpID, bsd.FrdWpLv, bsd.FrdWpSLv, bsd.Frdship,
                                           bsd.FrdArousalLv, bsd.FrdDuplicatedCount, bsd.FrdAblID, bsd.FrdAblItemIDs));
    return true;
}

// Builds a member from the player's own records. The ID -1, or a character that the player no
// longer has, gives an empty handle and so an empty slot.
Handle<CharacterHandler> BattleSystem::InstantiatePlayerMember(int slot, int64_t charaMngID, int64_t weaponMngID) {
    const UserDataManager& user = *Game().UserDataMng();
    const Ref<UserCharacterData> owned = charaMngID == -1 ? nullptr : user.GetUserCharaData(charaMngID);
    if (!owned) {
        return {};
    }
    const DatabaseManager& db = *Game().DbMng();
    CharacterSetup setup;
    setup.charaParam = owned->Param();
    const eCharaNamedType named = setup.charaParam->NamedType();
    if (const Ref<UserNamedData> person = user.GetUserNamedData(named)) {
        setup.namedParam = MakeRef<NamedParam>();
        CharacterUtility::SetupNamedParam(*setup.namedParam, person->FriendShip(), named);
    }
    const Ref<UserWeaponData> weapon = weaponMngID == -1 ? nullptr : user.GetUserWpnData(weaponMngID);
    if (weapon) {
        // The call below takes the param by reference and may change it, so it works on a copy and
        // leaves the player's own weapon record as it was.
        setup.weaponParam = DeepCopy(weapon->Param());
        CharacterUtility::ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(*setup.weaponParam,
                                                                                    setup.charaParam->CharaID());
    } else {
        // Without a weapon the character's default one is set up, so a member created here has a
        // weapon param in either case.
        setup.weaponParam = MakeRef<WeaponParam>();
        CharacterUtility::SetupDefaultWeaponParam(*setup.weaponParam, setup.charaParam->CharaID());
    }
    if (const Ref<UserAbilityData> board = user.GetUserAbilityDataFromCharaMngID(charaMngID)) {
        setup.abilityParam = board->Param();
    }
    setup.resourceType = eCharaResourceType::Player;
    // Model and scale follow the viewed card, which may differ from the character's own ID; the
    // weapon calls above go by the own ID.
    setup.resourceID = CharacterListDB_Ext::GetParam(db.CharaListDB(), setup.charaParam->ViewCharaID()).m_ResourceID;
    setup.dispScale = BattleModelScale(setup.charaParam->ViewCharaID());
    setup.mode = CharacterDefine::eMode::Battle;
    setup.isUserControll = true;
    setup.friendType = eFriendType::None;
    const Handle<CharacterHandler> chara = Game().CharaMng()->InstantiateCharacter(
        setup, BattleDefine::PLAYER_MEMBER_NAME_PREFIX + std::to_string(slot), m_ObjRoot);
    if (chara) {
        PrepareBattler(chara, slot);
    }
    return chara;
}

// Members in the three join positions get the full preparation; the rest are prepared without
// resource setup. The answer depends on the join indices given to the party when it was made.
void BattleSystem::PrepareBattler(const Handle<CharacterHandler>& chara, int slot) {
    if (IsJoinPosition(PlayerParty()->SlotIndexToJoin(slot))) {
        chara->Prepare();
    } else {
        chara->PrepareWithoutResourceSetup(true);
    }
}

// Builds the friend from the plain values saved with the battle, not from the player's records.
// For the weapon and the ability board, an ID of -1 leaves the param unset.
Handle<CharacterHandler> BattleSystem::InstantiateFriend(eFriendType friendType, int charaID, int charaLv,
                                                         int limitBreak, int uniqueSkillLv,
                                                         const std::vector<int>& classSkillLvs, int weaponID,
                                                         int weaponLv, int weaponSkillLv, int friendShip, int arousalLv,
                                                         int duplicatedCount, int abilityBoardID,
                                                         const std::vector<int>& abilityEquipItemIDs) {
    const DatabaseManager& db = *Game().DbMng();
    const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const SkillExpDB& exp = db.GetSkillExpDB();
    CharacterSetup setup;
    setup.charaParam = MakeRef<CharacterParam>();
    CharacterParam& param = *setup.charaParam;
    param.SetUniqueSkillLearnDatas({MakeRef<SkillLearnData>(row.m_CharaSkillID, uniqueSkillLv,
                                                            SkillExpDB_Ext::GetMaxLv(exp, row.m_CharaSkillExpTableID),
                                                            0, row.m_CharaSkillExpTableID, true)});
    std::vector<Ref<SkillLearnData>> classSkills;
    for (int i = 0; i < Count(row.m_ClassSkillIDs); ++i) {
        // The two lists of the card may differ in length; a class skill without an experience
        // table gets -1.
        const int8_t table = HasIndex(row.m_ClassSkillExpTableIDs, i) ? row.m_ClassSkillExpTableIDs[i] : -1;
        // A saved list shorter than the card's class skills reads level 1 for the rest.
        classSkills.push_back(MakeRef<SkillLearnData>(row.m_ClassSkillIDs[i], LevelAt(classSkillLvs, i),
                                                      SkillExpDB_Ext::GetMaxLv(exp, table), 0, table, true));
    }
    param.SetClassSkillLearnDatas(std::move(classSkills));
    CharacterUtility::SetupCharacterParam(param, -1, charaID, charaID, charaLv,
                                          EditUtility::CalcMaxLvFromLimitBreak(charaID, limitBreak), 0, limitBreak,
                                          arousalLv, duplicatedCount);
    setup.namedParam = MakeRef<NamedParam>();
    CharacterUtility::SetupNamedParam(*setup.namedParam, friendShip, row.m_NamedType);
    if (weaponID != -1) {
        setup.weaponParam = MakeRef<WeaponParam>();
        CharacterUtility::SetupWeaponParam(*setup.weaponParam, -1, weaponID, weaponLv, 0, weaponSkillLv, 0);
        CharacterUtility::ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(*setup.weaponParam, charaID);
    }
    if (abilityBoardID != -1) {
        setup.abilityParam = MakeRef<AbilityParam>();
        CharacterUtility::SetupAbilityParam(*setup.abilityParam, abilityBoardID, abilityEquipItemIDs);
    }
    setup.resourceType = eCharaResourceType::Player;
    // The view ID is read after SetupCharacterParam, since the param was created empty above.
    setup.resourceID = CharacterListDB_Ext::GetParam(db.CharaListDB(), param.ViewCharaID()).m_ResourceID;
    setup.dispScale = BattleModelScale(param.ViewCharaID());
    setup.mode = CharacterDefine::eMode::Battle;
    setup.isUserControll = true;
    setup.friendType = friendType;
    const Handle<CharacterHandler> chara =
        Game().CharaMng()->InstantiateCharacter(setup, BattleDefine::PLAYER_FRIEND_MEMBER_NAME, m_ObjRoot);
    if (!chara) {
        return {};
    }
    PrepareBattler(chara, FRIEND_SLOT);
    // Recorded after the null test, so a friend that could not be created leaves the earlier value
    // alone.
    m_InstaniatedFriendCharaID = charaID;
    return chara;
}

// Waits for the whole side, then puts the members into the party, connects them to the battle and
// sets their battle params.
bool BattleSystem::UpdatePrepare_Player() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::Player)];
    if (!isNeeded) {
        return true;
    }
    const std::vector<Handle<CharacterHandler>>& list = m_PrepareCharaHndls[PLAYER_SIDE];
    // Empty slots are skipped. While one member is still preparing, none is put into the party.
    if (std::ranges::any_of(list, [](const Handle<CharacterHandler>& c) { return c && c->IsPreparing(); })) {
        return false;
    }
    BattlePartyData& party = *PlayerParty();
    for (int slot = 0; slot < Count(list); ++slot) {
        party.SetMemberAt(slot, list[slot]);
    }
    for (int join = 0; join < BattlePartyData::MEMBER_NUM; ++join) {
        // Read without a bounds check, so PLJoinIdxs must hold at least MEMBER_NUM entries.
        party.SetJoinMemberIndex(static_cast<eJoinMember>(join), (*m_BSD->PLJoinIdxs)[join]);
    }
    const Ref<TownBuff>& townBuff = m_BSD->TBuff;
    for (int slot = 0; slot < Count(list); ++slot) {
        const Handle<CharacterHandler>& chara = list[slot];
        if (!chara || !chara->CharaBattle()) {
            continue;
        }
        // Stays empty without a town buff; otherwise it holds the values for the character's
        // title, class and element.
        std::optional<std::vector<float>> buffs;
        if (townBuff) {
            const CharacterParam& param = *chara->CharaParam();
            const auto values = townBuff->GetBuffParamArray(CharacterUtility::GetTitleType(param.NamedType()),
                                                            param.ClassType(), param.ElementType());
            buffs.emplace(values.begin(), values.end());
        }
        CharacterBattle& battler = *chara->CharaBattle();
        battler.SetSystem(Handle<BattleSystem>(this));
        battler.SetParties(PlayerParty(), EnemyParty());
        // Added once per battler: the player's members outlive the wave, but later waves have the
        // Player flag cleared and do not get here.
        battler.OnEndDeadAnimation.Add(Bind(this, &BattleSystem::OnEndDeadAnimation));
        // PLs is indexed by slot like the list, so it needs an entry for every filled slot, the
        // friend's included.
        battler.SetupParams((*m_BSD->PLs)[slot], buffs, m_BSD->OrbID, m_BSD->OrbLv);
        if (chara->CharaAnim()) {
            chara->CharaAnim()->ChangeDir(CharacterDefine::eDir::L, false);
        }
    }
    party.SetBattlePartyParam(*m_BSD->PLPT);
    // Needs the members in place, because the images to load are chosen from the party's view IDs.
    // UpdatePrepare_UI later waits for them.
    PrecedeInitializeBattleUI();
    isNeeded = false;
    return true;
}

// --- The enemies of the wave ---

bool BattleSystem::StartPrepare_Enemy() {
    if (!m_IsNeedPrepares[ToInt(eTarget::Enemy)]) {
        return false;
    }
    std::vector<Handle<CharacterHandler>>& list = m_PrepareCharaHndls[ENEMY_SIDE];
    list.clear();
    // Filled in step with the list, so that one index gives both an enemy and its points.
    m_EnemyPoints.clear();
    EnemyParty()->SetPartyMngID(-1);
    const std::vector<CommonLogic::BattleOccurEnemy::OneEnemy>& enemies =
        m_BSD->Enemies->m_Waves[m_BSD->WaveIdx].m_Enemies;
    for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
        Handle<CharacterHandler> enemy;
        int64_t point = 0;
        // A missing entry or the ID -1 leaves the slot empty with 0 points: IDs {12, -1, 30} fill
        // slots 0 and 2. Entries from MEMBER_NUM onwards are not read.
        if (HasIndex(enemies, slot) && enemies[slot].m_EnemyID != -1) {
            enemy = InstantiateEnemy(slot, enemies[slot]);
            point = enemies[slot].m_Point;
        }
        list.push_back(enemy);
        m_EnemyPoints.push_back(point);
    }
    return true;
}

// Takes the character from the quest's enemy table, with the level and scale of the wave's entry.
// Unlike the player's members, each enemy gets the full preparation whatever its slot.
Handle<CharacterHandler> BattleSystem::InstantiateEnemy(int slot,
                                                        const CommonLogic::BattleOccurEnemy::OneEnemy& enemy) {
    const DatabaseManager& db = *Game().DbMng();
    const QuestEnemyListDB_Param& row = QuestEnemyListDB_Ext::GetParam(db.GetQuestEnemyListDB(), enemy.m_EnemyID);
    CharacterSetup setup;
    setup.charaParam = MakeRef<CharacterParam>();
    CharacterUtility::SetupCharacterParamFromQuestEnemyParam(*setup.charaParam, row, enemy.m_EnemyLv);
    setup.weaponParam = MakeRef<WeaponParam>();
    setup.resourceType = eCharaResourceType::Enemy;
    setup.resourceID = row.m_ResourceID;
    setup.mode = CharacterDefine::eMode::Battle;
    setup.isUserControll = false;
    setup.friendType = eFriendType::None;
    // The entry's scale is used as it is, without the row scale and PLAYER_MODEL_SCALE that the
    // player's side goes through.
    setup.dispScale = enemy.m_Scale;
    const Handle<CharacterHandler> chara = Game().CharaMng()->InstantiateCharacter(
        setup, BattleDefine::ENEMY_MEMBER_NAME_PREFIX + std::to_string(slot), m_ObjRoot);
    if (chara) {
        chara->Prepare();
    }
    return chara;
}

// The enemy counterpart of UpdatePrepare_Player, which runs on every wave because the characters
// and their party are new each time.
bool BattleSystem::UpdatePrepare_Enemy() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::Enemy)];
    if (!isNeeded) {
        return true;
    }
    const std::vector<Handle<CharacterHandler>>& list = m_PrepareCharaHndls[ENEMY_SIDE];
    if (std::ranges::any_of(list, [](const Handle<CharacterHandler>& c) { return c && c->IsPreparing(); })) {
        return false;
    }
    BattlePartyData& party = *EnemyParty();
    for (int slot = 0; slot < Count(list); ++slot) {
        party.SetMemberAt(slot, list[slot]);
        // Enemies join in slot order: slot 0 takes join position 0, and so on.
        party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
    }
    for (int position = 0; position < Count(list); ++position) {
        const Handle<CharacterHandler>& chara = list[position];
        if (!chara || !chara->CharaBattle()) {
            continue;
        }
        CharacterBattle& battler = *chara->CharaBattle();
        battler.SetSystem(Handle<BattleSystem>(this));
        // The own party comes first and the opposing one second, the reverse of the player's side.
        battler.SetParties(EnemyParty(), PlayerParty());
        battler.OnEndDeadAnimation.Add(Bind(this, &BattleSystem::OnEndDeadAnimation));
        battler.SetupParams();
        battler.Param()->SetPoint(m_EnemyPoints[position]);
        if (chara->CharaAnim()) {
            chara->CharaAnim()->ChangeDir(CharacterDefine::eDir::R, false);
        }
    }
    party.SetBattleEnemyPartyParam();
    isNeeded = false;
    return true;
}

// --- The parties' effects ---

bool BattleSystem::StartPrepare_PlayerEffect() {
    // False means that nothing was started. Update_Prepare ignores the result and relies on the
    // polls.
    return m_IsNeedPrepares[ToInt(eTarget::PlayerEffect)] && PlayerParty()->PrepareEffect();
}

bool BattleSystem::StartPrepare_EnemyEffect() {
    return m_IsNeedPrepares[ToInt(eTarget::EnemyEffect)] && EnemyParty()->PrepareEffect();
}

bool BattleSystem::UpdatePrepare_PlayerEffect() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::PlayerEffect)];
    if (isNeeded && PlayerParty()->IsPreparingEffect()) {
        return false;
    }
    isNeeded = false;
    return true;
}

bool BattleSystem::UpdatePrepare_EnemyEffect() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::EnemyEffect)];
    if (!isNeeded) {
        return true;
    }
    if (EnemyParty()->IsPreparingEffect()) {
        return false;
    }
    // Shown after the wait above, since the effects have to be prepared before they can appear.
    EnemyParty()->ShowAttachEffects();
    isNeeded = false;
    return true;
}

// --- The interface ---

bool BattleSystem::StartPrepare_UI() {
    // Starts nothing itself: the interface's images were already requested at the end of
    // UpdatePrepare_Player.
    return m_IsNeedPrepares[ToInt(eTarget::UI)];
}

bool BattleSystem::UpdatePrepare_UI() {
    bool& isNeeded = m_IsNeedPrepares[ToInt(eTarget::UI)];
    // The order matters: InitializeBattleUI is not called until the character images are ready,
    // and from then on it is called on each poll until it returns true.
    if (isNeeded && !(IsDonePrecedeInitializeBattleUI() && InitializeBattleUI())) {
        return false;
    }
    isNeeded = false;
    return true;
}

// The interface is found by its node. A stage without it runs the battle without an interface: every call to it is
// skipped, as it is before the interface is made and after it is destroyed.
void BattleSystem::PrecedeInitializeBattleUI() {
    if (!m_BattleUI) {
        FindBattleUI();
    }
    if (m_BattleUI) {
        m_BattleUI->PrepareCharaResource(PlayerParty()->GetAvailableViewCharaIDs());
    }
}

bool BattleSystem::IsDonePrecedeInitializeBattleUI() const {
    // Without an interface there is nothing to wait for, so the answer is true and the step can
    // finish.
    return !m_BattleUI || m_BattleUI->IsDonePrepareCharaResource();
}
