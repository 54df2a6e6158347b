/*
 * Fills a quest map with points and characters, runs the opening of new points one after another,
 * and passes taps on. PlayIn shows the plates of opened points and starts a loop of steps driven
 * by Update: find the next reserved point, wait, let its model appear, bring in its plate, and
 * search again until none is left and the map is idle. m_OpenIndex carries the current point
 * through these steps. Points should be added before PlayIn and SetIsControllable, which act on
 * the points present at the call. A tap travels from the model's OnTap through OnTapFunc to
 * OnTapMapObject.
 */
#include "quest/map/QuestMapHandler.h"

#include "engine/core/model/CsbHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/collision/Collider.h"
#include "platform/render/Camera.h"
#include "quest/map/QuestLandMarkUI.h"
#include "quest/map/QuestMapObjHandler.h"
#include "quest/map/QuestMapSDChara.h"
#include "system/GameSystem.h"

FIELDS(QuestMapHandler, m_ID, m_BaseTransform, m_CsbHndl, m_QuestMapObjTemplates, m_QuestMapObjHndls);

namespace {

constexpr float REFERENCE_W = 1334;
constexpr float REFERENCE_H = 750;
// Half a turn about the y axis, for plates and characters placed under a map that is itself turned
// round.
const Quaternion TURNED = Quaternion::Euler({0, 180, 0});

} // namespace

void QuestMapHandler::Update() {
    // The timer advances before the step runs, so an interval set by UpdateIn starts to count down
    // in the next frame.
    m_Timer.Update(Time::Delta());
    m_Controller.Update();
    switch (m_Step) {
    case eStep::In: UpdateIn(); break;
    case eStep::In_OpenEffect_0: UpdateOpenEffect0(); break;
    case eStep::In_OpenEffect_1: UpdateOpenEffect1(); break;
    case eStep::In_OpenEffect_2: UpdateOpenEffect2(); break;
    default: break;
    }
}

// Adding.

void QuestMapHandler::AddPoint(ePointState state, int id, int locatorID, int mapObjID, float scale, float mapObjOffsetX,
                               float mapObjOffsetY, float col_radius, Vector3 col_center,
                               const Handle<Node>& uiTemplate, int ui_badgeNum, bool ui_isNew, bool ui_isCurrent,
                               std::string_view ui_name, float ui_nameOffsetX, float ui_nameOffsetY) {
    const int templateIndex = GetMapObjectTemplateIndexFromMapObjID(mapObjID);
    // A point without a model template is left out altogether, so an index into m_PointDatas can
    // be lower than the number of the AddPoint call.
    if (templateIndex < 0 || !HasIndex(m_QuestMapObjTemplates, templateIndex)) {
        return;
    }
    PointData point;
    point.m_State = state;
    point.m_ID = id;
    point.m_LocatorID = locatorID;
    point.m_Locator = GetLocator(locatorID);
    point.m_QuestMapObj = m_QuestMapObjTemplates[templateIndex]->Clone(point.m_Locator, Keep::Local);
    if (point.m_QuestMapObj) {
        point.m_QuestMapObjHndl = point.m_QuestMapObj->GetComponent<QuestMapObjHandler>();
    }
    if (const Handle<QuestMapObjHandler>& model = point.m_QuestMapObjHndl) {
        // With a radius of 0 or less no collider is added here; SetPointCollision can still add
        // one later.
        if (col_radius > 0) {
            const auto sphere = point.m_QuestMapObj->AddComponent<SphereCollider>();
            sphere->SetRadius(col_radius);
            sphere->SetCenter(col_center);
        }
        // Offset and scale go to the model's inner transform, not to the cloned node, which
        // carries the collider and the plate.
        if (const Handle<Node>& moved = model->Transform()) {
            moved->SetLocalPosition({mapObjOffsetX, mapObjOffsetY, 0});
            moved->SetLocalRotation(Quaternion());
            moved->SetLocalScale(Vector3::One() * scale);
        }
        model->OnTap.Add(Bind(this, &QuestMapHandler::OnTapFunc));
        if (state == ePointState::Opened) {
            model->Play(QuestMapObjHandler::eAnimType::Idle);
        } else {
            // Reserved points stay off until UpdateOpenEffect0 turns them on; closed ones are not
            // turned on by the opening.
            model->DisableRender();
        }
    }
    // The plate hangs on the model's node, or directly on the locator if the clone failed.
    const Handle<Node> plateParent = point.m_QuestMapObj ? point.m_QuestMapObj : point.m_Locator;
    if (uiTemplate) {
        point.m_uiObj = uiTemplate->Clone(plateParent, Keep::Local);
        point.m_ui = point.m_uiObj->GetComponent<QuestLandMarkUI>();
        point.m_uiObj->SetLocalRotation(point.m_uiObj->LocalRotation() * TURNED);
        const Vector3 parentPosition = plateParent ? plateParent->Position() : Vector3();
        // The depth depends on where the parent stands in the world, so plates at different
        // heights get different depths. For a parent at y = 2 and z = 10 it is 50 - 0.01 * 2 + 0.6
        // * 10 = 55.98.
        point.m_uiObj->SetLocalPosition({0, 0,
                                         UI_LOCALPOS_OFFSET_Z - UI_LOCALPOS_OFFSET_Z_SCALE * parentPosition.y +
                                             UI_LOCALPOS_OFFSET_OFFSETZ * parentPosition.z});
        // The plate keeps its template's size whatever the model's scale.
        if (const float parentScale = plateParent ? plateParent->WorldScale().x : 1; parentScale != 0) {
            // Only the x scale of the parent is read, so the parent is taken to be scaled evenly.
            // A scale of 0 leaves the plate as cloned, as it can't be divided by.
            point.m_uiObj->SetLocalScale(point.m_uiObj->LocalScale() / parentScale);
        }
    }
    if (point.m_ui) {
        point.m_ui->SetNameBarLocalPositionOffset({ui_nameOffsetX, ui_nameOffsetY, 0});
        point.m_ui->SetBadgeValue(ui_badgeNum);
        point.m_ui->SetIsNew(ui_isNew);
        point.m_ui->SetIsCurrent(ui_isCurrent);
        point.m_ui->SetNameBarText(ui_name);
        // Every plate starts hidden, whatever the state of its point; PlayIn, ShowUI or the
        // opening brings it up.
        point.m_ui->Hide();
    }
    m_PointDatas.push_back(std::move(point));
}

void QuestMapHandler::AddSD(const Handle<Node>& sdTemplate, int /*charaID*/, int locatorID, float scale, float offsetX,
                            float offsetY) {
    SdData sd;
    if (sdTemplate) {
        sd.m_obj = sdTemplate->Clone(GetLocator(locatorID), Keep::Local);
        sd.m_obj->SetLocalRotation(sd.m_obj->LocalRotation() * TURNED);
        sd.m_obj->SetLocalPosition({offsetX, offsetY, SD_LOCALPOS_OFFSET_Z});
        sd.m_obj->SetLocalScale(sd.m_obj->WorldScale() * scale);
        sd.m_ui = sd.m_obj->GetComponent<QuestMapSDChara>();
        if (sd.m_ui) {
            sd.m_ui->Show();
        }
    }
    // Added even without a template, so that, unlike for points, the index in m_SdDatas follows
    // the order of the AddSD calls.
    m_SdDatas.push_back(std::move(sd));
}

// The opening.

void QuestMapHandler::PlayIn() {
    // The step never returns to None, so later calls end here.
    if (m_Step != eStep::None) {
        return;
    }
    for (const PointData& point : m_PointDatas) {
        if (point.m_State == ePointState::Opened && point.m_ui) {
            point.m_ui->Show();
        }
    }
    m_Step = eStep::In;
}

bool QuestMapHandler::IsPlayIn() const {
    return m_Step == eStep::In || m_Step == eStep::In_OpenEffect_0 || m_Step == eStep::In_OpenEffect_1 ||
           m_Step == eStep::In_OpenEffect_2;
}

// Starts at m_OpenIndex, since an opened point keeps its ReserveOpen state and a search from 0
// would find it again. With reserved points at 1 and 3, the searches start at 0, 2 and 4 and give
// 1, 3 and -1.
int QuestMapHandler::CalcNextOpenPointIndex() const {
    for (int i = std::max(m_OpenIndex, 0); i < Count(m_PointDatas); ++i) {
        if (m_PointDatas[i].m_State == ePointState::ReserveOpen) {
            return i;
        }
    }
    return -1;
}

void QuestMapHandler::UpdateIn() {
    const int next = CalcNextOpenPointIndex();
    if (next < 0) {
        m_Step = eStep::Idle;
        return;
    }
    // Going on from the point found: counting on from where the search began would open the same point again.
    m_OpenIndex = next;
    m_Timer.SetTimeAndPlay(OPENEFFECT_INTERVAL_SEC);
    // Noted as soon as the opening starts, before anything of the point is visible.
    m_OpenedIDs.push_back(m_PointDatas[next].m_ID);
    m_Step = eStep::In_OpenEffect_0;
}

void QuestMapHandler::UpdateOpenEffect0() {
    if (m_Timer.Sec() > 0) {
        return;
    }
    const PointData& point = m_PointDatas[m_OpenIndex];
    if (point.m_QuestMapObjHndl) {
        // EnableRender itself plays Idle, so Appear has to come after it. The other way round,
        // Idle would replace Appear and UpdateOpenEffect1 would not wait.
        point.m_QuestMapObjHndl->EnableRender();
        point.m_QuestMapObjHndl->Play(QuestMapObjHandler::eAnimType::Appear);
        PlayAppearEffect(point.m_QuestMapObj);
    }
    m_Step = eStep::In_OpenEffect_1;
}

// One effect serves all points, since they open one at a time: the first call creates it, later
// calls move it to the new parent and replay it. If creation fails, the next point tries again.
void QuestMapHandler::PlayAppearEffect(const Handle<Node>& parent) {
    const Vector3 position = {0, 0, APPEAR_EFFECT_LOCALPOS_OFFSET_Z};
    const Vector3 scale = Vector3::One() * APPEAR_EFFECT_SCALE;
    if (!m_AppearEffect) {
        const auto game = GameSystem::Inst();
        if (!game) {
            return;
        }
        m_AppearEffect = game->EffectMng()->PlayUnManaged(APPEAR_EFFECT_ID, position, Quaternion(), parent, true,
                                                          WrapMode::ClampForever, 1, 1, false, APPEAR_EFFECT_SCALE);
        if (m_AppearEffect) {
            m_AppearEffect->GetNode()->SetLocalScale(scale);
            // The map's camera draws the QuestMap layer alone, so the effect would not be seen on
            // another one.
            m_AppearEffect->SetLayer(Layers::IndexOf("QuestMap"));
        }
        return;
    }
    m_AppearEffect->Play(position, Quaternion(), scale, parent, true, WrapMode::ClampForever, 1);
}

// Waits for the model to switch itself from Appear to Idle, which QuestMapObjHandler::Update does
// at the end of the clip. A point without a model goes straight on to its plate.
void QuestMapHandler::UpdateOpenEffect1() {
    const PointData& point = m_PointDatas[m_OpenIndex];
    if (point.m_QuestMapObjHndl &&
        point.m_QuestMapObjHndl->CurrentAnimType() == QuestMapObjHandler::eAnimType::Appear) {
        return;
    }
    if (point.m_ui) {
        point.m_ui->PlayIn();
    }
    m_Step = eStep::In_OpenEffect_2;
}

void QuestMapHandler::UpdateOpenEffect2() {
    const PointData& point = m_PointDatas[m_OpenIndex];
    if (point.m_ui && point.m_ui->IsPlayIn()) {
        return;
    }
    // Steps past the finished point, then lets UpdateIn look for the next one or end the opening.
    ++m_OpenIndex;
    m_Step = eStep::In;
}

// Plates and input.

void QuestMapHandler::ShowUI() {
    for (const PointData& point : m_PointDatas) {
        if (point.m_ui) {
            point.m_ui->Show();
        }
    }
}

void QuestMapHandler::HideUI() {
    for (const PointData& point : m_PointDatas) {
        if (point.m_ui) {
            point.m_ui->Hide();
        }
    }
}

// Reaches only the models that exist now; AddPoint does not pass the flag on to a point added
// later.
void QuestMapHandler::SetIsControllable(bool flag) {
    m_Controller.SetIsControllable(flag);
    for (const PointData& point : m_PointDatas) {
        if (point.m_QuestMapObjHndl) {
            point.m_QuestMapObjHndl->SetIsEnableInput(flag);
        }
    }
}

// Called by the controller in each frame of a drag or pinch.
void QuestMapHandler::ResetHoldQuestMapObjs() {
    for (const PointData& point : m_PointDatas) {
        if (point.m_QuestMapObjHndl) {
            point.m_QuestMapObjHndl->ResetHold();
        }
    }
}

void QuestMapHandler::OnTapFunc(Handle<QuestMapObjHandler> handler) {
    const PointData* tapped = GetPointDataFromQuestMapObjHndl(handler);
    if (!tapped) {
        return;
    }
    for (const PointData& point : m_PointDatas) {
        if (point.m_ui) {
            // The old mark goes at once, while the new one appears only at the plate's next PlayIn
            // or Show.
            point.m_ui->SetIsCurrent(&point == tapped);
        }
    }
    // Called last, so the callback finds the marks already moved.
    OnTapMapObject(*tapped);
}

// Lookups.

const QuestMapHandler::PointData* QuestMapHandler::GetPointDataFromID(int id) const {
    const int index = FindIndex(m_PointDatas, [&](const PointData& point) { return point.m_ID == id; });
    return index < 0 ? nullptr : &m_PointDatas[index];
}

const QuestMapHandler::PointData* QuestMapHandler::GetPointDataFromLocatorID(int locatorID) const {
    const int index = FindIndex(m_PointDatas, [&](const PointData& point) { return point.m_LocatorID == locatorID; });
    return index < 0 ? nullptr : &m_PointDatas[index];
}

const QuestMapHandler::PointData*
QuestMapHandler::GetPointDataFromQuestMapObjHndl(const Handle<QuestMapObjHandler>& handler) const {
    const int index = FindIndex(m_PointDatas, [&](const PointData& point) {
        // Without the first test, an empty handle could match a point that has no model.
        return point.m_QuestMapObjHndl && point.m_QuestMapObjHndl == handler;
    });
    return index < 0 ? nullptr : &m_PointDatas[index];
}

Handle<Node> QuestMapHandler::GetLocator(int locatorID) const {
    if (!m_BaseTransform) {
        return {};
    }
    // For map 3 and locator 5 the path is MeshRoot_QuestMap_3/QuestMap_3(Clone)/loc_5, below the
    // base transform.
    return m_BaseTransform->Find(fmt::format(LocatorPathFormt, m_ID, m_ID, locatorID));
}

// The index is found in m_QuestMapObjHndls but used by AddPoint on m_QuestMapObjTemplates, so both
// lists must keep the same order.
int QuestMapHandler::GetMapObjectTemplateIndexFromMapObjID(int mapObjID) const {
    return FindIndex(m_QuestMapObjHndls,
                     [&](const Handle<QuestMapObjHandler>& model) { return model && model->ID() == mapObjID; });
}

// At size 5.4 and an aspect of 16:9 the view is 19.2 x 10.8 units, which gives about -0.0144 and
// 0.0144 per pixel. Without a main camera both rates are 0.
Vector2 QuestMapHandler::GetScreenToOrthoRate() {
    const Handle<Camera> camera = Camera::Main();
    const float size = camera ? camera->OrthographicSize() : 0;
    const float aspect = camera ? camera->Aspect() : 0;
    return {-2 * size * aspect / REFERENCE_W, 2 * size / REFERENCE_H};
}

// Placement by hand.

void QuestMapHandler::SetPointInfo(int index, int badge, bool isNew, bool isCurrent) {
    if (!HasIndex(m_PointDatas, index) || !m_PointDatas[index].m_ui) {
        return;
    }
    const Handle<QuestLandMarkUI>& ui = m_PointDatas[index].m_ui;
    ui->SetBadgeValue(badge);
    ui->SetIsNew(isNew);
    ui->SetIsCurrent(isCurrent);
    // Needed to bring up marks that were just switched on, as setting the flag alone does not show
    // them.
    ui->PlayIn();
}

void QuestMapHandler::SetPointOffset(int index, float x, float y) {
    if (!HasIndex(m_PointDatas, index) || !m_PointDatas[index].m_QuestMapObjHndl) {
        return;
    }
    if (const Handle<Node>& moved = m_PointDatas[index].m_QuestMapObjHndl->Transform()) {
        moved->SetLocalPosition({x, y, moved->LocalPosition().z});
    }
}

void QuestMapHandler::SetPointCollision(int index, float radius, float centerX, float centerY) {
    if (!HasIndex(m_PointDatas, index) || !m_PointDatas[index].m_QuestMapObj) {
        return;
    }
    // AddPoint may already have added a collider; reusing it keeps the node at a single sphere.
    const auto sphere = m_PointDatas[index].m_QuestMapObj->GetOrAddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter({centerX, centerY, 0});
}

void QuestMapHandler::SetNameBarOffset(int index, float x, float y) {
    if (HasIndex(m_PointDatas, index) && m_PointDatas[index].m_ui) {
        m_PointDatas[index].m_ui->SetNameBarLocalPositionOffset({x, y, 0});
    }
}

void QuestMapHandler::SetSDOffset(int index, float x, float y) {
    if (HasIndex(m_SdDatas, index) && m_SdDatas[index].m_obj) {
        const Handle<Node>& sd = m_SdDatas[index].m_obj;
        // Keeps the depth that AddSD set.
        sd->SetLocalPosition({x, y, sd->LocalPosition().z});
    }
}

void QuestMapHandler::SetSDLocator(int index, int locatorID) {
    if (HasIndex(m_SdDatas, index) && m_SdDatas[index].m_obj) {
        // The local placement is kept, so the character stands at the same offset from the new
        // locator.
        m_SdDatas[index].m_obj->SetParent(GetLocator(locatorID), Keep::Local);
    }
}

// The end.

void QuestMapHandler::Destroy() {
    for (const PointData& point : m_PointDatas) {
        if (point.m_uiObj) {
            point.m_uiObj->Destroy();
        }
        if (point.m_QuestMapObj) {
            point.m_QuestMapObj->Destroy();
        }
    }
    m_PointDatas.clear();
    for (const SdData& sd : m_SdDatas) {
        if (sd.m_obj) {
            sd.m_obj->Destroy();
        }
    }
    m_SdDatas.clear();
    DetachCamera();
    OnTapMapObject = {};
    if (m_AppearEffect) {
        // The effect goes back to the manager's cache instead of being destroyed; when the game
        // system is already gone, only the handle is dropped.
        if (const auto game = GameSystem::Inst()) {
            game->EffectMng()->DestroyToCache(m_AppearEffect);
        }
    }
    m_AppearEffect = {};
    // The camera is already detached by now, so this mainly clears the controller's pointer back
    // to this handler.
    m_Controller.Destroy();
    m_BaseTransform = {};
    m_CsbHndl = {};
    m_QuestMapObjTemplates.clear();
    m_QuestMapObjHndls.clear();
}
