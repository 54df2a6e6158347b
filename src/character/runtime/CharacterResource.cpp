/*
 * Loads what a character needs through the shared loader and hands it to the owning handler.
 * Prepare asks for the model, weapon and voice, and UpdatePrepare must then be called repeatedly.
 * Once the first round is in, it attaches the models and requests clips, face and shadow; a later
 * call attaches those and finishes. A failed bundle ends the preparation in Error. Destroy returns
 * every held bundle and the voice sheet, at whatever step it is called.
 */
#include "character/runtime/CharacterResource.h"

#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundManager.h"
#include "battle/tables/EnemyResourceListDB.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/AnimSettings.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameSystem.h"

using CharacterDefine::eMode;

namespace {

CharacterResourceManager& Loader() {
    return *GameSystem::Inst()->CharaResMng();
}
SoundManager& Sound() {
    return *GameSystem::Inst()->SoundMng();
}

// Gives the asset's own node, not a copy, or null when the asset is missing or is no layout.
Handle<Node> TemplateOf(const Ref<Asset>& asset) {
    return asset.As<LayoutAsset>() ? asset.As<LayoutAsset>()->Root() : nullptr;
}

// Bundles are shared between characters, so whatever goes on the screen is a clone and the loaded
// template stays as it was.
Handle<Node> CopyOf(const Ref<Asset>& asset, const Handle<Node>& parent = {}) {
    return TemplateOf(asset) ? TemplateOf(asset)->Clone(parent) : nullptr;
}

Ref<Asset> FirstOf(const Ref<ABResourceObjectHandler>& bundle) {
    return bundle && !bundle->Objs().empty() ? bundle->Objs().front() : nullptr;
}

} // namespace

void CharacterResource::Prepare() {
    m_NeedPrepareFlgs = {};
    m_CharaModelHndl = Loader().Load(CharacterUtility::GetModelResourcePath(m_ResourceType, m_ResourceID));
    SetNeedsPrepare(ePrepareFlg::CharaModel);
    if (m_Owner.Mode() != eMode::Room) {
        RequestWeapon();
    }
    RequestVoice();
    m_PrepareStep = ePrepareStep::Step_0;
}

void CharacterResource::RequestWeapon() {
    // In battle a character that has a class but no weapon gets the default one. It is stored in
    // the owner, so the load below and AttachWeapon work from the same record.
    if (m_Owner.Mode() == eMode::Battle && !m_Owner.GetWeaponParam() &&
        m_Owner.CharaParam()->ClassType() != eClassType::None) {
        m_Owner.SetWeaponParam(MakeRef<WeaponParam>());
        CharacterUtility::SetupDefaultWeaponParam(*m_Owner.GetWeaponParam(), m_Owner.CharaID());
    }
    const Ref<WeaponParam>& weapon = m_Owner.GetWeaponParam();
    // A weapon drawn by no model of its own (both hands -1) has no bundle to load: asking for "wpn_-1" would fail
    // the whole preparation and leave the character without a model.
    if (weapon && weapon->WeaponID() != -1 && (weapon->ResourceID_L() != -1 || weapon->ResourceID_R() != -1)) {
        m_WeaponModelHndl =
            Loader().Load(CharacterUtility::GetWeaponModelResourcePath(weapon->ResourceID_L(), weapon->ResourceID_R()));
        SetNeedsPrepare(ePrepareFlg::WeaponModel);
    }
}

void CharacterResource::RequestVoice() {
    m_IsAvailableVoice = false;
    if (m_ResourceType == eCharaResourceType::Enemy) {
        const auto& enemy =
            EnemyResourceListDB_Ext::GetParam(DatabaseManager::Current().GetEnemyResourceListDB(), m_ResourceID);
        m_IsBossResource = enemy.m_IsBoss == 1;
        // The name is kept because UpdatePrepare polls the load by it and Destroy unloads by it.
        m_VoiceCueSheetName = enemy.m_VoiceCueSheetName;
    } else {
        m_VoiceCueSheetName = Sound().GetVoiceCueSheet(m_Owner.CharaParam()->NamedType());
    }
    Sound().LoadVoiceCueSheet(m_VoiceCueSheetName);
    SetNeedsPrepare(ePrepareFlg::Voice);
}

void CharacterResource::UpdatePrepare() {
    const SoundDefine::eLoadStatus voice = Sound().GetCueSheetLoadStatus(m_VoiceCueSheetName);
    // IsPreparing is tested first, so a finished or failed preparation is not judged again. The
    // voice holds things up only while it is loading; one that failed lets the character appear
    // without it.
    if (!IsPreparing() || !AreBundlesLoaded() || voice == SoundDefine::eLoadStatus::Loading) {
        return;
    }
    // The second round is tested before the first, so one call never does both. The bundles
    // requested below are then checked by AreBundlesLoaded on a later call before they are used.
    if (m_PrepareStep == ePrepareStep::Step_1) {
        if (NeedsPrepare(ePrepareFlg::Animation)) {
            AttachAnimations();
        }
        if (NeedsPrepare(ePrepareFlg::Facial)) {
            m_Owner.SetupFacialAnimClip(TemplateOf(FirstOf(m_FacialHndl)));
        }
        if (NeedsPrepare(ePrepareFlg::Shadow)) {
            m_Owner.SetupShadow(CopyOf(FirstOf(m_ShadowHndl)));
        }
        m_PrepareStep = ePrepareStep::Done;
        return;
    }
    // The model has to be attached before RequestAnimations, which asks CharaAnim how many model
    // sets there are.
    if (NeedsPrepare(ePrepareFlg::CharaModel)) {
        AttachModel();
    }
    if (NeedsPrepare(ePrepareFlg::WeaponModel)) {
        AttachWeapon();
    }
    if (NeedsPrepare(ePrepareFlg::Voice)) {
        m_IsAvailableVoice = voice == SoundDefine::eLoadStatus::Loaded;
    }
    RequestAnimations();
    if (m_ResourceType == eCharaResourceType::Player) {
        m_FacialHndl =
            Loader().Load(CharacterUtility::GetCharacterFacialAnimSetting(m_Owner.CharaParam()->NamedType()));
        SetNeedsPrepare(ePrepareFlg::Facial);
    }
    if (m_Owner.Mode() == eMode::Battle) {
        m_ShadowHndl = Loader().Load(CharacterUtility::GetBattleShadowResourcePath());
        SetNeedsPrepare(ePrepareFlg::Shadow);
    }
    m_PrepareStep = ePrepareStep::Step_1;
}

// Both the waiting and the unloading go by this list, so a new bundle member must be added here
// too. A bundle that two parts requested appears twice, which gives one Unload for each Load.
std::vector<CharacterResource::Bundle> CharacterResource::HeldBundles() const {
    std::vector<Bundle> bundles = {m_CharaModelHndl, m_WeaponModelHndl, m_FacialHndl, m_ShadowHndl};
    for (const auto& part : m_AnimResHndlWrappers) {
        for (const auto& [path, clips] : part) {
            bundles.push_back(clips.m_ABResObjHndl);
        }
    }
    std::erase(bundles, nullptr);
    return bundles;
}

bool CharacterResource::AreBundlesLoaded() {
    const std::vector<Bundle> bundles = HeldBundles();
    // One failure is enough, even while others are still loading. The bundles stay held until
    // Destroy.
    if (std::ranges::any_of(bundles, [](const Bundle& bundle) { return bundle->IsError(); })) {
        m_PrepareStep = ePrepareStep::Error;
        return false;
    }
    return std::ranges::all_of(bundles, [](const Bundle& bundle) { return bundle->IsDone(); });
}

void CharacterResource::AttachModel() {
    const auto copyOf = [this](const char* part) {
        return m_CharaModelHndl ? CopyOf(m_CharaModelHndl->FindObjContains(part), m_Owner.GetNode()) : nullptr;
    };
    // An enemy is one model, the first object of its bundle. Others come as two parts, head at
    // index 0 and body at 1, and a part that is not found keeps its place as an empty handle.
    if (m_ResourceType == eCharaResourceType::Enemy) {
        m_Owner.SetupCharaModel({CopyOf(FirstOf(m_CharaModelHndl), m_Owner.GetNode())});
    } else {
        m_Owner.SetupCharaModel({copyOf("_head"), copyOf("_body")});
    }
}

void CharacterResource::AttachWeapon() {
    if (!m_WeaponModelHndl) {
        return;
    }
    const WeaponParam& weapon = *m_Owner.GetWeaponParam();
    const auto [leftName, rightName] =
        CharacterUtility::GetWeaponModelObjectPaths(weapon.ResourceID_L(), weapon.ResourceID_R());
    const Ref<Asset> left = m_WeaponModelHndl->FindObj(leftName, true);
    const Ref<Asset> right = m_WeaponModelHndl->FindObj(rightName, true);
    // With this control type and no left model of its own, the left hand gets a separate copy of
    // the right one. With any other type a missing left model stays empty.
    const bool sharesModel = !left && weapon.ControllType() == eWeaponControllType::RightON_LeftHIDE;
    m_Owner.SetupWeaponModel({CopyOf(sharesModel ? right : left), CopyOf(right)});
}

void CharacterResource::RequestAnimations() {
    m_AnimResHndlWrappers.resize(m_Owner.CharaAnim()->ModelSetsNum());
    for (int part = 0; part < Count(m_AnimResHndlWrappers); ++part) {
        const auto settings = CharacterUtility::GetCharacterAnimSettingsFromCurrentState(
            m_ResourceType, m_ResourceID, part, m_Owner.Mode(), m_Owner, false);
        if (settings.empty()) {
            return;
        }
        for (const AnimSettings& setting : settings) {
            CharaAnimResourceHndlWrapper& clips = m_AnimResHndlWrappers[part][setting.m_ResoucePath];
            // No keys yet means that this part meets the path for the first time, so it is loaded
            // just once per part. Further settings with that path count only for a pack: three
            // settings on one pack give one load and three keys, while without a pack only the
            // first is kept.
            if (clips.m_ActKeys.empty()) {
                clips.m_ABResObjHndl = Loader().Load(setting.m_ResoucePath);
            } else if (!setting.m_IsPack) {
                continue;
            }
            // Keys and object names grow together; AttachAnimations pairs them by index.
            clips.m_ActKeys.push_back(setting.m_ActionKey);
            clips.m_Paths.push_back(setting.m_ObjectNameWithoutExt);
        }
    }
    SetNeedsPrepare(ePrepareFlg::Animation);
}

void CharacterResource::AttachAnimations() {
    m_AnimKeyForViewer.clear();
    for (int part = 0; part < Count(m_AnimResHndlWrappers); ++part) {
        // Each part's clips are handed over between its own Open and Close calls.
        m_Owner.SetupAnimClip_Open(part);
        for (const auto& [path, clips] : m_AnimResHndlWrappers[part]) {
            for (int i = 0; clips.m_ABResObjHndl && i < Count(clips.m_ActKeys); ++i) {
                m_Owner.SetupAnimClip(clips.m_ActKeys[i],
                                      TemplateOf(clips.m_ABResObjHndl->FindObj(clips.m_Paths[i], false)), part);
                if (part == 0 && m_Owner.Mode() == eMode::Viewer) {
                    m_AnimKeyForViewer.push_back(clips.m_ActKeys[i]);
                }
            }
        }
        m_Owner.SetupAnimClip_Close(part);
    }
}

void CharacterResource::Destroy() {
    // HeldBundles returns its own references, so clearing the members afterwards does not disturb
    // the unloading.
    for (const Bundle& bundle : HeldBundles()) {
        Loader().Unload(bundle);
    }
    m_CharaModelHndl = m_WeaponModelHndl = m_FacialHndl = m_ShadowHndl = nullptr;
    m_AnimResHndlWrappers.clear();
    // Also one that was asked for and has not been taken into use yet.
    if (!m_VoiceCueSheetName.empty()) {
        // The exchange empties the name at once, so a repeated Destroy does not unload the same
        // sheet twice.
        Sound().UnloadVoiceCueSheet(std::exchange(m_VoiceCueSheetName, {}));
    }
    m_IsAvailableVoice = false;
    // Only a running preparation is called off, which makes later UpdatePrepare calls do nothing.
    // Done and Error remain, so the outcome can still be asked for.
    if (IsPreparing()) {
        m_PrepareStep = ePrepareStep::None;
    }
}

const TweetListDB* CharacterResource::GetTweetListDB() const {
    // The pointer leads to the database's own table, picked by the character's named type; the
    // caller does not own it.
    return m_Owner.Mode() == eMode::Room ? &DatabaseManager::Current().GetTweetListDB(m_Owner.CharaParam()->NamedType())
                                         : nullptr;
}
