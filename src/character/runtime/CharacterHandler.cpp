/*
 * Ties together the parts of one character: its parameters, resources, visible body, voice and the
 * menu or battle part for its mode. After SetupInInstantiate, Prepare starts the load and Update
 * carries it on; once the load has stopped, PrepareMain sets up the part for the mode. The Setup
 * methods pass loaded nodes on to the body, with SetupCharaModel first because it creates the body
 * the others need. Visibility choices are stored here, so that they can be applied again to models
 * attached later.
 */
#include "character/runtime/CharacterHandler.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundUtility.h"
#include "battle/SkillLearnData.h"
#include "battle/battler/CharacterBattle.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterMenu.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "platform/animation/Tween.h"
#include "platform/collision/Collider.h"
#include "system/GameSystem.h"

FIELDS(CharacterHandler);
METHODS(CharacterHandler, OnCompleteStunScale, OnCompleteMoveTo);

namespace {

constexpr float TOUCH_RADIUS = 0.38f;
constexpr float STUN_RECOVERY_SEC = 1.0f / 6;

// Needs a living GameSystem, which is why OnDestroy checks for one before it calls Destroy.
SoundManager& Sound() {
    return *GameSystem::Inst()->SoundMng();
}

} // namespace

void CharacterHandler::OnCreate() {
    GetNode()->SetLayer(Layers::IndexOf("Character"));
    const Handle<SphereCollider> sphere = GetNode()->AddComponent<SphereCollider>();
    // Raised by its own radius, the sphere stands on the character's origin and reaches from 0 to
    // 0.76 in height, before the node's scale.
    sphere->SetCenter({0, TOUCH_RADIUS, 0});
    sphere->SetRadius(TOUCH_RADIUS);
    m_TouchCollider = sphere;
    m_VoiceSoundHndl = MakeRef<SoundHandler>();
}

void CharacterHandler::SetupInInstantiate(const CharacterSetup& setup) {
    m_Mode = setup.mode;
    m_IsUserControll = setup.isUserControll;
    m_FriendType = setup.friendType;
    // The parameters are deep copies, so changing them on this character does not alter the setup
    // data or another character made from it.
    m_CharaParam = DeepCopy(setup.charaParam);
    m_NamedParam = DeepCopy(setup.namedParam);
    m_WeaponParam = DeepCopy(setup.weaponParam);
    m_AbilityParam = DeepCopy(setup.abilityParam);
    if (setup.resourceType == eCharaResourceType::Player && m_CharaParam) {
        m_Selector = SoundUtility::GetCharaSelector(CharaID());
    }
    // Must exist before ResetScale, which asks it whether this is an enemy.
    m_CharaResource = MakeRef<CharacterResource>(*this, setup.resourceType, setup.resourceID);
    m_DispScale = setup.dispScale;
    ResetScale();
}

void CharacterHandler::ResetScale() {
    const bool isEnemy = m_CharaResource && m_CharaResource->ResourceType() == eCharaResourceType::Enemy;
    // Enemies are scaled in depth too, while others keep a depth of 1. A display scale of 1.5
    // gives an enemy (1.5, 1.5, 1.5) and a player (1.5, 1.5, 1).
    GetNode()->SetLocalScale({m_DispScale, m_DispScale, isEnemy ? m_DispScale : 1});
}

void CharacterHandler::Prepare() {
    m_IsPreparing = true;
    m_PrepareWithoutResourceSetup = ePrepareWithoutResourceSetup::None;
    m_CharaResource->Prepare();
}

// Lets a battle character be used before its models are loaded. The first pass sets up an empty
// body and the battler's parameters and is finished at once; the second runs the full Prepare.
// Other modes ignore the call.
void CharacterHandler::PrepareWithoutResourceSetup(bool isFirstPrepare) {
    if (m_Mode != eMode::Battle) {
        return;
    }
    if (isFirstPrepare) {
        EnsureAnim();
        SetUpBattler(true);
        m_IsPreparing = false;
    } else {
        Prepare();
    }
    // Set last, because Prepare resets it to None.
    m_PrepareWithoutResourceSetup =
        isFirstPrepare ? ePrepareWithoutResourceSetup::First : ePrepareWithoutResourceSetup::Second;
}

bool CharacterHandler::IsDonePreparePerfect() const {
    // Both tests are needed: after a first pass without resources m_IsPreparing is already false,
    // although the resources have not been loaded.
    return !m_IsPreparing && m_CharaResource->IsDonePrepare();
}
bool CharacterHandler::IsErroPrepare() const {
    return !m_IsPreparing && m_CharaResource->IsErrorPrepare();
}

void CharacterHandler::Update() {
    // The load advances before the check below, so a load that ends in this frame is followed by
    // PrepareMain in the same frame. The body's Update starts in the frame after that.
    if (m_CharaResource && m_CharaResource->IsPreparing()) {
        m_CharaResource->UpdatePrepare();
    }
    if (m_IsPreparing) {
        PrepareMain();
    } else if (m_CharaAnim) {
        m_CharaAnim->Update();
    }
}

void CharacterHandler::LateUpdate() {
    if (m_CharaAnim) {
        m_CharaAnim->LateUpdate();
    }
}

void CharacterHandler::PrepareMain() {
    // Asks just whether the load is still running, not how it ended. The outcome is told by
    // IsDonePreparePerfect and IsErroPrepare.
    if (m_CharaResource->IsPreparing()) {
        return;
    }
    // Before the mode's part is set up: the menu part starts its idle pose only on a character that is ready.
    m_IsPreparing = false;
    if (m_Mode == eMode::Menu) {
        m_CharaMenu = m_CharaMenu ? m_CharaMenu : MakeRef<CharacterMenu>();
        m_CharaMenu->Setup(this);
    } else if (m_Mode == eMode::Battle) {
        SetUpBattler(false);
    }
}

// The battle part is a component beside the handler, so the frame's updates reach it after the handler's own.
void CharacterHandler::SetUpBattler(bool setupParameterOnly) {
    // The component is kept between calls, so the full setup works on the same battler that the
    // parameter-only pass created.
    if (!m_CharaBattle) {
        m_CharaBattle = GetNode()->AddComponent<CharacterBattle>();
    }
    m_CharaBattle->Setup(this, setupParameterOnly);
}

const BattleAIData* CharacterHandler::GetBattleAIData() const {
    return m_CharaBattle ? m_CharaBattle->GetBattleAIData() : nullptr;
}

void CharacterHandler::OnCompleteMoveTo() {
    if (m_CharaBattle) {
        m_CharaBattle->SetIsMoveTo(false);
    }
}

void CharacterHandler::EnsureAnim() {
    if (!m_CharaAnim) {
        m_CharaAnim = MakeRef<CharacterAnim>(*this);
    }
}

// Can run twice, once by a direct call and again from OnDestroy, so what it calls has to allow
// that. The resource goes after the menu, battle and body parts.
void CharacterHandler::Destroy() {
    // Keeps a later Update from running PrepareMain on a character that has been torn down.
    m_IsPreparing = false;
    if (m_CharaMenu) {
        m_CharaMenu->Destroy();
    }
    if (m_CharaBattle) {
        m_CharaBattle->Destroy();
    }
    if (m_CharaAnim) {
        m_CharaAnim->Destroy();
    }
    if (m_CharaResource) {
        m_CharaResource->Destroy();
    }
    if (m_VoiceSoundHndl) {
        // The member is emptied as the handler is removed, so a second call skips this step.
        Sound().RemoveHndl(std::exchange(m_VoiceSoundHndl, nullptr), true);
    }
}

void CharacterHandler::OnDestroy() {
    // At the end of the run the root object may have gone first.
    if (GameSystem::Inst()) {
        Destroy();
    }
}

// A named character takes its nickname from the table. Others use the battler's name, or an empty
// string outside battle.
std::string CharacterHandler::GetNickName() const {
    if (m_CharaParam && m_CharaParam->NamedType() != eCharaNamedType::None) {
        return NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), m_CharaParam->NamedType())
            .m_NickName;
    }
    return m_CharaBattle ? m_CharaBattle->Name() : "";
}

void CharacterHandler::SetEnableRender(bool flg) {
    // Stored even when there is no body yet; SetupCharaModel applies it to the new models.
    m_IsEnableRender = flg;
    if (!m_CharaAnim) {
        return;
    }
    for (const Ref<CharacterAnim::ModelSet>& part : m_CharaAnim->ModelSets()) {
        if (part) {
            part->m_Obj->SetActive(flg);
        }
    }
    if (m_CharaAnim->Shadow()) {
        m_CharaAnim->Shadow()->SetActive(flg && m_IsEnableRenderShadow);
    }
}

void CharacterHandler::SetEnableRenderShadow(bool flg) {
    m_IsEnableRenderShadow = flg;
    if (m_CharaAnim && m_CharaAnim->Shadow()) {
        m_CharaAnim->Shadow()->SetActive(flg);
    }
}

void CharacterHandler::ShowWeapon(eWeaponIndex wpnIndex, bool isShown) {
    if (const Ref<CharacterAnim::ModelSet> weapon = m_CharaAnim ? m_CharaAnim->WeaponAt(wpnIndex) : nullptr) {
        // A weapon shows when the caller asks for it and its hand's own flag is on.
        weapon->m_Obj->SetActive(isShown && m_IsEnableRenderWeapons.at(ToInt(wpnIndex)));
    }
}

// The master switch for both hands. The flags of the hands are left alone, so switching it on
// again brings back just the weapons that were enabled.
void CharacterHandler::SetEnableRenderWeapon(bool flg) {
    m_IsEnableRenderWeapon = flg;
    ShowWeapon(eWeaponIndex::L, flg);
    ShowWeapon(eWeaponIndex::R, flg);
}

void CharacterHandler::SetEnableRenderWeapon(eWeaponIndex wpnIndex, bool flg, bool isIgnoreMasterEnable) {
    m_IsEnableRenderWeapons.at(ToInt(wpnIndex)) = flg;
    // With isIgnoreMasterEnable the master switch is passed over for this call, but the hand's own
    // flag still counts. With the master off and flg true, the weapon is shown.
    ShowWeapon(wpnIndex, isIgnoreMasterEnable || m_IsEnableRenderWeapon);
}

bool CharacterHandler::HidesLeftWeapon() const {
    return m_WeaponParam && m_WeaponParam->ControllType() == eWeaponControllType::RightON_LeftHIDE;
}

void CharacterHandler::RevertDefaultEnableRenderWeapon() {
    // Set before the two calls below, which read it to decide whether the weapons show.
    m_IsEnableRenderWeapon = true;
    SetEnableRenderWeapon(eWeaponIndex::L, !HidesLeftWeapon());
    SetEnableRenderWeapon(eWeaponIndex::R, true);
}

void CharacterHandler::SetupCharaModel(const std::vector<Handle<Node>>& modelObjs) {
    EnsureAnim();
    m_CharaAnim->AttachCharaModel(modelObjs);
    SetEnableRender(m_IsEnableRender);
}

void CharacterHandler::SetupWeaponModel(const std::vector<Handle<Node>>& modelObjs) {
    // The body has to be set up first, both for this check and for the hand locators that the
    // weapons hang on.
    if (!m_CharaAnim) {
        return;
    }
    m_CharaAnim->AttachWeaponModel(modelObjs);
    for (const eWeaponIndex hand : {eWeaponIndex::L, eWeaponIndex::R}) {
        const bool isHidden = hand == eWeaponIndex::L && HidesLeftWeapon();
        // The outcome is written to the hand's own flag, so a hand left without a weapon is
        // switched off until a later call turns it on.
        SetEnableRenderWeapon(hand, m_CharaAnim->WeaponAt(hand) && m_IsEnableRenderWeapons[ToInt(hand)] && !isHidden);
    }
}

void CharacterHandler::SetupAnimClip_Open(int partsIndex) {
    if (m_CharaAnim) {
        m_CharaAnim->AnimCtrlOpen(partsIndex);
    }
}

void CharacterHandler::SetupAnimClip(const std::string& actionKey, const Handle<Node>& animObject, int partsIndex) {
    // An empty animation object is skipped, so one missing clip does not stop the rest of the
    // setup.
    if (m_CharaAnim && animObject) {
        m_CharaAnim->AddAnim(actionKey, animObject->GetComponentInChildren<CorvelAnimClipHolder>(), partsIndex);
    }
}

void CharacterHandler::SetupAnimClip_Close(int partsIndex) {
    if (m_CharaAnim) {
        m_CharaAnim->AnimCtrlClose(partsIndex);
    }
}

void CharacterHandler::SetupFacialAnimClip(const Handle<Node>& animObject) {
    if (m_CharaAnim && animObject) {
        m_CharaAnim->AddFacialAnim(animObject->GetComponentInChildren<CorvelAnimClipHolder>());
    }
}

void CharacterHandler::SetupShadow(const Handle<Node>& modelObj) {
    if (m_CharaAnim && modelObj) {
        m_CharaAnim->AttachShadow(modelObj);
    }
}

// Removes the voice in progress, so that a character speaks one line at a time. If no voice is
// available it returns false and leaves the handler alone.
bool CharacterHandler::BeginVoice() {
    if (!m_CharaResource->IsAvailableVoice()) {
        return false;
    }
    Sound().RemoveHndl(m_VoiceSoundHndl, true);
    return true;
}

void CharacterHandler::PlayVoice(const std::string& cueName, float volume) {
    if (BeginVoice()) {
        // This form finds the cue by name in the sheet of the character's resource; the other goes
        // by named type and cue id, and so needs CharaParam.
        Sound().PlayVOICE(m_CharaResource->VoiceCueSheetName(), cueName, m_VoiceSoundHndl, SoundSelector(),
                          SoundLabel(), volume);
    }
}

void CharacterHandler::PlayVoice(eSoundVoiceListDB cueID, float volume) {
    if (BeginVoice()) {
        Sound().PlayVOICE(m_CharaParam->NamedType(), cueID, m_VoiceSoundHndl, SoundSelector(), SoundLabel(), volume);
    }
}

bool CharacterHandler::IsPlayingVoice() const {
    return m_VoiceSoundHndl && m_VoiceSoundHndl->IsPlaying();
}

void CharacterHandler::OnCompleteStunScale() {
    const Vector3 scale = GetNode()->LocalScale();
    // Comes before the punch, which springs from the scale the node has when it starts. Width and
    // depth are kept.
    GetNode()->SetLocalScale({scale.x, 1, scale.z});
    Tween::PunchScale(GetNode(), Vector3::Up(), {.time = STUN_RECOVERY_SEC});
}
