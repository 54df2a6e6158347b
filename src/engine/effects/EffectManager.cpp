/*
 * Turns rows of the effect table into pools of instances and lends those out by id. A request
 * enters a loading map, Update polls it, and when the bundle is done CreateCache builds a pool
 * from the effect's template. Play and PlayUnManaged take an instance from the pool;
 * DestroyToCache hides it and hangs it back under m_CacheRoot. SetupFromDB comes before any load,
 * since an id or pack that it has not indexed starts none. Sounds are kept in a list of their own
 * and follow their effect's play time in LateUpdate.
 */
#include "engine/effects/EffectManager.h"

#include "assets/ABResourceLoader.h"
#include "assets/CacheObjectData.h"
#include "assets/sound/SoundFrameController.h"
#include "data/master/tables/EffectListDB.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/TrailHandler.h"
#include "platform/assets/LayoutAsset.h"

FIELDS(EffectManager, m_CacheRoot);
REQUIRED(EffectManager, m_CacheRoot);

namespace {

/// The table counts the frames of its sounds in these.
constexpr float SOUND_FRAME_SEC = 1.0f / 30;

void EndSound(SoundFrameController& controller) {
    controller.Destroy(/*stopIfStatusIsNotRemoved=*/true, /*isUnloadCueSheet=*/true);
}

} // namespace

void EffectManager::OnCreate() {
    // Only the component that passes CheckInstance gets a loader; without one, Update does
    // nothing.
    if (CheckInstance())
        m_Loader = MakeRef<ABResourceLoader>(SIMULTANEOUSLY_LOAD_NUM);
}

void EffectManager::Update() {
    if (!m_Loader)
        return;
    UpdateLoadEffect();
    // Reaches only what Play has lent. Instances from PlayUnManaged and BorrowTrail are not in the
    // list and stay out until their borrower returns them.
    TakeBackIf([](const EffectHandler& effect) { return !effect.IsPlaying(); });
}

// The table

void EffectManager::SetupFromDB(const EffectListDB& effectListDB) {
    m_EffectListDB = RefTo(&effectListDB);
    m_PackDatas.Clear();
    m_DBIndices.Clear();
    for (int i = 0; i < Count(effectListDB.m_Params); ++i) {
        const EffectListDB_Param& row = effectListDB.m_Params[i];
        if (!row.m_PackName.empty())
            m_PackDatas[row.m_PackName].push_back(row.m_EffectID);
        // Rows are remembered by position, so m_Params must keep its order until the next setup.
        // If an id occurs twice, the later row wins.
        m_DBIndices[row.m_EffectID] = i;
    }
}

bool EffectManager::GetEffectListDBParam(const std::string& effectID, EffectListDB_Param& param) const {
    const int row = RowOf(effectID);
    param = row < 0 ? EffectListDB_Param() : m_EffectListDB->m_Params[row];
    return row >= 0;
}

std::optional<std::string> EffectManager::CheckPackEffect(const std::string& effectID) const {
    EffectListDB_Param row;
    GetEffectListDBParam(effectID, row);
    // An unknown id yields the empty row and so no pack, just like an effect that belongs to none.
    return row.m_PackName.empty() ? std::nullopt : std::optional(row.m_PackName);
}

std::string EffectManager::GetSingleEffectResourcePath(std::string_view effectID) {
    return fmt::format("effect/{}.cuast", effectID);
}

std::string EffectManager::GetPackEffectResourcePath(std::string_view packName) {
    // Packs and single effects share one naming scheme: a pack called "battle" is read from
    // "effect/battle.cuast".
    return GetSingleEffectResourcePath(packName);
}

// Loading

bool EffectManager::LoadSingleEffect(const std::string& effectID, bool isPackLoadIfBelongingToPack) {
    // An effect of a pack brings in the whole pack, and the result is then that of LoadPack.
    if (const auto pack = CheckPackEffect(effectID); pack && isPackLoadIfBelongingToPack)
        return LoadPack(*pack);
    return RowOf(effectID) >= 0 && !m_Caches.Contains(effectID) &&
           BeginLoad(m_LoadingHndls_Single, effectID, GetSingleEffectResourcePath(effectID));
}

bool EffectManager::LoadPack(const std::string& packName) {
    // While a pack is still making its effects it is not yet in m_LoadedPacks, but its entry in
    // m_LoadingHndls_Pack makes BeginLoad refuse a second load.
    return m_PackDatas.Contains(packName) && !Contains(m_LoadedPacks, packName) &&
           BeginLoad(m_LoadingHndls_Pack, packName, GetPackEffectResourcePath(packName));
}

bool EffectManager::BeginLoad(Loads& loads, const std::string& key, const std::string& path) {
    if (loads.Contains(key))
        return false;
    const Ref<ABResourceObjectHandler> bundle = m_Loader->Load(path);
    return bundle && loads.Add(key, bundle);
}

void EffectManager::UpdateLoadEffect() {
    // The loader moves first, so a bundle that it completes here can become a pool in the same
    // frame.
    m_Loader->Update();
    FinishSingleLoads();
    FinishPackLoads();
}

void EffectManager::FinishSingleLoads() {
    // Entries are removed inside the loop and effectID is used after that, so this relies on
    // Keys() giving a list separate from the map.
    for (const std::string& effectID : m_LoadingHndls_Single.Keys()) {
        const Ref<ABResourceObjectHandler> bundle = m_LoadingHndls_Single.At(effectID);
        if (!bundle->IsDone())
            continue;
        // The loader drops it at its next update, so a loaded effect costs only its instances.
        m_Loader->Unload(bundle);
        // A load that ended in an error is dropped as well, without a pool, so the effect can be
        // requested again.
        m_LoadingHndls_Single.Remove(effectID);
        if (!bundle->IsError())
            CreateCacheFromAB(effectID, *bundle);
    }
}

void EffectManager::FinishPackLoads() {
    // One share for the frame, divided among the packs in loading order.
    int share = PACK_INSTANCES_A_FRAME;
    for (const std::string& packName : m_LoadingHndls_Pack.Keys()) {
        const Ref<ABResourceObjectHandler> bundle = m_LoadingHndls_Pack.At(packName);
        // A pack waits here until its bundle is done and its last effect is made, or for a later
        // frame if the share is spent. One with an error skips the making and leaves without
        // entering m_LoadedPacks, so it can be loaded again.
        if (!bundle->IsDone() || (!bundle->IsError() && (share <= 0 || !CreatePackCaches(packName, *bundle, share))))
            continue;
        // Not before this point, because the effects made in later frames still take their
        // templates from the bundle.
        m_Loader->Unload(bundle);
        m_LoadingHndls_Pack.Remove(packName);
        m_PackEffectsMade.Remove(packName);
    }
}

bool EffectManager::CreatePackCaches(const std::string& packName, ABResourceObjectHandler& bundle, int& share) {
    const std::vector<std::string>& effectIDs = m_PackDatas.ValueOr(packName);
    // A reference into the map, so the count carries over to the next frame. The entry also tells
    // UnloadPack that the pack is still in the making.
    int& made = m_PackEffectsMade[packName];
    for (; made < Count(effectIDs) && share > 0; ++made) {
        EffectListDB_Param row;
        GetEffectListDBParam(effectIDs[made], row);
        // An effect with a maximum of 8 costs 9. From a share of 30, four of them leave 21, 12, 3
        // and -6: the fourth is still made whole, and the loop then stops.
        share -= 1 + std::max(row.m_InstanceMax, 0);
        CreateCacheFromAB(effectIDs[made], bundle);
    }
    if (made < Count(effectIDs))
        return false;
    m_LoadedPacks.push_back(packName);
    return true;
}

void EffectManager::CreateCacheFromAB(const std::string& effectID, ABResourceObjectHandler& bundle) {
    // An effect whose template is not found in the bundle gets no pool, yet its pack still counts
    // as loaded.
    if (const auto layout = bundle.FindObj(effectID, true).As<LayoutAsset>())
        CreateCache(effectID, layout->Root());
}

void EffectManager::CreateCache(const std::string& effectID, const Handle<Node>& original) {
    EffectListDB_Param row;
    // An effect of a pack may have been loaded alone beforehand. Its pool is then kept, and the
    // instances already lent still belong to one.
    if (!original || m_Caches.Contains(effectID) || !GetEffectListDBParam(effectID, row))
        return;
    const auto cache = MakeRef<CacheObjectData>();
    // Bound ahead of Initialize, so that the instances made there go through Setup.
    cache->OnInstantiateObject = Bind(this, &EffectManager::OnInitializeObj);
    cache->Initialize(original, row.m_InstanceMax, m_CacheRoot);
    m_Caches.Add(effectID, cache);
}

void EffectManager::OnInitializeObj(const Handle<Node>& instance) {
    if (const auto effect = instance->GetComponent<EffectHandler>())
        effect->Setup();
}

// Unloading

void EffectManager::DestroyCache(const std::string& effectID) {
    // Comes first, while the pool is still listed: DestroyToCache would otherwise not recognise
    // the instances and would destroy them one by one.
    ActiveToCache(effectID);
    if (const Ref<CacheObjectData> cache = m_Caches.ValueOr(effectID))
        cache->Destroy();
    m_Caches.Remove(effectID);
}

void EffectManager::UnloadSingleEffect(const std::string& effectID) {
    if (!CheckPackEffect(effectID))
        DestroyCache(effectID);
}

bool EffectManager::UnloadPack(const std::string& packName) {
    // A pack that is still making its effects is still loading, and unloading calls off no load.
    if (m_PackEffectsMade.Contains(packName))
        return true;
    for (const std::string& effectID : m_PackDatas.ValueOr(packName))
        DestroyCache(effectID);
    std::erase(m_LoadedPacks, packName);
    // Tells whether the table knows the pack, not whether it was loaded.
    return m_PackDatas.Contains(packName);
}

void EffectManager::UnloadEffectAll(const std::vector<std::string>& ignorePackNames) {
    // Walks a copy, because UnloadPack erases from m_LoadedPacks.
    for (const std::string& packName : std::vector(m_LoadedPacks)) {
        if (!Contains(ignorePackNames, packName))
            UnloadPack(packName);
    }
    // Only effects outside packs go here, as UnloadSingleEffect passes over the others. The
    // ignored packs therefore keep their pools.
    for (const std::string& effectID : m_Caches.Keys())
        UnloadSingleEffect(effectID);
}

void EffectManager::ForceResetOnReturnTitle() {
    // Sounds are ended before the effects are unloaded. UpdateSfc lets the sound of a destroyed
    // effect ring out, so leaving them to it could carry them into the title.
    for (const EffectSound& sound : std::exchange(m_SfcDict, {})) {
        if (sound.effect)
            EndSound(*sound.controller);
    }
    UnloadEffectAll();
}

// Lending

template <class T>
Handle<T> EffectManager::TakeInstance(const std::string& effectID) {
    const Ref<CacheObjectData> cache = m_Caches.ValueOr(effectID);
    const Handle<Node> instance = cache ? cache->GetNextObjectInCache() : nullptr;
    if (!instance)
        return {};
    instance->SetActive(true);
    return instance->GetComponent<T>();
}

void EffectManager::Play(const std::string& effectID, Vector3 position, Quaternion rotation, Vector3 localScale,
                         const Handle<Node>& parent, bool isLocalPosition, int sortingOrder, float animationPlaySpeed,
                         bool isSoundPlay) {
    // ClampForever makes IsPlaying turn false after one pass of the clip, once the particles are
    // gone, and Update then takes the instance back.
    const auto effect = PlayUnManaged(effectID, position, rotation, parent, isLocalPosition, WrapMode::ClampForever,
                                      sortingOrder, animationPlaySpeed, isSoundPlay);
    if (!effect)
        return;
    // PlayUnManaged has set the scale to 1 times the instance's display rate. Multiplying keeps
    // that rate: a rate of 2 and a localScale of (1, 3, 1) give (2, 6, 2).
    effect->SetScale(effect->CacheTransform()->LocalScale() * localScale);
    m_ActiveEffectList.push_back(effect);
}

Handle<EffectHandler> EffectManager::PlayUnManaged(const std::string& effectID, Vector3 position, Quaternion rotation,
                                                   const Handle<Node>& parent, bool isLocalPosition, WrapMode wrapMode,
                                                   int sortingOrder, float animationPlaySpeed, bool isSoundPlay,
                                                   float dispScale) {
    const auto effect = TakeInstance<EffectHandler>(effectID);
    if (!effect)
        return {};
    effect->Play(position, rotation, Vector3::One() * dispScale, parent, isLocalPosition, wrapMode, animationPlaySpeed);
    effect->SetSortingOrder(sortingOrder);
    if (isSoundPlay)
        PlaySfc(effect);
    return effect;
}

Handle<TrailHandler> EffectManager::BorrowTrail(const std::string& effectID, Vector3 position, Quaternion rotation,
                                                const Handle<Node>& parent, bool isLocalPosition, int sortingOrder) {
    const auto trail = TakeInstance<TrailHandler>(effectID);
    if (!trail)
        return {};
    trail->Place(position, parent, isLocalPosition);
    // The rotation is local even when the position is given in world space, unlike in
    // EffectHandler::Play.
    trail->CacheTransform()->SetLocalRotation(rotation);
    trail->SetSortingOrder(sortingOrder);
    return trail;
}

bool EffectManager::IsCachedInstance(const Handle<Node>& instance) const {
    return std::ranges::any_of(m_Caches,
                               [&](const auto& entry) { return Contains(entry.second->CacheObjects(), instance); });
}

void EffectManager::DestroyToCache(const Handle<EffectHandlerBase>& objToDestroy) {
    if (!objToDestroy)
        return;
    objToDestroy->OnDestroyToCache();
    const Handle<Node> instance = objToDestroy->CacheTransform();
    if (!IsCachedInstance(instance))
        return instance->Destroy();
    instance->SetActive(false);
    // Takes the instance out from under the borrower's parent, so that it does not go when that
    // node is destroyed.
    instance->SetParent(m_CacheRoot, Keep::Local);
}

void EffectManager::ActiveToCache(const std::string& effectID) {
    TakeBackIf([&](const EffectHandler& effect) { return effect.EffectID() == effectID; });
}

void EffectManager::TakeBackIf(const std::function<bool(const EffectHandler&)>& isDue) {
    // Runs backwards, so erasing an entry does not shift those still to be visited. The handle is
    // copied because the erase would invalidate a reference. An empty one, whose effect was
    // destroyed elsewhere, is simply dropped.
    for (int i = Count(m_ActiveEffectList) - 1; i >= 0; --i) {
        const Handle<EffectHandler> effect = m_ActiveEffectList[i];
        if (!effect || isDue(*effect)) {
            m_ActiveEffectList.erase(m_ActiveEffectList.begin() + i);
            DestroyToCache(effect);
        }
    }
}

// Sounds

void EffectManager::PlaySfc(const Handle<EffectHandler>& effect) {
    const int row = RowOf(effect->EffectID());
    if (!m_SoundManager || row < 0 || !EffectListDB_Ext::IsExistSoundSetting(*m_EffectListDB, row))
        return;
    const auto controller = MakeRef<SoundFrameController>(m_SoundManager);
    EffectListDB_Ext::SetupSoundFrameController(*m_EffectListDB, row, *controller);
    controller->PrepareQuick();
    controller->Play();
    // An instance may be lent again while its earlier sound is still listed. That entry goes, so
    // that the new play time drives only the new controller.
    std::erase_if(m_SfcDict, [&](const EffectSound& sound) { return sound.effect == effect; });
    m_SfcDict.push_back({effect, controller});
}

void EffectManager::UpdateSfc() {
    std::erase_if(m_SfcDict, [](const EffectSound& sound) {
        // The sounds of an effect that was destroyed ring out.
        if (!sound.effect)
            return true;
        const bool isPlaying = sound.effect->IsPlaying();
        // Seconds become whole table frames, rounded down: 0.51 seconds is 15.3 frames and gives
        // 15. Once the effect is over its sound is ended, and the entry is erased in the same
        // pass.
        isPlaying ? sound.controller->Update(TruncToInt(sound.effect->GetPlayingSec() / SOUND_FRAME_SEC))
                  : EndSound(*sound.controller);
        return !isPlaying;
    });
}
