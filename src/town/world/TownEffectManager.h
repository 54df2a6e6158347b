#pragma once

// The TownEffectManager family: TownEffectManager, the town's own service of one-shot effects; TownEffectDataBase,
// the list of the town's effects that one asset carries (EffectDataSet); TownEffectPlayer, one playing effect; and
// the touch ripples TownTouchEffect and TownTouchLineEffect.

namespace CorvelResource {
class Handler;
}
class CorvelAnimCtrl;
class LayoutAsset;
class TownTouchEffect;

/// One effect of the town's list: its asset, and a size that is kept but not read.
struct EffectDataSet {
    RECORD(EffectDataSet);
    std::string m_FileName;
    uint32_t m_AccessKey = 0;
    float m_Size = 1;
};

/// The town's effects, by effect number.
class TownEffectDataBase : public Component {
    COMPONENT(TownEffectDataBase, Component);

public:
    std::vector<EffectDataSet> m_List;
};

/// One playing effect: it sets itself up once its asset is there, runs for the effect's length and then turns
/// inactive, after which the manager destroys it.
class TownEffectPlayer : public Component {
    COMPONENT(TownEffectPlayer, Component);

public:
    /// World place, the rotation followed by a half turn about the vertical, local scale and sorting order.
    void SetTrs(Vector3 position, Quaternion rotation, Vector3 scale, int layer);
    bool IsActive() const { return m_Active; }
    int GetResourceNo() const { return m_ResourceNo; }
    void SetResourceNo(int no) { m_ResourceNo = no; }
    /// Instantiates the effect under the player and reads its length from its particles and its clip.
    void SetUpObject(const Ref<LayoutAsset>& asset);
    float MaxTime() const { return m_MaxTime; }
    const Handle<Node>& EffectNode() const { return m_EffectNode; }

private:
    void Update() override;
    void ApplyLayer();

    bool m_Active = true;
    int m_ResourceNo = -1;
    int m_LayerNo = 0;
    float m_PlayTime = 0;
    float m_MaxTime = 0;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<Node> m_EffectNode;
};

/// Loads the town's effect list once and each effect's asset on its first use, one load at a time; players of one
/// effect share its asset by count.
class TownEffectManager : public Component {
    COMPONENT(TownEffectManager, Component);

public:
    struct EffectResource {
        int m_EffectNo = -1;
        Ref<LayoutAsset> m_Object;
        int m_UseNum = 0;
        bool m_Active = false;
        bool m_ReadWait = false;
        Ref<CorvelResource::Handler> m_Handle;
    };

    static Handle<TownEffectManager> CreateEffectManager(const Handle<Node>& object);
    static void ReleaseEffectManager(const Handle<TownEffectManager>& manager);
    static const Handle<TownEffectManager>& Inst() { return ms_Inst; }
    /// A new player of that effect; none without a manager, or for a number off the list.
    static Handle<TownEffectPlayer> CreateEffect(int number);
    /// The touch ripple, on a new scene object.
    static Handle<TownTouchEffect> CreateTouchEffect();

    void SetEffectList(const std::string& path);
    bool IsListReady() const { return m_ListReady; }
    int EffectNum() const { return Count(m_EffList); }
    Handle<TownEffectPlayer> CreateEffectNode(int number);

    /// The slot's use count and whether its asset is there; none for a free slot.
    const EffectResource* ResourceAt(int slot) const;
    int PlayerNum() const { return m_PlayerNum; }
    int WaitResNum() const { return m_WaitResNum; }
    int WaitPlayerNum() const { return m_WaitPlayerNum; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void CallbackEffectList(const Ref<CorvelResource::Handler>& handle);
    void CheckResLoad(int slot);
    void StartHeadLoad();
    void ReleaseEffRes(int slot);

    static inline Handle<TownEffectManager> ms_Inst;

    std::vector<EffectDataSet> m_EffList;
    bool m_ListReady = false;
    std::vector<std::optional<EffectResource>> m_ResTable;
    int m_ResMax = 0;
    std::vector<Handle<TownEffectPlayer>> m_Player;
    int m_PlayerNum = 0;
    int m_PlayerMax = 0;
    std::vector<int> m_WaitResTable;
    int m_WaitResNum = 0;
    int m_WaitResMax = 0;
    uint8_t m_ResUp = 0;
    std::vector<Handle<TownEffectPlayer>> m_WaitPlayerTable;
    int m_WaitPlayerNum = 0;
    int m_WaitPlayerMax = 0;
    Ref<CorvelResource::Handler> m_BaseHandle;
};

/// A touch and a swipe on the town leave ripples on the field's interface canvas.
class TownTouchEffect : public Component {
    COMPONENT(TownTouchEffect, Component);

public:
    void TouchFirst(Vector2 screenPosition);
    void TouchUp(Vector2 screenPosition);
    void DestoryRequest();

private:
    Vector2 m_TouchPos;
    Vector2 m_TouchBack;
};

/// Lays the particles of a swipe's ripple along the swipe, once, and goes.
class TownTouchLineEffect : public Component {
    COMPONENT(TownTouchLineEffect, Component);

public:
    void TouchPos(Vector3 start, Vector3 end);

private:
    void LateUpdate() override;

    Vector3 m_TouchSt;
    Vector3 m_TouchEnd;
};
