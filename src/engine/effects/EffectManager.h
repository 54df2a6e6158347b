#pragma once

#include "platform/animation/AnimationClip.h"
#include "system/SingletonComponent.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CacheObjectData;
class EffectHandler;
class EffectHandlerBase;
class EffectListDB;
class SoundFrameController;
class SoundManager;
class TrailHandler;
struct EffectListDB_Param;

/// Loads effects by id, keeps a pool of ready instances of each, and lends them out (see docs/effects.md). When a pool
/// is used up, its last instance starts again for the new request.
class EffectManager : public SingletonComponent<EffectManager> {
    COMPONENT(EffectManager, Component);

public:
    static constexpr int SIMULTANEOUSLY_LOAD_NUM = 100;
    /// A loaded pack makes its effects' instances over several frames, about this many a frame (an effect's template
    /// counts as one), so that the battle's pack of some two hundred does not stall one frame; it counts as loading
    /// until the last is made. An effect is never split.
    static constexpr int PACK_INSTANCES_A_FRAME = 30;

    void SetupFromDB(const EffectListDB& effectListDB);
    void SetupSound(SoundManager* soundMng) { m_SoundManager = soundMng; }
    bool IsAvailable() const { return static_cast<bool>(m_EffectListDB); }

    /// False, with an empty row, for an unknown id.
    bool GetEffectListDBParam(const std::string& effectID, EffectListDB_Param& param) const;
    /// The pack that holds the effect.
    std::optional<std::string> CheckPackEffect(const std::string& effectID) const;
    static std::string GetSingleEffectResourcePath(std::string_view effectID);
    static std::string GetPackEffectResourcePath(std::string_view packName);

    // Each tells whether a load began. One that fails leaves its effects absent.
    bool LoadSingleEffect(const std::string& effectID, bool isPackLoadIfBelongingToPack = true);
    bool LoadPack(const std::string& packName);
    bool IsLoadingAny() const { return !m_LoadingHndls_Single.empty() || !m_LoadingHndls_Pack.empty(); }

    // None of these cancels a load that is under way.
    /// Does nothing for an effect of a pack.
    void UnloadSingleEffect(const std::string& effectID);
    bool UnloadPack(const std::string& packName);
    void UnloadEffectAll(const std::vector<std::string>& ignorePackNames = {});
    void ForceResetOnReturnTitle();

    /// Plays once; the manager takes the instance back. Does nothing for an effect that is not loaded.
    void Play(const std::string& effectID, Vector3 position, Quaternion rotation, Vector3 localScale,
              const Handle<Node>& parent, bool isLocalPosition, int sortingOrder, float animationPlaySpeed = 1,
              bool isSoundPlay = true);
    // The caller gives these back with DestroyToCache. Empty for an effect that is not loaded.
    Handle<EffectHandler> PlayUnManaged(const std::string& effectID, Vector3 position, Quaternion rotation,
                                        const Handle<Node>& parent, bool isLocalPosition, WrapMode wrapMode,
                                        int sortingOrder, float animationPlaySpeed = 1, bool isSoundPlay = true,
                                        float dispScale = 1);
    Handle<TrailHandler> BorrowTrail(const std::string& effectID, Vector3 position, Quaternion rotation,
                                     const Handle<Node>& parent, bool isLocalPosition, int sortingOrder);
    /// An instance that came from no pool is destroyed.
    void DestroyToCache(const Handle<EffectHandlerBase>& objToDestroy);
    /// Takes back what Play has lent of that effect.
    void ActiveToCache(const std::string& effectID);

private:
    using Loads = OrderedMap<std::string, Ref<ABResourceObjectHandler>>;

    struct EffectSound {
        Handle<EffectHandler> effect;
        Ref<SoundFrameController> controller;
    };

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override { UpdateSfc(); }

    int RowOf(const std::string& effectID) const { return m_DBIndices.ValueOr(effectID, -1); }
    bool BeginLoad(Loads& loads, const std::string& key, const std::string& path);
    void UpdateLoadEffect();
    void FinishSingleLoads();
    void FinishPackLoads();
    /// Makes the pack's effects from the one after the last made, while the frame's share lasts. True when all are.
    bool CreatePackCaches(const std::string& packName, ABResourceObjectHandler& bundle, int& share);
    void CreateCacheFromAB(const std::string& effectID, ABResourceObjectHandler& bundle);
    void CreateCache(const std::string& effectID, const Handle<Node>& original);
    void OnInitializeObj(const Handle<Node>& instance);
    void DestroyCache(const std::string& effectID);
    bool IsCachedInstance(const Handle<Node>& instance) const;
    template <class T>
    Handle<T> TakeInstance(const std::string& effectID);
    void TakeBackIf(const std::function<bool(const EffectHandler&)>& isDue);
    void PlaySfc(const Handle<EffectHandler>& effect);
    void UpdateSfc();

    Handle<Node> m_CacheRoot;
    std::vector<std::string> m_LoadedPacks;
    OrderedMap<std::string, Ref<CacheObjectData>> m_Caches;
    std::vector<Handle<EffectHandler>> m_ActiveEffectList;
    Ref<const EffectListDB> m_EffectListDB;
    /// The ids of each pack, in the table's order.
    OrderedMap<std::string, std::vector<std::string>> m_PackDatas;
    OrderedMap<std::string, int> m_DBIndices;
    SoundManager* m_SoundManager = nullptr;
    std::vector<EffectSound> m_SfcDict;
    Ref<ABResourceLoader> m_Loader;
    Loads m_LoadingHndls_Single;
    Loads m_LoadingHndls_Pack;
    /// For each loaded pack still making its effects, how many of them are made.
    OrderedMap<std::string, int> m_PackEffectsMade;
};
