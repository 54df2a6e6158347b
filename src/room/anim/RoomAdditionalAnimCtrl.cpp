/*
 * Streams in the head and body clip bundles of a furniture action for one room character and plays
 * them on controllers of their own. Load starts both bundles and queues the action; Update moves
 * it to the loaded list once both are done, and only then can Play find it by clip name. Play
 * makes its action the active one, which the pause, speed and time calls work on. Destroy only
 * starts the teardown; Update carries it out step by step, so the owner must stay alive until
 * IsCompleteDestroy answers true.
 */
#include "room/anim/RoomAdditionalAnimCtrl.h"

#include "assets/ABResourceObjectHandler.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResourceManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "platform/assets/LayoutAsset.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "system/GameSystem.h"

FIELDS(RoomAdditionalAnimCtrl);

namespace {

CharacterResourceManager* Loader() {
    const auto system = GameSystem::Inst();
    return system && system->CharaResMng() ? system->CharaResMng().Get() : nullptr;
}

bool HasClip(const RoomAdditionalAnimCtrl::LoadAsset& action, const std::string& clipName) {
    return Contains(action.m_Clips, clipName);
}

float ClipLength(const Handle<CorvelAnimCtrl>& controller, const std::string& clipName) {
    const auto clip = controller ? controller->GetReferenceAnimHandler(clipName) : nullptr;
    return clip ? clip->m_AnimationTime : 0;
}

} // namespace

// Must come before Load and Play, which answer false without an owner. The node is kept as the
// parent of the controllers made later.
void RoomAdditionalAnimCtrl::Setup(const Handle<RoomObjectCtrlChara>& owner) {
    m_Owner = owner;
    m_Transform = owner ? Handle<Node>(owner->GetNode()) : Handle<Node>();
}

bool RoomAdditionalAnimCtrl::Load(const std::string& key) {
    if (!m_Owner) {
        return false;
    }
    // Asking twice must not start a second pair of bundles, so a key in either list already counts
    // as success.
    if (IsLoadedFromAccessKey(key) || IsLoadingFromAccessKey(key)) {
        return true;
    }
    const auto* row = RoomAnimePlay::FindAction(key);
    auto* loader = Loader();
    // A group of a kind that names no clips is still loaded as asked: its bundles come and go like any other's, and
    // an action that waits for it is not held up, though it has nothing to play.
    if (!row || !loader) {
        return false;
    }
    // Stays 0 when the character has no handle, no parameters or no row in the character list; the
    // paths are then built for head 0.
    int headID = 0;
    if (const auto& handle = m_Owner->GetHandle(); handle && handle->CharaParam()) {
        const auto* chara = CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(),
                                                                  handle->CharaParam()->ViewCharaID());
        headID = chara ? chara->m_HeadID : 0;
    }
    // Only the head's path depends on the character. Index 0 is the head and 1 the body, the same
    // order as in m_Anime. With head 12 and key "Sit" the paths are
    // anim/player/room/head/head_12/Sit.cuast and anim/player/room/body/Sit.cuast.
    const std::string paths[2] = {Format("anim/player/room/head/head_{0}/{1}.cuast", headID, key),
                                  "anim/player/room/body/" + key + ".cuast"};
    const std::string prefixes[2] = {Format("corvelac_common_head_{0}", headID), "corvelac_common_body"};
    auto action = MakeRef<LoadAsset>();
    action->m_AccessKey = key;
    action->m_Clips = RoomAnimePlay::ClipNames(*row);
    for (int part = 0; part < 2; ++part) {
        AnimeSet& set = action->m_Anime[part];
        set.m_LoadHandler = loader->Load(paths[part]);
        if (!set.m_LoadHandler) {
            // What was started for the other part is given back at once.
            for (const AnimeSet& started : action->m_Anime) {
                if (started.m_LoadHandler) {
                    loader->Unload(started.m_LoadHandler);
                }
            }
            return false;
        }
        for (const std::string& clip : action->m_Clips) {
            set.m_Paths.push_back(prefixes[part] + "@" + clip);
        }
    }
    // Only an action with both handlers set gets here, which is why LoadStep and DestroyStep use
    // m_LoadHandler without a null test.
    m_LoadingList.push_back(std::move(action));
    return true;
}

bool RoomAdditionalAnimCtrl::IsLoadedFromAccessKey(const std::string& key) const {
    return std::ranges::any_of(m_LoadedList, [&](const Ref<LoadAsset>& a) { return a->m_AccessKey == key; });
}

bool RoomAdditionalAnimCtrl::IsLoadingFromAccessKey(const std::string& key) const {
    return std::ranges::any_of(m_LoadingList, [&](const Ref<LoadAsset>& a) { return a->m_AccessKey == key; });
}

bool RoomAdditionalAnimCtrl::IsLoadedFromClipName(const std::string& clipName) const {
    return std::ranges::any_of(m_LoadedList, [&](const Ref<LoadAsset>& a) { return HasClip(*a, clipName); });
}

bool RoomAdditionalAnimCtrl::IsLoadingFromClipName(const std::string& clipName) const {
    return std::ranges::any_of(m_LoadingList, [&](const Ref<LoadAsset>& a) { return HasClip(*a, clipName); });
}

Ref<RoomAdditionalAnimCtrl::LoadAsset>
RoomAdditionalAnimCtrl::GetLoadAssetFromClipName(const std::string& clipName) const {
    return FindFirst(m_LoadedList, [&](const Ref<LoadAsset>& a) { return HasClip(*a, clipName); });
}

void RoomAdditionalAnimCtrl::Update() {
    if (!m_Owner) {
        return;
    }
    LoadStep();
    DestroyStep();
}

void RoomAdditionalAnimCtrl::LoadStep() {
    if (m_state != eDestroyState::State_None || m_LoadingList.empty()) {
        return;
    }
    // Collected first and moved afterwards, because removing from m_LoadingList inside the loop
    // over it would break the iteration.
    std::vector<Ref<LoadAsset>> finished;
    std::vector<Ref<LoadAsset>> failed;
    for (const auto& action : m_LoadingList) {
        int done = 0;
        int errors = 0;
        for (const AnimeSet& set : action->m_Anime) {
            // A failed load also counts as done, so the error is asked first.
            if (set.m_LoadHandler->IsError()) {
                ++errors;
            } else if (set.m_LoadHandler->IsDone()) {
                ++done;
            }
        }
        // An action is judged only when neither bundle is still under way. With the head failed
        // and the body loading, errors is 1 and done is 0, so it waits; once the body is done the
        // sum is 2 and the action fails as a whole.
        if (errors > 0 && done + errors == Count(action->m_Anime)) {
            failed.push_back(action);
        } else if (done == Count(action->m_Anime)) {
            finished.push_back(action);
        }
    }
    for (const auto& action : finished) {
        MakePlayable(*action);
        RemoveFirst(m_LoadingList, action);
        m_LoadedList.push_back(action);
    }
    // A failed action's bundles are given back at once, so that a later load of the same key starts afresh.
    for (const auto& action : failed) {
        Log::Warning("The room clips of \"{}\" did not load; the action shows without them", action->m_AccessKey);
        if (auto* loader = Loader()) {
            for (const AnimeSet& set : action->m_Anime) {
                loader->Unload(set.m_LoadHandler);
            }
        }
        RemoveFirst(m_LoadingList, action);
    }
}

// Builds the playing side of an action whose bundles are done: one node under the character with a
// controller for each part. Clips are bound to the model set of the same index, so ModelSets has
// to follow the order of m_Anime. A missing model or layout only leaves clips out; the action
// still counts as loaded.
void RoomAdditionalAnimCtrl::MakePlayable(LoadAsset& action) {
    const auto holder = Node::Create(action.m_AccessKey);
    holder->SetParent(m_Transform, Keep::World);
    holder->SetPosition(Vector3());
    holder->SetLocalRotation(Quaternion());
    holder->SetLocalScale(Vector3::One());
    const auto& handle = m_Owner->GetHandle();
    const auto anim = handle ? handle->CharaAnim() : nullptr;
    for (int part = 0; part < Count(action.m_Anime); ++part) {
        AnimeSet& set = action.m_Anime[part];
        set.m_AnimCtrl = holder->AddComponent<CorvelAnimCtrl>();
        set.m_AnimCtrl->Open();
        const auto model = anim && HasIndex(anim->ModelSets(), part) ? anim->ModelSets()[part] : nullptr;
        for (const std::string& path : set.m_Paths) {
            const auto layout = set.m_LoadHandler->FindObj(path, true).As<LayoutAsset>();
            if (layout && layout->Root() && model) {
                set.m_AnimCtrl->AddClip(model->m_CsbHndl,
                                        layout->Root()->GetComponentInChildren<CorvelAnimClipHolder>());
            }
        }
        set.m_AnimCtrl->Close();
    }
}

// False while the action is still loading, since only the loaded list is searched. True means that
// the action was found, not that each controller has the clip.
bool RoomAdditionalAnimCtrl::Play(const std::string& clipName, float blendSec, WrapMode wrap, float spdScale) {
    if (!m_Owner) {
        return false;
    }
    const auto action = GetLoadAssetFromClipName(clipName);
    if (!action) {
        return false;
    }
    // Pause acts on m_ActiveData, so the old action has to be paused before the pointer moves on;
    // otherwise nothing here would stop its controllers.
    if (m_ActiveData && m_ActiveData != action) {
        Pause();
    }
    m_ActiveData = action;
    for (const AnimeSet& set : action->m_Anime) {
        if (set.m_AnimCtrl) {
            set.m_AnimCtrl->SetAnimationPlaySpeed(spdScale);
            set.m_AnimCtrl->Play(clipName, blendSec, wrap);
        }
    }
    return true;
}

// The action stays active after a pause, so its times can still be read and its speed changed.
bool RoomAdditionalAnimCtrl::Pause() {
    if (!m_Owner || !m_ActiveData) {
        return false;
    }
    for (const AnimeSet& set : m_ActiveData->m_Anime) {
        if (set.m_AnimCtrl) {
            set.m_AnimCtrl->Pause();
        }
    }
    return true;
}

void RoomAdditionalAnimCtrl::FrameReset() {
    if (!m_ActiveData) {
        return;
    }
    for (const AnimeSet& set : m_ActiveData->m_Anime) {
        if (set.m_AnimCtrl) {
            set.m_AnimCtrl->UpdateAnimation(0);
        }
    }
}

void RoomAdditionalAnimCtrl::ChangeSpdScale(float spdScale) {
    if (!m_ActiveData) {
        return;
    }
    for (const AnimeSet& set : m_ActiveData->m_Anime) {
        if (set.m_AnimCtrl) {
            set.m_AnimCtrl->SetAnimationPlaySpeed(spdScale);
        }
    }
}

float RoomAdditionalAnimCtrl::GetPlayingSec() const {
    const auto& body = m_ActiveData ? m_ActiveData->m_Anime[1].m_AnimCtrl : Handle<CorvelAnimCtrl>();
    return body ? body->m_AnimationPlayTime : 0;
}

Handle<CorvelAnimCtrl> RoomAdditionalAnimCtrl::ControllerWith(const std::string& clipName) const {
    if (!m_ActiveData) {
        return {};
    }
    for (const AnimeSet& set : m_ActiveData->m_Anime) {
        if (set.m_AnimCtrl && set.m_AnimCtrl->GetReferenceAnimHandler(clipName)) {
            return set.m_AnimCtrl;
        }
    }
    return {};
}

// Scales the length of the named clip by the body's progress: a clip of 2 seconds at a normalized
// time of 0.25 gives 0.5. A negative progress counts as 0, while one above 1 is not cut and gives
// more than the length. A clip that the active action lacks gives 0.
float RoomAdditionalAnimCtrl::GetPlayingSec(const std::string& clipName) const {
    if (!m_ActiveData || !IsLoadedFromClipName(clipName)) {
        return 0;
    }
    const auto controller = ControllerWith(clipName);
    const auto& body = m_ActiveData->m_Anime[1].m_AnimCtrl;
    if (!controller || !body) {
        return 0;
    }
    return ClipLength(controller, clipName) * std::max(0.0f, body->m_NormalizedPlayTime);
}

// Uses the frame rate of the clip's first joint clip and drops the fraction: 0.49 seconds at 30
// frames a second is 14.7, so frame 14. A clip without joint data gives 0.
int RoomAdditionalAnimCtrl::GetPlayingFrame(const std::string& clipName) const {
    const auto controller = ControllerWith(clipName);
    const auto clip = controller ? controller->GetReferenceAnimHandler(clipName) : nullptr;
    if (!clip || clip->m_ClipTargetHandlerList.empty() || !clip->m_ClipTargetHandlerList.front().m_JointClip) {
        return 0;
    }
    return TruncToInt(GetPlayingSec(clipName) * clip->m_ClipTargetHandlerList.front().m_JointClip->frameRate);
}

// Asks the active action only, so the length is 0 until Play has chosen the action that holds the
// clip.
float RoomAdditionalAnimCtrl::GetMaxSec(const std::string& clipName) const {
    return ClipLength(ControllerWith(clipName), clipName);
}

bool RoomAdditionalAnimCtrl::IsPlayingAnim(const std::string& /*actionKey*/) const {
    if (!m_ActiveData) {
        return false;
    }
    // One part still playing is enough, so a body that outlasts the head keeps the action playing.
    return std::ranges::any_of(m_ActiveData->m_Anime, [](const AnimeSet& set) {
        if (!set.m_AnimCtrl) {
            return false;
        }
        // A ClampForever clip holds its last frame instead of stopping, so its end is read from
        // the progress: 0.99 still plays, 1 does not.
        if (set.m_AnimCtrl->m_WrapMode == WrapMode::ClampForever) {
            return set.m_AnimCtrl->m_NormalizedPlayTime < 1;
        }
        return set.m_AnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
    });
}

// Returns at once. At least three calls of Update follow before the state is State_Complated: one
// to turn off the retries, one or more to wait, one to unload.
void RoomAdditionalAnimCtrl::Destroy() {
    m_state = eDestroyState::State_DisableAutoRetry;
}

void RoomAdditionalAnimCtrl::DestroyStep() {
    switch (m_state) {
    case eDestroyState::State_DisableAutoRetry:
        for (const auto& action : m_LoadingList) {
            for (const AnimeSet& set : action->m_Anime) {
                set.m_LoadHandler->SetDisableAutoRetry(true);
            }
        }
        m_state = eDestroyState::State_WaitDone;
        break;
    // Bundles still loading are waited for, not unloaded midway. With an empty loading list the
    // wait ends on its first check.
    case eDestroyState::State_WaitDone:
        if (std::ranges::all_of(m_LoadingList, [](const Ref<LoadAsset>& action) {
                return std::ranges::all_of(action->m_Anime,
                                           [](const AnimeSet& set) { return set.m_LoadHandler->IsDone(); });
            })) {
            m_state = eDestroyState::State_Release;
        }
        break;
    case eDestroyState::State_Release:
        if (auto* loader = Loader()) {
            for (const auto* list : {&m_LoadingList, &m_LoadedList}) {
                for (const auto& action : *list) {
                    for (const AnimeSet& set : action->m_Anime) {
                        loader->Unload(set.m_LoadHandler);
                    }
                }
            }
        }
        // Dropping m_ActiveData along with the lists makes later play and time calls answer false
        // or 0 instead of reaching for unloaded clips.
        m_LoadingList.clear();
        m_LoadedList.clear();
        m_ActiveData = {};
        m_state = eDestroyState::State_Complated;
        break;
    case eDestroyState::State_None:
    case eDestroyState::State_Complated: break;
    }
}
