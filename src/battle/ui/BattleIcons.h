#pragma once

// The BattleIcons family: StateIcon, StateIconOwner, PassiveIconOwner, MultiBuffDisplay and BuffIcon.

#include "data/master/StateIconTypes.h"
#include "data/master/tables/StateIconListDB.h"

#include <array>

class CanvasGroup;
class Image;
class Sprite;
class StateIconOwner;

/// One state icon: a background and a symbol, both from the state's row.
class StateIcon : public Component {
    COMPONENT(StateIcon, Component);

public:
    void Setup(const Handle<StateIconOwner>& owner);
    void Apply(eStateIconType type);
    /// By the rows' display order, then by type.
    static void Sort(std::vector<eStateIconType>& types);
    static bool SortComp(eStateIconType l, eStateIconType r);
    /// The icon of a flag of the battler's status flags; None outside them.
    static eStateIconType ConvertUIStatusIconToType(int uiStatusIconFlag);

private:
    Handle<Image> m_BaseImage;
    Handle<Image> m_MainImage;
    Handle<StateIconOwner> m_Owner;
};

/// The battle screen's pool of state icons, and the sprites of each state.
class StateIconOwner : public Component {
    COMPONENT(StateIconOwner, Component);

public:
    struct StateIconData {
        eStateIconType m_Type = eStateIconType::None;
        /// Empty when the sprite set has none of the row's name.
        Ref<Sprite> m_BaseSprite;
        Ref<Sprite> m_MainSprite;
        StateIconListDB_Param m_DBParam;
    };

    void Setup();
    /// Inactive; made anew when the pool is empty.
    Handle<StateIcon> ScoopEmptyIcon();
    void SinkEmptyIcon(const Handle<StateIcon>& icon);
    void SinkEmptyIcon(const Handle<Node>& icon);
    const StateIconData& GetIconData(eStateIconType type) const;
    float GetIconWidth() const;
    void Destroy();

private:
    Handle<StateIcon> MakeIcon();

    Handle<StateIcon> m_IconTemplate;
    int m_DefaultCacheSize = 8;
    std::array<StateIconData, static_cast<size_t>(eStateIconType::Num)> m_StateIconDatas;
    std::vector<Ref<Sprite>> m_IconSprites;
    std::vector<Handle<StateIcon>> m_EmptyList;
    std::vector<Handle<StateIcon>> m_ActiveList;
};

/// A pool of passive-skill icons.
class PassiveIconOwner : public Component {
    COMPONENT(PassiveIconOwner, Component);

public:
    void Setup();
    Handle<Node> ScoopEmptyIcon();
    void SinkEmptyIcon(const Handle<Node>& icon);
    void Destroy();

private:
    Handle<Node> MakeIcon();

    Handle<Node> m_IconTemplate;
    int m_DefaultCacheSize = 4;
    std::vector<Handle<Node>> m_EmptyList;
    std::vector<Handle<Node>> m_ActiveList;
};

/// Puts an icon back under its pool, centred, at the template's size.
void ReturnIconToPool(const Handle<Node>& icon, const Handle<Node>& pool, Vector2 size);

/// The row of icons under a status bar: passives first, then states, six a page. Every row on the screen turns its
/// page at the same moment, fading out and in when it has more than one.
class MultiBuffDisplay : public Component {
    COMPONENT(MultiBuffDisplay, Component);

public:
    static constexpr int MAX_DISP = 6;
    static constexpr float TRANSIT_SEC = 0.2f;
    static constexpr float DISP_SEC = 2.0f;

    enum class eStep { In, Idle, Out };

    void Setup();
    void Clear();
    void SetStateIconOwner(const Handle<StateIconOwner>& owner) { m_IconOwner = owner; }
    void SetPassiveIconOwners(const Handle<PassiveIconOwner>& weapon, const Handle<PassiveIconOwner>& ability);
    void SetIcon(eStateIconType type, bool flg);
    void SetPassiveIcon(int num);
    void SetAbilityPassiveIcon(int num);
    int GetPageNum() const { return (m_IconNum - 1) / MAX_DISP + 1; }
    int Page() const { return m_Page; }

private:
    void LateUpdate() override;
    void LayoutPage();
    void Resize(std::vector<Handle<Node>>& list, int count, const Handle<PassiveIconOwner>& owner);
    void Place(const Handle<Node>& icon, int slot) const;

    Handle<StateIconOwner> m_IconOwner;
    Handle<PassiveIconOwner> m_PassiveIconOwner;
    Handle<PassiveIconOwner> m_AbilityPassiveIconOwner;
    int m_AbilityPassiveNum = 0;
    std::vector<Handle<Node>> m_AbilityPassiveIconList;
    int m_PassiveNum = 0;
    std::vector<Handle<Node>> m_PassiveIconList;
    std::vector<Handle<StateIcon>> m_StateIconList;
    std::array<bool, static_cast<size_t>(eStateIconType::Num)> m_Buffs{};
    eStep m_Step = eStep::Idle;
    bool m_IsBlink = false;
    int m_Page = -1;
    int m_IconNum = 0;
    bool m_IsDirty = false;
    Handle<CanvasGroup> m_CanvasGroup;
};

/// One slot that shows several states in turn, each for about a second, with fades between them.
class BuffIcon : public Component {
    COMPONENT(BuffIcon, Component);

public:
    static constexpr float TRANSIT_SEC = 0.2f;
    static constexpr float DISP_SEC = 1.0f;

    void SetStateIconOwner(const Handle<StateIconOwner>& owner) { m_IconOwner = owner; }
    void Setup();
    void SetIcon(eStateIconType type, bool flg);
    void Clear();
    void ClearImmidiate();
    void ResetIcon();
    void PlayIn();
    void PlayOut();
    void ChangeStateIcon();
    void OnUpdateAlpha(float alpha);
    eStateIconType CurrentBuff() const { return m_CurrentBuff; }

private:
    void LateUpdate() override;
    int SetCount() const;

    Handle<StateIconOwner> m_IconOwner;
    Handle<StateIcon> m_CurrentStateIcon;
    std::array<bool, static_cast<size_t>(eStateIconType::Num)> m_Buffs{};
    eStateIconType m_CurrentBuff = eStateIconType::None;
    int m_BuffNum = 0;
    bool m_IsDirty = false;
    Handle<CanvasGroup> m_CanvasGroup;
};
