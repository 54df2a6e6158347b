#pragma once

#include "quest/map/QuestMapController.h"
#include "system/SimpleTimer.h"

class Camera;
class CsbHandler;
class EffectHandler;
class QuestLandMarkUI;
class QuestMapObjHandler;
class QuestMapSDChara;

/// On the template of a quest map: the points of the event's groups, the small characters on it, the opening of
/// newly opened points, and the taps on them. Owns the map's camera control.
class QuestMapHandler : public Component {
    COMPONENT(QuestMapHandler, Component);

public:
    enum class eStep { None = -1, Idle, In, In_OpenEffect_0, In_OpenEffect_1, In_OpenEffect_2, Out };
    enum class ePointState { Closed, Opened, ReserveOpen };

    static constexpr const char* LocatorPathFormt = "MeshRoot_QuestMap_{0}/QuestMap_{1}(Clone)/loc_{2}";
    static constexpr const char* APPEAR_EFFECT_ID = "ef_qm_appear";
    static constexpr float APPEAR_EFFECT_SCALE = 0.7f;
    static constexpr float SD_LOCALPOS_OFFSET_Z = 30;
    static constexpr float APPEAR_EFFECT_LOCALPOS_OFFSET_Z = 40;
    static constexpr float UI_LOCALPOS_OFFSET_Z = 50;
    static constexpr float UI_LOCALPOS_OFFSET_Z_SCALE = 0.01f;
    static constexpr float UI_LOCALPOS_OFFSET_OFFSETZ = 0.6f;
    static constexpr float OPENEFFECT_INTERVAL_SEC = 0.3f;
    static constexpr float SD_SCALE = 0.9f;

    struct PointData {
        ePointState m_State = ePointState::Closed;
        /// The event group.
        int m_ID = -1;
        int m_LocatorID = -1;
        Handle<Node> m_Locator;
        Handle<Node> m_QuestMapObj;
        Handle<QuestMapObjHandler> m_QuestMapObjHndl;
        Handle<Node> m_uiObj;
        Handle<QuestLandMarkUI> m_ui;
    };

    struct SdData {
        Handle<Node> m_obj;
        Handle<QuestMapSDChara> m_ui;
    };

    void AddPoint(ePointState state, int id, int locatorID, int mapObjID, float scale, float mapObjOffsetX,
                  float mapObjOffsetY, float col_radius, Vector3 col_center, const Handle<Node>& uiTemplate,
                  int ui_badgeNum, bool ui_isNew, bool ui_isCurrent, std::string_view ui_name, float ui_nameOffsetX,
                  float ui_nameOffsetY);
    /// The character id is not used: the template shows its own.
    void AddSD(const Handle<Node>& sdTemplate, int charaID, int locatorID, float scale, float offsetX, float offsetY);
    void AddSD(const Handle<Node>& sdTemplate, int charaID, int locatorID, float offsetX, float offsetY) {
        AddSD(sdTemplate, charaID, locatorID, SD_SCALE, offsetX, offsetY);
    }

    void AttachCamera(const Handle<Camera>& camera) { m_Controller.AttachCamera(camera); }
    void DetachCamera() { m_Controller.DetachCamera(); }
    void Setup() { m_Controller.SetOwner(this); }
    void SetTapMapObjFunc(Callback<const PointData&> callback) { OnTapMapObject = std::move(callback); }

    /// Starts the opening of the points not read yet; only once for a map.
    void PlayIn();
    bool IsPlayIn() const;
    void PlayOut() { m_Step = eStep::Out; }
    bool IsPlayOut() const { return m_Step == eStep::Out; }
    bool IsIdle() const { return m_Step == eStep::Idle; }
    eStep Step() const { return m_Step; }
    void ShowUI();
    void HideUI();
    /// Camera and point taps.
    void SetIsControllable(bool flag);
    void ResetHoldQuestMapObjs();

    const PointData* GetPointDataFromID(int id) const;
    const PointData* GetPointDataFromLocatorID(int locatorID) const;
    const PointData* GetPointDataFromQuestMapObjHndl(const Handle<QuestMapObjHandler>& handler) const;
    Handle<Node> GetLocator(int locatorID) const;
    int GetMapObjectTemplateIndexFromMapObjID(int mapObjID) const;
    /// One pixel of the 1334 x 750 reference screen in map units; x is negated, since the map is turned round.
    static Vector2 GetScreenToOrthoRate();

    // Placement, for adjusting a map by hand. An index outside the lists is ignored.
    void SetPointInfo(int index, int badge, bool isNew, bool isCurrent);
    void SetPointOffset(int index, float x, float y);
    void SetPointCollision(int index, float radius, float centerX, float centerY);
    void SetNameBarOffset(int index, float x, float y);
    void SetSDOffset(int index, float x, float y);
    void SetSDLocator(int index, int locatorID);

    /// Empties the map: points, characters, effect and camera. A second call does nothing more.
    void Destroy();

    int MapID() const { return m_ID; }
    QuestMapController& Controller() { return m_Controller; }
    const std::vector<int>& OpenedIDs() const { return m_OpenedIDs; }
    void ClearOpenedIDs() { m_OpenedIDs.clear(); }
    const std::vector<PointData>& PointDatas() const { return m_PointDatas; }
    const std::vector<SdData>& SdDatas() const { return m_SdDatas; }

    Callback<const PointData&> OnTapMapObject;

private:
    void Update() override;
    void OnDestroy() override { Destroy(); }
    void UpdateIn();
    void UpdateOpenEffect0();
    void UpdateOpenEffect1();
    void UpdateOpenEffect2();
    int CalcNextOpenPointIndex() const;
    void PlayAppearEffect(const Handle<Node>& parent);
    void OnTapFunc(Handle<QuestMapObjHandler> handler);

    int m_ID = 0;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    std::vector<Handle<Node>> m_QuestMapObjTemplates;
    std::vector<Handle<QuestMapObjHandler>> m_QuestMapObjHndls;

    std::vector<PointData> m_PointDatas;
    std::vector<SdData> m_SdDatas;
    SimpleTimer m_Timer;
    QuestMapController m_Controller;
    int m_OpenIndex = 0;
    std::vector<int> m_OpenedIDs;
    eStep m_Step = eStep::None;
    Handle<EffectHandler> m_AppearEffect;
};
