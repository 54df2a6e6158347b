/*
 * Moves, scales, blinks and swaps town objects over several frames. Each action is set up by its
 * constructor and then advanced by PartsUpdate once a frame; returning false ends it, and its
 * package lets it go. Most keep a step or a running time between calls, and the blinking ones go
 * on until their active flag is cleared from outside. Nodes and handlers are held by handles and
 * tested before use, because they may go away while an action runs. The maker also borrows a gauge
 * from the town builder, which it must hand back on either way out.
 */
#include "town/actions/TownPartsActions.h"

#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "town/handlers/TownObjHandleArea.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"

TownPartsBoundScale::TownPartsBoundScale(Handle<Node> marker, float base, float target, float time)
    : m_Marker(std::move(marker)), m_Target(target), m_Base(base), m_MaxTime(time) {
    m_Active = true;
}

bool TownPartsBoundScale::PartsUpdate() {
    m_Time += Time::Delta();
    if (!m_Marker) {
        return false;
    }
    // The end is tested before the division below, so a duration of 0 finishes here. Setting the
    // base outright matters because a frame rarely lands exactly on the end, and past it the sine
    // would turn negative.
    if (m_Time >= m_MaxTime) {
        m_Marker->SetLocalScale(Vector3::One() * m_Base);
        return false;
    }
    // Half a sine wave goes out and back: with base 1 and target 1.5 the scale is about 1.35 at a
    // quarter of the time, 1.5 at half, and 1 again at the end.
    m_Marker->SetLocalScale(Vector3::One() * (m_Base + (m_Target - m_Base) * std::sin(PI * m_Time / m_MaxTime)));
    return true;
}

TownPartsTouchScale::TownPartsTouchScale(Handle<Node> marker, float base, float target, float time)
    : m_Marker(std::move(marker)), m_Target(target), m_Base(base), m_MaxTime(time) {
    m_Active = true;
}

void TownPartsTouchScale::Apply() const {
    if (m_Marker) {
        // A quarter of a sine wave starts fast and settles at the target: with base 1 and target
        // 1.2, half the time gives about 1.14.
        m_Marker->SetLocalScale(Vector3::One() *
                                (m_Base + (m_Target - m_Base) * std::sin(PI / 2 * m_Time / m_MaxTime)));
    }
}

bool TownPartsTouchScale::PartsUpdate() {
    if (!m_Marker) {
        return false;
    }
    switch (m_Step) {
    case 0:
        m_Time += Time::Delta();
        if (m_Time >= m_MaxTime) {
            // The time is cut to the full duration so that the way back starts exactly at the
            // target scale, whatever the last frame overshot.
            m_Time = m_MaxTime;
            m_Marker->SetLocalScale(Vector3::One() * m_Target);
            m_Step = 1;
        } else {
            Apply();
        }
        return true;
    case 2:
        // The time runs backwards along the same curve, so the scale shrinks from where it is
        // without a jump.
        m_Time -= Time::Delta();
        if (m_Time <= 0) {
            m_Time = 0;
            m_Marker->SetLocalScale(Vector3::One() * m_Base);
            m_Step = 3;
            return false;
        }
        Apply();
        return true;
    case 3: return false;
    // Step 1 ends up here: the object stays at the target scale and the action stays alive until
    // the step becomes 2, a move that this method does not make itself.
    default: return true;
    }
}

TownPartsTweenPos::TownPartsTweenPos(Handle<Node> marker, Vector3 target, float time)
    : m_Marker(std::move(marker)), m_Target(target), m_MaxTime(time) {
    // The start is read once, here, so the marker must already stand where the move is to begin.
    m_Base = m_Marker ? m_Marker->LocalPosition() : Vector3();
    m_Active = true;
}

void TownPartsTweenPos::ChangePos(Vector3 target, float time) {
    m_Target = target;
    m_MaxTime = time;
    m_Time = 0;
}

bool TownPartsTweenPos::PartsUpdate() {
    if (!m_Marker) {
        return false;
    }
    m_Time += Time::Delta();
    if (m_Time >= m_MaxTime) {
        // The target is set outright, since the last step would otherwise stop short of it by part
        // of a frame.
        m_Marker->SetLocalPosition(m_Target);
        return false;
    }
    m_Marker->SetLocalPosition(m_Base + (m_Target - m_Base) * std::sin(PI / 2 * m_Time / m_MaxTime));
    return true;
}

TownPartsModelBlink::TownPartsModelBlink(const Handle<Node>& hitNode, float fper, float fline, float fblinktime)
    : m_Per(fper), m_Line(fline), m_BlinkMaxTime(fblinktime) {
    if (hitNode) {
        m_CsbHndl = hitNode->GetComponentsInChildren<CsbHandler>(Inactive::Include);
    }
    m_Active = true;
}

namespace {

void SetBrightness(const std::vector<Handle<CsbHandler>>& models, float value) {
    for (const Handle<CsbHandler>& model : models) {
        if (!model) {
            continue;
        }
        for (const auto& object : model->m_CsbObjectHandlerArray) {
            if (object->GetWork()) {
                Color& color = object->EditWork().m_MeshColor;
                // The alpha is kept, so a model that is partly transparent stays so while it
                // blinks.
                color = {value, value, value, color.a};
            }
        }
    }
}

} // namespace

bool TownPartsModelBlink::PartsUpdate() {
    switch (m_CalcStep) {
    case eCalcStep::Init: m_CalcStep = eCalcStep::Calc; return true;
    case eCalcStep::Calc:
        // Clearing the active flag is what ends the blink. Full brightness goes back before the
        // handles are dropped, or the models would stay at whatever shade the last frame gave
        // them.
        if (!m_Active) {
            SetBrightness(m_CsbHndl, 1);
            m_CsbHndl.clear();
            m_CalcStep = eCalcStep::End;
            return false;
        }
        m_BlinkTime = std::fmod(m_BlinkTime + Time::Delta(), m_BlinkMaxTime);
        // The wave starts at its brightest: with a line of 0.6 and a range of 0.4 it gives 1.0 at
        // the start, 0.8 at a quarter of the period and 0.6 at half.
        SetBrightness(m_CsbHndl, m_Line + m_Per * (0.5f * std::cos(2 * PI * m_BlinkTime / m_BlinkMaxTime) + 0.5f));
        return true;
    default: return false;
    }
}

TownPartsChangeModel::TownPartsChangeModel(Handle<Node> delObj, Handle<ITownObjectHandler> build, int objID,
                                           int64_t manageID)
    : m_Build(std::move(build)), m_DelObj(std::move(delObj)), m_ChangeManageID(manageID), m_ChangeResID(objID) {
    m_Active = true;
}

bool TownPartsChangeModel::PartsUpdate() {
    if (m_Step == eStep::FadeOut) {
        if (m_Build) {
            // The handler is asked for the new model on the first update, with no wait; the second
            // update only reports the end.
            m_Build->RecvEvent(MakeRef<TownHandleActionModelObj>(m_ChangeResID, m_ChangeManageID));
        }
        m_Step = eStep::ModelChange;
        return true;
    }
    return false;
}

TownPartsChangeArea::TownPartsChangeArea(Handle<TownBuilder> builder, Handle<ITownObjectHandler> handle, int backPoint,
                                         int objID)
    : m_Builder(std::move(builder)), m_Handle(std::move(handle)), m_NextObjectID(objID), m_BackBuildPoint(backPoint) {
    m_Active = true;
}

bool TownPartsChangeArea::PartsUpdate() {
    switch (m_Step) {
    case eStep::FadeOutIn: {
        const TownBuildTree* tree = m_Builder ? m_Builder->GetBuildTree() : nullptr;
        if (const auto node = tree ? tree->GetBuildPointTreeNode(m_BackBuildPoint) : nullptr) {
            // The point gives up its management id at once, a tenth of a second before the handler
            // is told to change its model.
            node->ChangeManageID(-1);
        }
        m_Time = 0;
        m_MaxTime = 0.1f;
        m_Step = eStep::FadeOut;
        return true;
    }
    case eStep::FadeOut:
        m_Time += Time::Delta();
        if (m_Time >= m_MaxTime) {
            if (m_Handle) {
                // Only the object changes: the handler is sent its own management id again. The
                // action then ends on the following update.
                m_Handle->RecvEvent(MakeRef<TownHandleActionModelObj>(m_NextObjectID, m_Handle->GetManageID()));
            }
            m_Step = eStep::ModelChange;
        }
        return true;
    default: return false;
    }
}

TownPartsMaker::TownPartsMaker(Handle<TownBuilder> builder, const Handle<Node>& parent, const Handle<Node>& hitNode,
                               int layer)
    : m_Builder(std::move(builder)), m_LayerID(layer) {
    (void)hitNode;
    // The gauge belongs to the builder and is only borrowed, so every path that ends this action
    // has to pass through GiveBack.
    m_Maker = m_Builder ? m_Builder->GetMakerGauge() : Handle<Node>();
    if (m_Maker && parent) {
        m_Maker->SetPosition(parent->Position());
    }
    m_Active = true;
}

void TownPartsMaker::GiveBack() {
    if (m_Maker) {
        if (const auto point = m_Maker->GetComponentInChildren<TownMakerPoint>(Inactive::Include)) {
            // The point is enabled again before the gauge is returned, so that its next user does
            // not inherit a disabled one.
            point->SetEnable(true);
        }
        m_Maker->SetActive(false);
        if (m_Builder) {
            m_Builder->ReleaseMakerGauge(m_Maker);
        }
        // Emptying the handle makes a second call do nothing, so the same gauge cannot be returned
        // twice.
        m_Maker = {};
    }
}

void TownPartsMaker::Destory() {
    // This is the way out when the package releases or replaces the action before it has finished;
    // the normal end in PartsUpdate gives back the same things.
    GiveBack();
    EndBlink();
}

bool TownPartsMaker::PartsUpdate() {
    switch (m_CalcStep) {
    case eCalcStep::Init:
        if (m_Maker) {
            m_Maker->SetActive(true);
            if (const auto point = m_Maker->GetComponentInChildren<TownMakerPoint>(Inactive::Include)) {
                point->SetEnable(true);
            }
            // Inactive children are included, so a part that is switched on later already has the
            // right sorting order.
            for (const auto& renderer : m_Maker->GetComponentsInChildren<Renderer>(Inactive::Include)) {
                renderer->SetSortingOrder(m_LayerID);
            }
        }
        m_CalcStep = eCalcStep::Calc;
        return true;
    case eCalcStep::Calc:
        if (!m_Active) {
            GiveBack();
            m_BlinkTime = 0;
            EndBlink();
            for (const auto& renderer : m_MarkRender) {
                if (renderer) {
                    renderer->SetEnabled(false);
                }
            }
            m_MarkRender.clear();
            m_CalcStep = eCalcStep::End;
            return false;
        }
        m_BlinkTime += Time::Delta();
        if (m_BlinkTime >= BlinkTime) {
            // Subtracting the period instead of setting 0 keeps the overshoot, so the rhythm does
            // not drift with the frame rate.
            m_BlinkTime -= BlinkTime;
        }
        // The brightness swings between 1 at the start of the period and 0.6 at its middle,
        // passing 0.8 at a quarter.
        Blink(1 - 0.4f * (1 - (0.5f * std::cos(2 * PI * m_BlinkTime / BlinkTime) + 0.5f)));
        return true;
    default: return false;
    }
}

TownPartsModelMaker::TownPartsModelMaker(Handle<TownBuilder> builder, const Handle<Node>& parent,
                                         const Handle<Node>& hitNode, int layer)
    : TownPartsMaker(std::move(builder), parent, hitNode, layer) {
    if (hitNode) {
        m_CsbHndl = hitNode->GetComponentsInChildren<CsbHandler>(Inactive::Include);
    }
}

// The base class decides the value each frame; this applies it to the models. Unlike
// SetBrightness, it also sets the alpha to 1.
void TownPartsModelMaker::Blink(float value) {
    for (const Handle<CsbHandler>& model : m_CsbHndl) {
        if (!model) {
            continue;
        }
        for (const auto& object : model->m_CsbObjectHandlerArray) {
            if (object->GetWork()) {
                object->EditWork().m_MeshColor = {value, value, value, 1};
            }
        }
    }
}

void TownPartsModelMaker::EndBlink() {
    // The models must be brightened before the list is cleared, since Blink reaches them only
    // through it. A later call finds an empty list and does nothing.
    Blink(1);
    m_CsbHndl.clear();
}
