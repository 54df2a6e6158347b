/*
 * Runs the animated stage of a unique skill and moves the battle's characters about on it. Setup
 * finds the stage's root, sorts its meshes and emitters by locator and hangs the characters under
 * it; Play then starts the clip. While the clip runs, its events reach OnCorvelAnimEvent, which
 * passes them to helpers that hang, show, tint or hide characters. The helpers record who holds
 * which locator in m_CharaHndl, and UpdateVisiblity uses that record to hide the meshes and
 * emitters of locators that are off. Setup has to come first, and Destroy has to release the
 * characters again.
 */
#include "battle/uniqueskill/BattleUniqueSkillBaseObjectHandler.h"
#include "battle/cutin/BattleCutInUtility.h"

#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "character/CharacterDefine.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "engine/core/animation/CabHandler.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "system/FadeManager.h"
#include "weapon/WeaponParam.h"

FIELDS(BattleUniqueSkillBaseObjectHandler);

namespace {

using eLocatorType = BattleUniqueSkillBaseObjectHandler::eLocatorType;

// Relies on the three locators of a party standing next to each other in the enum: LOC_TGT_0 with
// slot 2 gives LOC_TGT_2. The slot is not checked here, so callers keep it within 0 to 2.
eLocatorType Offset(eLocatorType first, int slot) {
    return static_cast<eLocatorType>(ToInt(first) + slot);
}

// Locator values are often cast from integers, so a value may lie outside the enum; Num itself is
// not a locator.
bool IsValid(eLocatorType type) {
    return type >= eLocatorType::LOC_TGT_0 && type < eLocatorType::Num;
}

} // namespace

const char* BattleUniqueSkillBaseObjectHandler::LocatorName(eLocatorType locatorType) {
    switch (locatorType) {
    case eLocatorType::LOC_TGT_0: return LOCATOR_TGT_0;
    case eLocatorType::LOC_TGT_1: return LOCATOR_TGT_1;
    case eLocatorType::LOC_TGT_2: return LOCATOR_TGT_2;
    case eLocatorType::LOC_MY_0: return LOCATOR_MY_0;
    case eLocatorType::LOC_MY_1: return LOCATOR_MY_1;
    case eLocatorType::LOC_MY_2: return LOCATOR_MY_2;
    default: return "";
    }
}

// The answer is black whatever number is passed.
Color BattleUniqueSkillBaseObjectHandler::GetMeshColorChangeType(int /*colorType*/) {
    return Color::Black();
}

// Without the stage's root it returns before the characters are touched: they keep their parents
// and their rendering, and the other methods find nothing to play.
void BattleUniqueSkillBaseObjectHandler::Setup(const std::string& resourceName,
                                               const Handle<CorvelAnimClipHolder>& clipHolder,
                                               const Handle<CharacterHandler>& owner, const CharaList& tgtCharaHndls,
                                               const Handle<CharacterHandler>& tgtSingleCharaHndl,
                                               const CharaList& myCharaHndls,
                                               const Handle<CharacterHandler>& mySingleCharaHndl) {
    m_BaseTransform = GetNode()->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(resourceName, false));
    if (!m_BaseTransform) {
        return;
    }
    m_Anim = m_BaseTransform->GetComponent<ClipPlayer>();
    m_CorvelAnimCtrl = m_BaseTransform->AddComponent<CorvelAnimCtrl>();
    m_CsbHndl = m_BaseTransform->GetComponent<CsbHandler>();
    // The clips are added between Open and Close; keep the three calls in this order.
    m_CorvelAnimCtrl->Open();
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, clipHolder);
    m_CorvelAnimCtrl->Close();
    m_CorvelAnimEvNotify = m_BaseTransform->GetComponent<CorvelAnimEventNotifier>();
    // The notifier is optional. Without it the clip still plays, but no event arrives and no
    // character is put on a locator.
    if (m_CorvelAnimEvNotify) {
        m_CorvelAnimEvNotify->AddNotify(Bind(this, &BattleUniqueSkillBaseObjectHandler::OnCorvelAnimEvent));
    }
    m_CharaHndl.Clear();
    for (int i = 0; i < LOCATOR_NUM; ++i) {
        // Every locator needs an entry from the start, because SetLocatorStatus changes existing
        // entries only and would silently drop a status for a missing one.
        m_CharaHndl[static_cast<eLocatorType>(i)] = {};
        m_AssociatedLocatorObjs[i].clear();
        m_AssociatedEmmiters[i].clear();
        // Goes on instead of leaving the loop, so that the remaining locators still get their
        // entry and their emptied lists.
        if (!m_CsbHndl) {
            continue;
        }
        for (int j = 0; j < m_CsbHndl->GetCsbObjectHandlerNum(); ++j) {
            const Ref<CsbObjectHandler> object = m_CsbHndl->GetCsbObjectHandler(j);
            // A mesh belongs to a locator when its name contains that locator's mark. A name with
            // two marks lands in both lists, and is then visible only while both locators are on.
            if (object && object->Transform() &&
                Strings::Contains(object->Transform()->Name(), ASSOCIATED_LOCATOR_MESH_NAMES[i])) {
                m_AssociatedLocatorObjs[i].push_back(object);
            }
        }
        for (int j = 0; j < m_CsbHndl->GetParticleEmitterNum(); ++j) {
            const Handle<CorvelParticleEmitter> emitter = m_CsbHndl->GetParticleEmitter(j);
            if (emitter && Strings::Contains(emitter->GetNode()->Name(), ASSOCIATED_LOCATOR_MESH_NAMES[i])) {
                m_AssociatedEmmiters[i].push_back(emitter);
            }
        }
    }

    m_CharaRenderCache.emplace();
    for (int n = 1; n <= CHECK_CHARA_MESH_NUM; ++n) {
        const std::string mark = Format("eff_body_{0}_root", n);
        Handle<Node> root;
        // Inactive nodes are searched too, so a body that is hidden during Setup is still found.
        GetNode()->Walk(Inactive::Include, [&](Node& node) {
            if (node.Name().size() > 14 && node.Name().starts_with(mark)) {
                root = Handle<Node>(&node);
                return true;
            }
            return false;
        });
        // A missing root still gets an empty entry, which keeps index n - 1 right for number n.
        // With roots 1 and 3 only, entry 1 is empty and entry 2 belongs to number 3.
        m_CharaRenderCache->push_back(root ? std::optional<CharaRender>(CharaRender{{}, root}) : std::nullopt);
    }
    m_RenderCache.clear();
    if (m_CsbHndl) {
        for (const Handle<Renderer>& renderer : m_CsbHndl->GetRendererCache()) {
            const std::string& name = renderer->GetNode()->Name();
            bool isTaken = false;
            // A renderer goes to the group of its number, or to the common list if no group takes
            // it. With root 2 present, a name starting with "eff_head_2_" goes to entry 1; without
            // that root it ends up in the common list. The underscore after the number keeps 1
            // from matching 10.
            for (int n = 1; n <= CHECK_CHARA_MESH_NUM && !isTaken; ++n) {
                std::optional<CharaRender>& group = (*m_CharaRenderCache)[n - 1];
                if (group && name.size() > 10 &&
                    (name.starts_with(Format("eff_head_{0}_", n)) || name.starts_with(Format("eff_body_{0}_", n)))) {
                    group->m_RenderCache.push_back(renderer);
                    isTaken = true;
                }
            }
            if (!isTaken) {
                m_RenderCache.push_back(renderer);
            }
        }
    }

    m_Owner = owner;
    m_TgtCharaHndls = tgtCharaHndls;
    m_TgtSingleCharaHndl = tgtSingleCharaHndl;
    m_MyCharaHndls = myCharaHndls;
    m_MySingleCharaHndl = mySingleCharaHndl;
    if (m_Owner) {
        HangOn(m_Owner, m_BaseTransform);
    }
    // Targets start hidden and appear only when an event puts them on a locator.
    for (const Handle<CharacterHandler>& target : m_TgtCharaHndls) {
        HangOn(target, m_BaseTransform);
        target->SetEnableRender(false);
    }
    for (const Handle<CharacterHandler>& ally : m_MyCharaHndls) {
        HangOn(ally, m_BaseTransform);
        // The owner may be in the ally list as well, and must not be hidden with the others here.
        if (ally != m_Owner) {
            ally->SetEnableRender(false);
        }
    }
}

void BattleUniqueSkillBaseObjectHandler::AttachCamera(const Handle<Camera>& camera) {
    if (!m_CsbHndl) {
        return;
    }
    m_CsbHndl->AttachCamera(0, camera);
    // A null camera is still passed on above, but has no clip planes to set. The camera's former
    // planes are not kept here.
    if (camera) {
        camera->SetNearClip(NEAR_CLIP);
        camera->SetFarClip(FAR_CLIP);
    }
}

void BattleUniqueSkillBaseObjectHandler::DetachCamera() {
    if (m_CsbHndl) {
        m_CsbHndl->DetachCamera();
    }
}

void BattleUniqueSkillBaseObjectHandler::Play() {
    if (!m_CsbHndl || !m_CorvelAnimCtrl) {
        return;
    }
    // Clears particles left from an earlier run before the clip starts. ClampForever then holds
    // the last pose at the end, so the stage does not loop or jump back.
    BattleCutInUtility::KillParticles(m_CsbHndl);
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
}

void BattleUniqueSkillBaseObjectHandler::Pause() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

bool BattleUniqueSkillBaseObjectHandler::IsPlaying() const {
    // A stage without its mesh root has nothing to play, and counts as ended, so that its scene goes on.
    if (!m_CorvelAnimCtrl) {
        return false;
    }
    return BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

// Searches by name on each call. The result is null without a root, for a value out of range or
// when the stage lacks the node, and HangOn would take that null as the scene's root, so test it
// where that matters.
Handle<Node> BattleUniqueSkillBaseObjectHandler::GetLocator(eLocatorType locatorType) const {
    if (!m_BaseTransform || !IsValid(locatorType)) {
        return nullptr;
    }
    return m_BaseTransform->Find(LocatorName(locatorType));
}

// Only updates the record; hanging and showing the character are up to the caller. After Destroy
// there are no entries left, so the call does nothing.
void BattleUniqueSkillBaseObjectHandler::SetLocatorStatus(eLocatorType locatorType, bool isOn,
                                                          const Handle<CharacterHandler>& charaHndl) {
    if (LocatorStatus* status = m_CharaHndl.Find(locatorType)) {
        status->m_IsOn = isOn;
        status->m_CharaHndl = charaHndl;
    }
}

bool BattleUniqueSkillBaseObjectHandler::IsLocatorStatus(eLocatorType locatorType) const {
    const LocatorStatus* status = m_CharaHndl.Find(locatorType);
    return status && status->m_IsOn;
}

// Emitters of a locator that is off are killed on every call, while those of one that is on are
// left alone.
void BattleUniqueSkillBaseObjectHandler::UpdateVisiblity() {
    for (int i = 0; i < LOCATOR_NUM; ++i) {
        const bool isOn = IsLocatorStatus(static_cast<eLocatorType>(i));
        if (!isOn) {
            for (const Handle<CorvelParticleEmitter>& emitter : m_AssociatedEmmiters[i]) {
                if (emitter) {
                    emitter->Kill();
                }
            }
        }
        for (const Ref<CsbObjectHandler>& object : m_AssociatedLocatorObjs[i]) {
            // The flag can only be lowered here, so a mesh that the animation hides stays hidden
            // on an active locator. As nothing here raises it again, it has to be written anew
            // before each call, or a mesh once hidden would never come back.
            object->EditWork().m_bVisibility &= isOn;
        }
    }
}

void BattleUniqueSkillBaseObjectHandler::HangOn(const Handle<CharacterHandler>& chara, const Handle<Node>& node) const {
    // Without the node the character goes to the scene's root, at its origin.
    chara->GetNode()->SetParent(node, Keep::Local);
    chara->ResetScale();
    chara->GetNode()->SetLocalPosition({});
    const Handle<CharacterBattle>& battler = chara->CharaBattle();
    // Attached effects are shown again only for a living battler; a dead one, or one without
    // parameters, is skipped.
    if (battler && battler->Param() && !battler->Param()->IsDead()) {
        battler->ShowAttachEffects(chara->CharaAnim() ? chara->CharaAnim()->GetSortingOrder() : 0);
    }
}

// Hangs the character before showing it, so it does not appear at its former place, and then
// blends it into idle.
void BattleUniqueSkillBaseObjectHandler::PutOn(eLocatorType type, const Handle<CharacterHandler>& chara) {
    HangOn(chara, GetLocator(type));
    SetLocatorStatus(type, true, chara);
    chara->SetEnableRender(true);
    if (chara->CharaBattle()) {
        chara->CharaBattle()->RequestIdleMode(IDLE_BLEND_SEC, 0, false);
    }
}

void BattleUniqueSkillBaseObjectHandler::TakeOff(eLocatorType type, const Handle<CharacterHandler>& chara) {
    chara->SetEnableRender(false);
    const LocatorStatus* status = m_CharaHndl.Find(type);
    // The locator is released only if this character still holds it. If B has since been put on
    // A's locator, taking A off hides A but leaves B's record alone.
    if (status && status->m_CharaHndl == chara) {
        SetLocatorStatus(type, false, nullptr);
    }
}

// The join position serves as the slot. A character without a battler gives -1, which the callers
// reject by their range check.
int BattleUniqueSkillBaseObjectHandler::SlotOf(const Handle<CharacterHandler>& chara) {
    return chara->CharaBattle() ? ToInt(chara->CharaBattle()->Join()) : -1;
}

// Switches the one character whose own slot matches. A slot out of range, a missing locator or an
// empty place leaves everything as it was.
void BattleUniqueSkillBaseObjectHandler::OnOffBySlot(const CharaList& charas, eLocatorType first, int slot, bool isOn) {
    if (slot < 0 || slot > 2) {
        return;
    }
    const eLocatorType type = Offset(first, slot);
    const Handle<Node> locator = GetLocator(type);
    const auto chara =
        std::ranges::find_if(charas, [&](const Handle<CharacterHandler>& c) { return c && SlotOf(c) == slot; });
    if (!locator || chara == charas.end()) {
        return;
    }
    // TakeOff does not hang anything, so this line is what leaves a character at its locator when
    // it is switched off. PutOn repeats it without harm.
    HangOn(*chara, locator);
    isOn ? PutOn(type, *chara) : TakeOff(type, *chara);
}

// Each character goes to the locator of its own slot, so a party in slots 0 and 2 leaves the
// middle one unused. One without a locator is skipped and the rest go on.
void BattleUniqueSkillBaseObjectHandler::OnOffAllBySlot(const CharaList& charas, eLocatorType first, bool isOn) {
    for (const Handle<CharacterHandler>& chara : charas) {
        const int slot = SlotOf(chara);
        if (slot < 0 || slot > 2) {
            continue;
        }
        const eLocatorType type = Offset(first, slot);
        const Handle<Node> locator = GetLocator(type);
        if (!locator) {
            continue;
        }
        HangOn(chara, locator);
        isOn ? PutOn(type, chara) : TakeOff(type, chara);
    }
}

// The single target uses LOC_TGT_0 whatever its slot is. All targets are hidden first so that it
// stands alone, but the records of the other locators are not cleared.
void BattleUniqueSkillBaseObjectHandler::OnTgtSingle(bool isOn) {
    if (!m_TgtSingleCharaHndl) {
        return;
    }
    for (const Handle<CharacterHandler>& target : m_TgtCharaHndls) {
        target->SetEnableRender(false);
    }
    if (isOn) {
        PutOn(eLocatorType::LOC_TGT_0, m_TgtSingleCharaHndl);
    } else {
        HangOn(m_TgtSingleCharaHndl, m_BaseTransform);
        TakeOff(eLocatorType::LOC_TGT_0, m_TgtSingleCharaHndl);
    }
}

void BattleUniqueSkillBaseObjectHandler::OnMySingle(bool isOn, bool isFixRootBone) {
    const Handle<CharacterHandler>& ally = m_MySingleCharaHndl;
    if (!ally) {
        return;
    }
    for (const Handle<CharacterHandler>& each : m_MyCharaHndls) {
        each->SetEnableRender(false);
    }
    if (isOn) {
        // The owner stays where it hangs unless isFixRootBone asks for the locator; another ally
        // is moved in both cases.
        if (ally != m_Owner || isFixRootBone) {
            HangOn(ally, GetLocator(eLocatorType::LOC_MY_0));
        }
        SetLocatorStatus(eLocatorType::LOC_MY_0, true, ally);
        if (ally != m_Owner) {
            ally->SetEnableRender(true);
            if (ally->CharaBattle()) {
                ally->CharaBattle()->RequestIdleMode(IDLE_BLEND_SEC, 0, false);
            }
        }
        return;
    }
    HangOn(ally, m_BaseTransform);
    const LocatorStatus* status = m_CharaHndl.Find(eLocatorType::LOC_MY_0);
    if (status && status->m_CharaHndl == ally) {
        SetLocatorStatus(eLocatorType::LOC_MY_0, false, nullptr);
    }
    // Released on every switch-off without asking whether it was set, because OnMyAll is what
    // turns it on and a single-ally event may follow it.
    if (m_Owner && m_Owner->CharaBattle()) {
        m_Owner->CharaBattle()->SetFixRootBoneTransform(false);
    }
    if (ally != m_Owner) {
        ally->SetEnableRender(false);
    }
}

// Works in three ways. On with isFixRootBone, allies go to the locators of their own slots. On
// without it, the owner is recorded at LOC_MY_0 without being moved, and the others fill LOC_MY_1
// and LOC_MY_2 in list order: A, owner, B gives A the first and B the second. Off, they all return
// to the stage's root.
void BattleUniqueSkillBaseObjectHandler::OnMyAll(bool isOn, bool isFixRootBone) {
    if (isOn && isFixRootBone) {
        for (const Handle<CharacterHandler>& ally : m_MyCharaHndls) {
            const int slot = SlotOf(ally);
            if (slot < 0 || slot > 2) {
                continue;
            }
            const eLocatorType type = Offset(eLocatorType::LOC_MY_0, slot);
            // A stage without this locator leaves the ally where it hangs, rather than at the scene's origin.
            if (!GetLocator(type)) {
                continue;
            }
            // The owner does not go through PutOn, which would also switch it to idle and turn its
            // rendering on. Its root bone is fixed instead.
            if (ally == m_Owner) {
                HangOn(ally, GetLocator(type));
                SetLocatorStatus(type, true, ally);
                if (ally->CharaBattle()) {
                    ally->CharaBattle()->SetFixRootBoneTransform(true);
                }
            } else {
                PutOn(type, ally);
            }
        }
        return;
    }
    if (isOn) {
        int next = ToInt(eLocatorType::LOC_MY_1);
        for (const Handle<CharacterHandler>& ally : m_MyCharaHndls) {
            if (ally == m_Owner) {
                SetLocatorStatus(eLocatorType::LOC_MY_0, true, ally);
                continue;
            }
            // Goes on rather than breaking off, since the owner may come later in the list and
            // still needs its record.
            if (next > ToInt(eLocatorType::LOC_MY_2)) {
                continue;
            }
            // The number is used up even if the stage lacks that locator, so the next ally does
            // not move up into it.
            const auto type = static_cast<eLocatorType>(next++);
            if (GetLocator(type)) {
                PutOn(type, ally);
            }
        }
        return;
    }
    for (const Handle<CharacterHandler>& ally : m_MyCharaHndls) {
        HangOn(ally, m_BaseTransform);
        // The locator is looked up in the records, not worked out from the slot, because the two
        // ways of switching on place an ally differently: one in slot 0 may hold LOC_MY_0 or
        // LOC_MY_1.
        for (int i = 0; i < LOCATOR_NUM; ++i) {
            const auto type = static_cast<eLocatorType>(i);
            if (m_CharaHndl[type].m_CharaHndl == ally) {
                SetLocatorStatus(type, false, nullptr);
                break;
            }
        }
        if (ally == m_Owner) {
            if (ally->CharaBattle()) {
                ally->CharaBattle()->SetFixRootBoneTransform(false);
            }
        } else {
            ally->SetEnableRender(false);
        }
    }
}

// Option 1 switches one hand, chosen by isRight, and only for the two kinds below; option 2
// concerns the left hand alone; any other value switches the weapon as a whole. An owner without
// weapon parameters counts as RightON, so options 1 and 2 do nothing for it.
void BattleUniqueSkillBaseObjectHandler::OnWeaponVisible(bool isOn, int option, bool isRight) {
    if (!m_Owner) {
        return;
    }
    const eWeaponControllType kind =
        m_Owner->GetWeaponParam() ? m_Owner->GetWeaponParam()->ControllType() : eWeaponControllType::RightON;
    if (option == 1) {
        if (kind == eWeaponControllType::RightON_LeftON || kind == eWeaponControllType::RightON_LeftHIDE) {
            m_Owner->SetEnableRenderWeapon(
                isRight ? CharacterDefine::eWeaponIndex::R : CharacterDefine::eWeaponIndex::L, isOn, true);
        }
    } else if (option == 2) {
        if (kind == eWeaponControllType::RightON_LeftON) {
            // Here isOn plays no part: option 2 only ever hides the left weapon.
            m_Owner->SetEnableRenderWeapon(CharacterDefine::eWeaponIndex::L, false, true);
        }
    } else {
        m_Owner->SetEnableRenderWeapon(isOn);
    }
}

void BattleUniqueSkillBaseObjectHandler::TintTo(const Handle<CharacterHandler>& chara, Color to, float sec) {
    if (!chara || !chara->CharaBattle()) {
        return;
    }
    // Starts from the colour shown now, so a tint that interrupts another goes on without a jump.
    // White stands in when there is no animation to ask.
    const Color from = chara->CharaAnim() ? chara->CharaAnim()->GetCurrentMeshColor() : Color::White();
    chara->CharaBattle()->ChangeMeshColor(from, to, sec);
}

void BattleUniqueSkillBaseObjectHandler::TintAll(const CharaList& charas, Color to, float sec) {
    for (const Handle<CharacterHandler>& chara : charas) {
        TintTo(chara, to, sec);
    }
}

void BattleUniqueSkillBaseObjectHandler::OnCorvelAnimEvent(const CabAnimEvent& ev) {
    // The first parameter picks the event and the meaning of the others depends on it. A missing
    // one reads as 0, so a switch without its flag means off.
    const auto arg = [&](int i) { return HasIndex(ev.m_iParam, i) ? ev.m_iParam[i] : 0; };
    // Times come in milliseconds: 500 gives 0.5 seconds. For the switching events the same
    // parameter is a flag or a slot, and this value is not used.
    const float sec = arg(1) / 1000.0f;
    const Color fadeColor = arg(2) == 0 ? Color::Black() : Color::White();
    switch (static_cast<eAnimEvent>(arg(0))) {
    case eAnimEvent::FadeIn: FadeManager::Inst()->FadeIn(fadeColor, sec); break;
    case eAnimEvent::FadeOut: FadeManager::Inst()->FadeOut(fadeColor, sec); break;
    case eAnimEvent::TgtSingle_OnOff: OnTgtSingle(arg(1) != 0); break;
    case eAnimEvent::TgtAll_OnOff: OnOffAllBySlot(m_TgtCharaHndls, eLocatorType::LOC_TGT_0, arg(1) != 0); break;
    case eAnimEvent::Tgt_OnOff: OnOffBySlot(m_TgtCharaHndls, eLocatorType::LOC_TGT_0, arg(1), arg(2) != 0); break;
    case eAnimEvent::MySingle_OnOff: OnMySingle(arg(1) != 0, arg(2) != 0); break;
    case eAnimEvent::MyAll_OnOff: OnMyAll(arg(1) != 0, arg(2) != 0); break;
    case eAnimEvent::My_OnOff: OnOffBySlot(m_MyCharaHndls, eLocatorType::LOC_MY_0, arg(1), arg(2) != 0); break;
    case eAnimEvent::DamageAnim: {
        const int slot = arg(1);
        if (slot < 0 || slot > 3) {
            break;
        }
        // Slot 3 stands for all three targets and runs 0 to 2, while slot 1 runs only 1 to 1. The
        // character is taken from the locator's record, so a target that has not been put on gets
        // no damage motion.
        for (int i = slot == 3 ? 0 : slot; i <= (slot == 3 ? 2 : slot); ++i) {
            const LocatorStatus& status = m_CharaHndl[Offset(eLocatorType::LOC_TGT_0, i)];
            if (status.m_CharaHndl && status.m_CharaHndl->CharaBattle()) {
                status.m_CharaHndl->CharaBattle()->RequestDamageMode();
            }
        }
        break;
    }
    case eAnimEvent::WeaponVisible: OnWeaponVisible(arg(1) != 0, arg(2), arg(3) != 0); break;
    case eAnimEvent::MeshColor_TgtSingle_Change: TintTo(m_TgtSingleCharaHndl, Color::Black(), sec); break;
    // Reverting fades to white, not to whatever colour the mesh had before the change.
    case eAnimEvent::MeshColor_TgtSingle_Revert: TintTo(m_TgtSingleCharaHndl, Color::White(), sec); break;
    case eAnimEvent::MeshColor_TgtAll_Change: TintAll(m_TgtCharaHndls, Color::Black(), sec); break;
    case eAnimEvent::MeshColor_TgtAll_Revert: TintAll(m_TgtCharaHndls, Color::White(), sec); break;
    case eAnimEvent::MeshColor_MySingle_Change: TintTo(m_MySingleCharaHndl, Color::Black(), sec); break;
    case eAnimEvent::MeshColor_MySingle_Revert: TintTo(m_MySingleCharaHndl, Color::White(), sec); break;
    case eAnimEvent::MeshColor_MyAll_Change: TintAll(m_MyCharaHndls, Color::Black(), sec); break;
    case eAnimEvent::MeshColor_MyAll_Revert: TintAll(m_MyCharaHndls, Color::White(), sec); break;
    case eAnimEvent::MeshColor_Self_Change: TintTo(m_Owner, Color::Black(), sec); break;
    case eAnimEvent::MeshColor_Self_Revert: TintTo(m_Owner, Color::White(), sec); break;
    case eAnimEvent::ShadowVisible_Owner:
        if (m_Owner) {
            m_Owner->SetEnableRenderShadow(arg(1) != 0);
        }
        break;
    case eAnimEvent::ShadowVisible_TgtAll:
        for (const Handle<CharacterHandler>& target : m_TgtCharaHndls) {
            target->SetEnableRenderShadow(arg(1) != 0);
        }
        break;
    case eAnimEvent::ShadowVisible_MyAll:
        for (const Handle<CharacterHandler>& ally : m_MyCharaHndls) {
            ally->SetEnableRenderShadow(arg(1) != 0);
        }
        break;
    // An unknown event number is ignored and the clip plays on.
    default: break;
    }
}

// The characters are detached first because they hang below the stage and must not go with it.
// Their local transform is kept, so they do not stay at the same place in the world, and their
// rendering, tint and root bone setting are left as they are.
void BattleUniqueSkillBaseObjectHandler::Destroy() {
    const auto detach = [](const Handle<CharacterHandler>& chara) {
        if (chara) {
            chara->GetNode()->SetParent(nullptr, Keep::Local);
        }
    };
    detach(m_Owner);
    std::ranges::for_each(m_TgtCharaHndls, detach);
    std::ranges::for_each(m_MyCharaHndls, detach);
    m_Owner = nullptr;
    m_TgtCharaHndls.clear();
    m_MyCharaHndls.clear();
    m_TgtSingleCharaHndl = nullptr;
    m_MySingleCharaHndl = nullptr;
    // Has to come before m_CsbHndl is cleared below, or the camera would stay attached.
    DetachCamera();
    for (int i = 0; i < LOCATOR_NUM; ++i) {
        m_AssociatedLocatorObjs[i].clear();
        m_AssociatedEmmiters[i].clear();
    }
    m_CharaHndl.Clear();
    m_BaseTransform = nullptr;
    m_CorvelAnimCtrl = nullptr;
    if (m_CorvelAnimEvNotify) {
        // The callback is bound to this object, so it is dropped before the notifier is let go.
        m_CorvelAnimEvNotify->ClearNotify();
        m_CorvelAnimEvNotify = nullptr;
    }
    m_CsbHndl = nullptr;
}
