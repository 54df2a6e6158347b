/*
 * Plays one-shot effects, with players of the same effect sharing one loaded asset.
 * CreateEffectNode makes a player, takes a share in the resource slot of its effect number and,
 * while the asset is absent, queues the slot for loading and the player for set-up. Slots load one
 * at a time: Update finishes the load at the head of the queue, then sets up waiting players, then
 * removes ended players and gives back their shares. The touch classes ask for their ripples
 * through the static instance.
 */
#include "town/world/TownEffectManager.h"

#include "assets/ObjectResourceManager.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResource.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/ParticleRule.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Renderer.h"
#include "town/world/FldUICamera.h"
#include "town/world/TownBuilder.h"

FIELDS(EffectDataSet, m_FileName, m_AccessKey, m_Size);
FIELDS(TownEffectDataBase, m_List);
FIELDS(TownEffectPlayer);
FIELDS(TownEffectManager);
FIELDS(TownTouchEffect);
FIELDS(TownTouchLineEffect);

namespace {

constexpr int RES_START = 10;
constexpr int RES_STEP = 5;
constexpr int PLAYER_START = 10;
constexpr int PLAYER_STEP = 10;
constexpr int WAIT_START = 5;
constexpr int WAIT_STEP = 5;
/// A swipe shorter than this leaves no line.
constexpr float TOUCH_LINE_MIN_PIXELS = 20;
constexpr int TOUCH_LAYER = 40;

/// Appends at `num`, first growing the table by `step` when it is full.
template <class T>
void Append(std::vector<T>& table, int& num, int& max, int step, T value) {
    if (num >= max) {
        max += step;
        table.resize(size_t(max));
    }
    table[size_t(num++)] = std::move(value);
}

/// Drops the entries that `gone` picks, keeping the others in their order.
template <class T, class Pred>
void Pack(std::vector<T>& table, int& num, Pred gone) {
    // `gone` is asked once for each entry, front to back, which predicates with side effects or a
    // state of their own rely on. For A, B, C with B gone, C moves to index 1, index 2 is reset
    // and `num` becomes 2.
    int kept = 0;
    for (int i = 0; i < num; ++i) {
        if (!gone(table[size_t(i)])) {
            table[size_t(kept++)] = std::move(table[size_t(i)]);
        }
    }
    for (int i = kept; i < num; ++i) {
        table[size_t(i)] = T();
    }
    num = kept;
}

} // namespace

// ---- The player

void TownEffectPlayer::SetTrs(Vector3 position, Quaternion rotation, Vector3 scale, int layer) {
    const Handle<Node> node = GetNode();
    node->SetPosition(position);
    node->SetRotation(rotation * Quaternion{0, 1, 0, 0});
    node->SetLocalScale(scale);
    // Kept even while there is no effect node: SetUpObject applies it once the asset has arrived,
    // so a caller can place the player right after creating it.
    m_LayerNo = layer;
    if (m_EffectNode) {
        ApplyLayer();
    }
}

void TownEffectPlayer::SetUpObject(const Ref<LayoutAsset>& asset) {
    // An asset that is no scene object cannot play: the player ends, so that it and its share of the asset go.
    if (!asset || !asset->Root()) {
        m_Active = false;
        return;
    }
    m_EffectNode = asset->Instantiate(GetNode());
    m_EffectNode->SetActive(true);
    // Our effects emit while their clip says so, and the clip never runs past its length: a particle system lasts
    // that length, and the last particle born then lives for at most its longest life.
    float clipLength = 0;
    const Handle<CorvelAnimClipHolder> clip =
        m_EffectNode->GetComponentInChildren<CorvelAnimClipHolder>(Inactive::Include);
    const Handle<CsbHandler> model = m_EffectNode->GetComponent<CsbHandler>();
    if (clip && model) {
        m_CorvelAnimCtrl = m_EffectNode->GetOrAddComponent<CorvelAnimCtrl>();
        m_CorvelAnimCtrl->Open();
        m_CorvelAnimCtrl->AddClip(model, clip);
        m_CorvelAnimCtrl->Close();
        // An effect carries its one clip under the effect clip's name, not under the buildings' "event_001".
        m_CorvelAnimCtrl->Play(EffectHandler::PLAY_KEY, 0, WrapMode::Once);
        m_CorvelAnimCtrl->UpdateAnimation(0);
        if (const auto played = m_CorvelAnimCtrl->GetReferenceAnimHandler(EffectHandler::PLAY_KEY)) {
            clipLength = played->m_AnimationTime;
        }
        m_MaxTime = std::max(m_MaxTime, clipLength);
    }
    for (const Handle<CorvelParticleEmitter>& emitter :
         m_EffectNode->GetComponentsInChildren<CorvelParticleEmitter>(Inactive::Include)) {
        const float life =
            emitter->Rule() ? float(emitter->Rule()->m_LifeSpanParam.m_Time.m_lifeSpanSecRange.m_Max) : 0;
        // The longest emitter decides. A clip of 2 seconds with particles living up to 0.5 and 1.5
        // seconds gives 3.5; with neither clip nor emitters the length stays 0 and the player ends
        // at its next Update.
        m_MaxTime = std::max(m_MaxTime, clipLength + life);
    }
    ApplyLayer();
}

void TownEffectPlayer::ApplyLayer() {
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetSortingOrder(m_LayerNo);
    }
    for (const Handle<CorvelParticleEmitter>& emitter :
         GetComponentsInChildren<CorvelParticleEmitter>(Inactive::Include)) {
        emitter->SetSortingOrder(m_LayerNo);
    }
}

void TownEffectPlayer::Update() {
    // Time counts only from set-up on, so a slow load takes nothing from the effect's length.
    if (!m_Active || !m_EffectNode) {
        return;
    }
    m_PlayTime += Time::Delta();
    if (m_PlayTime >= m_MaxTime) {
        m_Active = false;
        if (m_CorvelAnimCtrl) {
            std::exchange(m_CorvelAnimCtrl, {})->DestroyComponent();
        }
    }
}

// ---- The manager

Handle<TownEffectManager> TownEffectManager::CreateEffectManager(const Handle<Node>& object) {
    return object ? object->AddComponent<TownEffectManager>() : Handle<TownEffectManager>();
}

void TownEffectManager::ReleaseEffectManager(const Handle<TownEffectManager>& manager) {
    ms_Inst = {};
    // The town removes its service with itself, so that a town built again starts with a fresh one.
    if (manager) {
        manager->DestroyComponent();
    }
}

void TownEffectManager::OnCreate() {
    ms_Inst = this;
    m_ResMax = RES_START;
    m_ResTable.assign(size_t(m_ResMax), std::nullopt);
    m_PlayerMax = PLAYER_START;
    m_Player.assign(size_t(m_PlayerMax), {});
    m_WaitResMax = WAIT_START;
    m_WaitResTable.assign(size_t(m_WaitResMax), -1);
    m_WaitPlayerMax = WAIT_START;
    m_WaitPlayerTable.assign(size_t(m_WaitPlayerMax), {});
}

void TownEffectManager::OnDestroy() {
    if (ms_Inst == Handle<TownEffectManager>(this)) {
        ms_Inst = {};
    }
    if (m_BaseHandle) {
        ObjectResourceManager::ReleaseHandle(std::exchange(m_BaseHandle, nullptr));
    }
    // Players go before the handles, since their effect nodes were instantiated from the assets
    // that those handles hold.
    for (const Handle<TownEffectPlayer>& player : m_Player) {
        if (player) {
            player->GetNode()->Destroy();
        }
    }
    for (std::optional<EffectResource>& entry : m_ResTable) {
        if (entry && entry->m_Handle) {
            ObjectResourceManager::ReleaseHandle(entry->m_Handle);
        }
        entry.reset();
    }
}

void TownEffectManager::SetEffectList(const std::string& path) {
    m_BaseHandle = ObjectResourceManager::CreateHandle(path, Bind(this, &TownEffectManager::CallbackEffectList));
}

void TownEffectManager::CallbackEffectList(const Ref<CorvelResource::Handler>& handle) {
    if (!handle || !handle->IsDone() || handle->IsError()) {
        return;
    }
    if (const Ref<LayoutAsset> asset = handle->GetAsset<LayoutAsset>(); asset && asset->Root()) {
        if (const auto list = asset->Root()->GetComponent<TownEffectDataBase>()) {
            m_EffList = list->m_List;
            m_ListReady = true;
        }
    }
    ObjectResourceManager::ReleaseHandle(handle);
    m_BaseHandle = nullptr;
}

Handle<TownEffectPlayer> TownEffectManager::CreateEffect(int number) {
    return ms_Inst ? ms_Inst->CreateEffectNode(number) : Handle<TownEffectPlayer>();
}

Handle<TownEffectPlayer> TownEffectManager::CreateEffectNode(int number) {
    // An effect off the list, or asked for before the list has arrived, plays nothing.
    if (!HasIndex(m_EffList, number)) {
        return {};
    }
    const Handle<Node> node = Node::Create(fmt::format("eff_{}", m_PlayerNum), GetNode());
    const Handle<TownEffectPlayer> player = node->AddComponent<TownEffectPlayer>();
    Append(m_Player, m_PlayerNum, m_PlayerMax, PLAYER_STEP, player);

    // A slot whose load is still queued or running matches too, so a second player of the same
    // effect adds to the count instead of starting another load.
    int slot = FindIndex(m_ResTable, [&](const auto& entry) { return entry && entry->m_EffectNo == number; });
    if (slot >= 0) {
        ++m_ResTable[size_t(slot)]->m_UseNum;
    } else {
        slot = FindIndex(m_ResTable, [](const auto& entry) { return !entry; });
        // With all 10 slots in use, the new one is index 10 and the table grows to 15. The slots
        // in use keep their indices, which players and the load queue hold.
        if (slot < 0) {
            slot = m_ResMax;
            m_ResMax += RES_STEP;
            m_ResTable.resize(size_t(m_ResMax));
        }
        m_ResTable[size_t(slot)] = EffectResource{.m_EffectNo = number, .m_UseNum = 1};
    }
    player->SetResourceNo(slot);
    EffectResource& entry = *m_ResTable[size_t(slot)];
    if (entry.m_Active) {
        player->SetUpObject(entry.m_Object);
    } else {
        CheckResLoad(slot);
        Append(m_WaitPlayerTable, m_WaitPlayerNum, m_WaitPlayerMax, WAIT_STEP, player);
    }
    return player;
}

void TownEffectManager::CheckResLoad(int slot) {
    EffectResource& entry = *m_ResTable[size_t(slot)];
    if (entry.m_ReadWait) {
        return;
    }
    entry.m_ReadWait = true;
    Append(m_WaitResTable, m_WaitResNum, m_WaitResMax, WAIT_STEP, slot);
    // Idle means that the queue was empty before this slot joined, so the head to load is this
    // one. Otherwise Update starts it in its turn.
    if (m_ResUp == 0) {
        StartHeadLoad();
    }
}

void TownEffectManager::StartHeadLoad() {
    EffectResource& entry = *m_ResTable[size_t(m_WaitResTable[0])];
    // m_ResUp is 0 with no load under way, 1 once the head has been asked for and 2 after its
    // call-back. It is set ahead of the request, because an immediate call-back would otherwise
    // have its 2 overwritten by 1, and the queue would stand still.
    m_ResUp = 1;
    // The call-back may come at once, for an asset held already.
    entry.m_Handle =
        ObjectResourceManager::CreateHandle(m_EffList[size_t(entry.m_EffectNo)].m_FileName,
                                            Bind(this, [this](const Ref<CorvelResource::Handler>&) { m_ResUp = 2; }));
}

const TownEffectManager::EffectResource* TownEffectManager::ResourceAt(int slot) const {
    return HasIndex(m_ResTable, slot) && m_ResTable[size_t(slot)] ? &*m_ResTable[size_t(slot)] : nullptr;
}

void TownEffectManager::ReleaseEffRes(int slot) {
    if (!HasIndex(m_ResTable, slot) || !m_ResTable[size_t(slot)]) {
        return;
    }
    EffectResource& entry = *m_ResTable[size_t(slot)];
    if (--entry.m_UseNum > 0) {
        return;
    }
    // A slot still waiting for its load stays in the queue: it is emptied once the load has arrived.
    if (entry.m_ReadWait) {
        // The queue knows the slot by its index alone; emptying it here would leave Update and
        // StartHeadLoad reading an entry that is gone.
        return;
    }
    entry.m_Active = false;
    entry.m_Object = nullptr;
    if (entry.m_Handle) {
        ObjectResourceManager::ReleaseHandle(std::exchange(entry.m_Handle, nullptr));
    }
    m_ResTable[size_t(slot)].reset();
}

void TownEffectManager::Update() {
    if (m_ResUp != 0 && m_WaitResNum > 0) {
        EffectResource& head = *m_ResTable[size_t(m_WaitResTable[0])];
        // Only the head has a load under way, so it is the one to retry. It keeps its place, and
        // the slots behind it wait, until its load succeeds.
        if (head.m_Handle && head.m_Handle->IsError()) {
            AssetBundleManager::RestartManifestUpdate();
            ObjectResourceManager::RetryHandle(head.m_Handle);
        }
    }
    // An asset that another holder has asked for calls back at once, loaded or not: it is taken once it is there.
    const auto headArrived = [&] {
        const EffectResource& head = *m_ResTable[size_t(m_WaitResTable[0])];
        // A slot without a handle counts as arrived: its object stays null and SetUpObject then
        // ends its players, which keeps the queue moving.
        return !head.m_Handle || (head.m_Handle->IsDone() && !head.m_Handle->IsError());
    };
    if (m_ResUp == 2 && m_WaitResNum > 0 && headArrived()) {
        const int slot = m_WaitResTable[0];
        EffectResource& head = *m_ResTable[size_t(slot)];
        if (head.m_Handle) {
            head.m_Object = head.m_Handle->GetAsset<LayoutAsset>();
        }
        head.m_ReadWait = false;
        head.m_Active = true;
        m_ResUp = 0;
        // Removes just the head: the flag is true for the first entry and false from then on, so
        // 3, 7, 8 becomes 7, 8.
        Pack(m_WaitResTable, m_WaitResNum, [first = true](int) mutable { return std::exchange(first, false); });
        // Nobody holds a share any more. The count goes up to 1 so that the decrement in
        // ReleaseEffRes brings it back to 0 and, with m_ReadWait now off, the asset is released
        // and the slot emptied.
        if (head.m_UseNum <= 0) {
            ++head.m_UseNum;
            ReleaseEffRes(slot);
        }
        if (m_WaitResNum > 0) {
            StartHeadLoad();
        }
    }
    // Comes after the load step, so players are set up in the same frame in which their asset is
    // taken. Players destroyed meanwhile drop out, and those whose slot is not active stay queued.
    Pack(m_WaitPlayerTable, m_WaitPlayerNum, [&](const Handle<TownEffectPlayer>& player) {
        if (!player) {
            return true;
        }
        const EffectResource* entry = ResourceAt(player->GetResourceNo());
        if (!entry || !entry->m_Active) {
            return false;
        }
        player->SetUpObject(entry->m_Object);
        return true;
    });
    // Comes last, so a player that SetUpObject has just ended for want of a scene object is
    // removed in the same frame. The slot number is read before the node is destroyed.
    Pack(m_Player, m_PlayerNum, [&](const Handle<TownEffectPlayer>& player) {
        if (player && player->IsActive()) {
            return false;
        }
        if (player) {
            ReleaseEffRes(player->GetResourceNo());
            player->GetNode()->Destroy();
        }
        return true;
    });
}

Handle<TownTouchEffect> TownEffectManager::CreateTouchEffect() {
    return Node::Create("Touch_Effect")->AddComponent<TownTouchEffect>();
}

// ---- The touch ripples

namespace {

Handle<TownEffectPlayer> PlayAtCanvas(eTownEffect effect, Vector2 screenPosition) {
    const Handle<TownEffectPlayer> player = TownEffectManager::CreateEffect(ToInt(effect));
    if (player) {
        player->SetTrs(FldUICamera::CalcScreenCanvasPos(screenPosition), Quaternion(), Vector3::One(), TOUCH_LAYER);
    }
    return player;
}

} // namespace

void TownTouchEffect::TouchFirst(Vector2 screenPosition) {
    m_TouchPos = m_TouchBack = screenPosition;
    PlayAtCanvas(eTownEffect::AreaCreate, screenPosition);
}

void TownTouchEffect::TouchUp(Vector2 screenPosition) {
    m_TouchPos = screenPosition;
    // A lift at (112, 109) after a touch at (100, 100) is 15 pixels away and leaves no line.
    // m_TouchBack is left alone then, so a later lift is measured from the same point.
    if (Distance(m_TouchPos, m_TouchBack) < TOUCH_LINE_MIN_PIXELS) {
        return;
    }
    if (const Handle<TownEffectPlayer> player = PlayAtCanvas(eTownEffect::ContentChange, m_TouchPos)) {
        player->GetNode()->AddComponent<TownTouchLineEffect>()->TouchPos(FldUICamera::CalcScreenCanvasPos(m_TouchPos),
                                                                         FldUICamera::CalcScreenCanvasPos(m_TouchBack));
    }
    m_TouchBack = m_TouchPos;
}

void TownTouchEffect::DestoryRequest() {
    GetNode()->Destroy();
}

void TownTouchLineEffect::TouchPos(Vector3 start, Vector3 end) {
    m_TouchSt = start;
    m_TouchEnd = end;
}

void TownTouchLineEffect::LateUpdate() {
    const auto emitters = GetComponentsInChildren<CorvelParticleEmitter>();
    if (!emitters.empty()) {
        const Vector3 line = m_TouchEnd - m_TouchSt;
        const float angle = std::atan2(line.y, line.x) * RAD_TO_DEG;
        const std::span<ParticleUnit* const> units = emitters.front()->EditLiveUnits();
        const int n = Count(units);
        for (int i = 0; i < n; ++i) {
            ParticleUnit& unit = *units[size_t(i)];
            // Spreads the particles evenly from the start: four of them sit at 0, 0.25, 0.5 and
            // 0.75 of the line, and the end itself stays free.
            unit.m_pos = m_TouchSt + line * (float(i) / float(n));
            // For a line at 45 degrees, even particles turn by 135 and odd ones by -45. The two
            // turns lie 180 degrees apart, so neighbours that had the same velocity fly off in
            // opposite directions.
            const float turn = angle + (i % 2 == 0 ? 90.f : -90.f);
            unit.m_velocity = Quaternion::AngleAxis(turn, Vector3::Forward()) * unit.m_velocity;
        }
    }
    DestroyComponent();
}
