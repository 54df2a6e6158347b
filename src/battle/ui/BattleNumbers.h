#pragma once

// The BattleNumbers family: DamageDescript, DamageValue, DamageValueDisplay, EventPointValue, EventPointValueDisplay,
// PopUpIcon and PopUpIconDisplay.

#include "battle/action/SkillActionEffectSet.h"

class CanvasGroup;
class ClipPlayer;
class Image;
class ImageNumber;
class ImageNumbers;
class Material;
class Sprite;
class StateIcon;
class StateIconOwner;
class Text;

/// Where a world point shows inside a rectangle: seen through the scene's main camera, then through the camera of the
/// rectangle's canvas.
Vector2 WorldToRectLocal(Vector3 world, const Handle<Node>& rect);

/// Puts a newly shown item into the draw order: before the first shown one younger than 0.1 s whose target is lower,
/// so that of the items that appear together those over lower targets draw on top. Renumbers the children.
template <class T>
void InsertByTarget(std::vector<Handle<T>>& shown, const Handle<T>& item) {
    constexpr float YOUNG = 0.1f;
    auto at = std::ranges::find_if(shown, [&](const Handle<T>& other) {
        return other->TargetPosition().y < item->TargetPosition().y && other->TimeCount() < YOUNG;
    });
    shown.insert(at, item);
    for (int i = 0; i < Count(shown); ++i) {
        shown[i]->GetNode()->SetSiblingIndex(i);
    }
}

/// The label over or beside a damage number.
class DamageDescript : public Component {
    COMPONENT(DamageDescript, Component);

public:
    enum class eType { None, Critical, Resist, Weak, Recovery, Unhappy, Poison };

    void Apply(eType type);
    eType Type() const { return m_Type; }

private:
    Ref<Sprite> m_SpriteCritical;
    Ref<Sprite> m_SpriteResist;
    Ref<Sprite> m_SpriteWeak;
    Ref<Sprite> m_SpriteRecovery;
    Ref<Sprite> m_SpriteUnhappy;
    Ref<Sprite> m_SpritePoison;
    Handle<Image> m_Image;
    eType m_Type = eType::None;
};

/// One damage or recovery number. It stays over the spot where its target stood when it appeared.
class DamageValue : public Component {
    COMPONENT(DamageValue, Component);

public:
    static const Color m_NormalColor;
    static const Color m_CriticalColor;
    static const Color m_WeakColor;
    static const Color m_ResistColor;
    static const Color m_RecoveryColor;
    static const Color m_UnhappyColor;

    void Setup();
    /// hitKind: -1 resisted, 0 ordinary, 1 on a weakness. A value of 1 or more is a recovery.
    void Display(int value, bool isCritical, int registHit_Or_DefaultHit_Or_WeakHit, bool isUnhappy, bool isPoison,
                 const Handle<Node>& targetTransform, float offsetY);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    bool IsComplete() const;
    Vector3 TargetPosition() const { return m_TargetPosition; }
    float TimeCount() const { return m_TimeCount; }
    const Handle<ImageNumbers>& Numbers() const { return m_NumbersParent; }
    Color ShownColor() const { return m_Color; }
    float ShownScale() const { return m_Scale; }
    const Handle<DamageDescript>& Descript() const { return m_Descript; }
    const Handle<DamageDescript>& FluctuationDescript() const { return m_FluctuationDescript; }

private:
    void Update() override;
    void UpdatePosition();

    Handle<ImageNumbers> m_NumbersParent;
    std::vector<Handle<ImageNumber>> m_Numbers;
    Handle<ClipPlayer> m_Anim;
    Ref<Material> m_Material;
    Handle<DamageDescript> m_Descript;
    Handle<DamageDescript> m_FluctuationDescript;
    float m_TimeCount = 0;
    Vector3 m_Offset;
    Vector3 m_TargetPosition;
    Color m_Color;
    float m_Scale = 1;
};

/// Queues damage numbers and shows them at the next frame, from a pool that grows one number at a time.
class DamageValueDisplay : public Component {
    COMPONENT(DamageValueDisplay, Component);

public:
    static constexpr int DISPLAY_CACHE_NUM = 16;

    struct DamageData {
        int m_Value = 0;
        bool m_IsCritical = false;
        bool m_IsUnhappy = false;
        bool m_IsPoison = false;
        int m_registHit_Or_DefaultHit_Or_WeakHit = 0;
        Handle<Node> m_TargetTransform;
        float m_OffsetY = 0;
    };

    void Setup();
    void Display(int value, bool isCritical, bool isUnhappy, bool isPoison, int registHit_Or_DefaultHit_Or_WeakHit,
                 const Handle<Node>& targetTransform, float offsetY);
    const std::vector<Handle<DamageValue>>& ActiveList() const { return m_ActiveDamageValueList; }
    int PoolSize() const { return Count(m_EmptyDamageValueList) + Count(m_ActiveDamageValueList); }

private:
    void Update() override;
    void DisplayFromReserve(const DamageData& data);
    Handle<DamageValue> Make();

    Handle<DamageValue> m_DamageValueTemplate;
    std::vector<Handle<DamageValue>> m_EmptyDamageValueList;
    std::vector<Handle<DamageValue>> m_ActiveDamageValueList;
    std::vector<Handle<DamageValue>> m_DamageValueListWork;
    std::vector<DamageData> m_DamageDataList;
    std::vector<DamageData> m_DamageDataListWork;
};

/// The points that a defeated enemy yields, over it.
class EventPointValue : public Component {
    COMPONENT(EventPointValue, Component);

public:
    void Setup() { GetNode()->SetActive(false); }
    /// Nothing below 1.
    void Display(int value, const Handle<Node>& targetTransform, float offsetY);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    bool IsComplete() const;
    Vector3 TargetPosition() const { return m_TargetPosition; }
    float TimeCount() const { return m_TimeCount; }

private:
    void Update() override;
    void UpdatePosition();

    Handle<ImageNumbers> m_Number;
    Handle<ClipPlayer> m_Anim;
    float m_TimeCount = 0;
    Vector3 m_Offset;
    Vector3 m_TargetPosition;
};

class EventPointValueDisplay : public Component {
    COMPONENT(EventPointValueDisplay, Component);

public:
    static constexpr int DISPLAY_CACHE_NUM = 3;

    struct PointData {
        int m_Value = 0;
        Handle<Node> m_TargetTransform;
        float m_OffsetY = 0;
    };

    void Setup();
    void Display(int value, const Handle<Node>& targetTransform, float offsetY);
    const std::vector<Handle<EventPointValue>>& ActiveList() const { return m_ActiveInstList; }

private:
    void Update() override;
    Handle<EventPointValue> Make();

    Handle<EventPointValue> m_EventPointValueTemplate;
    std::vector<Handle<EventPointValue>> m_EmptyInstList;
    std::vector<Handle<EventPointValue>> m_ActiveInstList;
    std::vector<Handle<EventPointValue>> m_InstListWork;
    std::vector<PointData> m_PointDataList;
    std::vector<PointData> m_PointDataListWork;
};

/// One result over a battler: a state's icon with its text, or the miss mark.
class PopUpIcon : public Component {
    COMPONENT(PopUpIcon, Component);

public:
    static constexpr float SPACE = 0.0f;
    static constexpr float OFFSETY = 64.0f;
    static constexpr float ICON_SCALE = 0.8f;

    void Setup(const Handle<StateIconOwner>& owner);
    /// Keeps the local placement.
    void SetParent(const Handle<Node>& parent);
    void Apply(const SkillActionEffectSet::IconData& data, bool iconSpace);
    void ApplyMiss(bool iconSpace);
    /// The laid-out width of the icon and text.
    float CalcWidth();
    void Display(const SkillActionEffectSet::IconData& data, const Handle<Node>& target,
                 float offsetFromTargetTransform, float pivotX, Vector2 offsetUISpace, bool iconSpace);
    void Clear();
    void UpdatePosition();
    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    bool IsComplete() const { return !GetNode()->IsActiveSelf(); }
    Vector3 TargetPosition() const { return m_TargetPosition; }
    float TimeCount() const { return m_TimeCount; }
    const Handle<Text>& GetText() const { return m_Text; }
    bool ShowsMiss() const;
    bool ShowsIconSpace() const;

private:
    void Update() override;

    Handle<StateIconOwner> m_StateIconOwner;
    std::vector<Handle<StateIcon>> m_StateIconList;
    Handle<Node> m_IconSpaceObj;
    Handle<Node> m_IconParent;
    Handle<Text> m_Text;
    Handle<ClipPlayer> m_Animation;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Image> m_MissImage;
    float m_TimeCount = 0;
    float m_Pivot = 0.5f;
    Vector2 m_OffsetUISpace;
    bool m_IsAdjust = false;
    Vector3 m_TargetPosition;
};

/// Queues the results of a skill's effects over a battler, two by two, stacked and lined up on the widest.
class PopUpIconDisplay : public Component {
    COMPONENT(PopUpIconDisplay, Component);

public:
    static constexpr int DISPLAY_CACHE_NUM = 16;
    static constexpr float DELAY_TIME_PER_IDX = 0.1f;
    static constexpr float SPACE_HEIGHT = 32.0f;

    struct PopUpIconReserveData {
        SkillActionEffectSet::IconData m_Data;
        Handle<Node> m_TargetTransform;
        float m_OffsetYFromTargetTransform = 0;
        float m_PivotX = 0.5f;
        Vector2 m_OffsetUISpace;
        float m_Delay = 0;
        bool m_IconSpace = false;
    };

    /// The screen's root hands over the state icon pool that it shares with the bars, rather than the layout
    /// naming it a second time.
    void Setup(const Handle<StateIconOwner>& owner);
    void Display(const std::vector<SkillActionEffectSet::IconData>& datas, const Handle<Node>& targetTransform,
                 float offsetY);
    /// Any pop-up shown.
    bool IsPlaying() const { return !m_ActiveList.empty(); }
    const std::vector<PopUpIconReserveData>& ReserveList() const { return m_ReserveList; }
    const std::vector<Handle<PopUpIcon>>& ActiveList() const { return m_ActiveList; }

private:
    void Update() override;
    Handle<PopUpIcon> Make();

    Handle<StateIconOwner> m_StateIconOwner;
    Handle<PopUpIcon> m_PopUpIconTemplate;
    std::vector<Handle<PopUpIcon>> m_EmptyList;
    std::vector<Handle<PopUpIcon>> m_ActiveList;
    std::vector<Handle<PopUpIcon>> m_WorkList;
    Handle<PopUpIcon> m_CalcObj;
    std::vector<PopUpIconReserveData> m_ReserveList;
    std::vector<PopUpIconReserveData> m_ReserveWorkList;
};
