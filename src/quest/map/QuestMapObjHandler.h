#pragma once

#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/ui/events/PointerHandlers.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The model of one point of a quest map: plays its idle and appear clips, and turns a short press on its collider
/// into a tap.
class QuestMapObjHandler : public Component,
                           public IPointerDownHandler,
                           public IPointerClickHandler,
                           public IPointerExitHandler {
    COMPONENT(QuestMapObjHandler, Component);

public:
    enum class eAnimType { None = -1, Idle, Appear, Num };

    /// Clip names, by animation type.
    static constexpr std::array<const char*, 2> PLAY_KEYS = {"idle", "appear"};
    /// A press held longer is no tap.
    static constexpr float HOLD_LIMIT_SEC = 0.5f;

    void Play(eAnimType animType);
    eAnimType CurrentAnimType() const { return m_CurrentAnimType; }
    bool IsPlayingAnim() const;
    void EnableRender();
    void DisableRender();
    void SetEnableRender(bool flag) { flag ? EnableRender() : DisableRender(); }
    bool IsEnableInput() const { return m_IsEnableInput; }
    void SetIsEnableInput(bool flag) { m_IsEnableInput = flag; }
    bool IsHold() const { return m_IsHold; }
    void ResetHold();
    static const char* GetAnimPlayKey(eAnimType animType);

    /// The map-object id that the map's resource table names.
    int ID() const { return m_ID; }
    /// The node that the map moves, turns and scales.
    const Handle<Node>& Transform() const { return m_Transform; }

    Event<Handle<QuestMapObjHandler>> OnTap;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void OnCreate() override;
    void OnEnable() override { ResetHold(); }
    void Update() override;
    void OnDestroy() override { OnTap.Clear(); }

    int m_ID = 0;
    Handle<Node> m_Transform;
    Handle<Component> m_Anim;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_Model;
    eAnimType m_CurrentAnimType = eAnimType::None;
    bool m_IsHold = false;
    float m_HoldCount = 0;
    bool m_IsEnableInput = false;
};
