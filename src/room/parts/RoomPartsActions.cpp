/*
 * Implements timed effects for room objects: colour fades and pulses, moves, a scale bounce,
 * turns, and a speech bubble tied to a voice. Each is given its values and length when built,
 * counts frame time on its own clock in PartsUpdate and reports false once it has ended. An
 * animated value finishes on an exact value, not on the last fraction reached, so uneven frame
 * times leave no remainder. Targets are held by handle and tested before use, because they may
 * disappear while the effect runs.
 */
#include "room/parts/RoomPartsActions.h"

#include "assets/sound/VoiceController.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "room/chara/IRoomCharaHud.h"
#include "room/grid/RoomDefine.h"
#include "system/GameSystem.h"

namespace {

const PropertyId COLOR_ID("_Color");

/// From `from` toward `to` by t / T, channel by channel.
Color Blend(Color from, Color to, float t, float T) {
    // Nothing is clamped, so callers keep t between 0 and T, and T must not be zero.
    return from + (to - from) * (t / T);
}

// Null while the game system or its voice controller is absent, so callers have to test the
// result.
VoiceController* Voices() {
    const auto system = GameSystem::Inst();
    return system && system->VoiceCtrl() ? system->VoiceCtrl().Get() : nullptr;
}

} // namespace

RoomPartsSpMdlFade::RoomPartsSpMdlFade(const Handle<Node>& ptarget, Color fincolor, Color foutcolor, float ftime)
    : m_Base(fincolor), m_Target(foutcolor), m_MaxTime(ftime) {
    if (ptarget) {
        // Inactive children are included, so a part switched on during the fade already has the
        // right colour.
        m_Render = ptarget->GetComponentsInChildren<Renderer>(Inactive::Include);
    }
    // Sets the starting colour at once, without waiting for the first update.
    UpModelColor(m_Base);
}

void RoomPartsSpMdlFade::UpModelColor(Color color) {
    for (const auto& renderer : m_Render) {
        if (renderer) {
            renderer->GetMaterial()->SetColor(COLOR_ID, color);
        }
    }
}

bool RoomPartsSpMdlFade::PartsUpdate() {
    m_Time += Time::Delta();
    // A fade of zero length ends here on its first update, before Blend could divide by the
    // length.
    if (m_Time >= m_MaxTime) {
        m_Time = m_MaxTime;
        UpModelColor(m_Target);
        m_Render.clear();
        m_Active = false;
    } else {
        UpModelColor(Blend(m_Base, m_Target, m_Time, m_MaxTime));
    }
    return m_Active;
}

RoomPartsTweenColor::RoomPartsTweenColor(const Handle<Node>& prender, Color fincolor, Color foutcolor, float ftime)
    : m_Base(fincolor), m_Target(foutcolor), m_MaxTime(ftime) {
    if (!prender) {
        return;
    }
    for (const auto& handler : prender->GetComponentsInChildren<CsbHandler>(Inactive::Include)) {
        ModelHandle model{handler, handler->GetCsbObjectHandlerNum(), {}};
        for (int i = 0; i < model.m_Num; ++i) {
            // The original colours are kept for two uses: as the factor for the tint and as the
            // values to restore at the end.
            model.m_Color.push_back(handler->GetCsbObjectHandler(i)->GetWork()->m_MeshColor);
        }
        m_CsbHandle.push_back(std::move(model));
    }
}

void RoomPartsTweenColor::ChangeColor(Color fin, Color fout) {
    // Time and step stay as they are, so a running pulse goes on from the same point with the new
    // colours.
    m_Base = fin;
    m_Target = fout;
}

void RoomPartsTweenColor::UpModelColor(Color color) {
    for (const auto& model : m_CsbHandle) {
        if (!model.m_Handle) {
            continue;
        }
        for (int i = 0; i < model.m_Num; ++i) {
            if (const auto object = model.m_Handle->GetCsbObjectHandler(i)) {
                // Multiplies the stored colour, not the current one; otherwise the tint would
                // build up with each frame.
                object->EditWork().m_MeshColor = color * model.m_Color[i];
            }
        }
    }
}

void RoomPartsTweenColor::BackModelColor() {
    for (const auto& model : m_CsbHandle) {
        if (!model.m_Handle) {
            continue;
        }
        for (int i = 0; i < model.m_Num; ++i) {
            if (const auto object = model.m_Handle->GetCsbObjectHandler(i)) {
                object->EditWork().m_MeshColor = model.m_Color[i];
            }
        }
    }
}

bool RoomPartsTweenColor::PartsUpdate() {
    const float dt = Time::Delta();
    // Rising and falling follow each other without end. Any other value of m_Step leads to the
    // default branch, which lets the time run down to 0 once and then ends the action.
    switch (m_Step) {
    case STEP_RISE:
    case STEP_RISE_AGAIN:
        m_Time += dt;
        if (m_Time >= m_MaxTime) {
            // Time past the peak is reflected back, which keeps the pulse even: with a length of
            // 1, a time of 1.1 becomes 0.9.
            m_Time = m_MaxTime - (m_Time - m_MaxTime);
            m_Step = STEP_FALL;
        }
        break;
    case STEP_FALL:
        m_Time -= dt;
        if (m_Time <= 0) {
            // The same reflection at the bottom: -0.05 becomes 0.05.
            m_Time = -m_Time;
            m_Step = STEP_RISE_AGAIN;
        }
        break;
    default:
        m_Time -= dt;
        if (m_Time <= 0) {
            m_Active = false;
            m_Time = m_MaxTime;
        }
        break;
    }
    if (m_Active) {
        UpModelColor(Blend(m_Base, m_Target, m_Time, m_MaxTime));
    } else {
        // The last frame puts the stored colours back instead of leaving a tint.
        BackModelColor();
    }
    return m_Active;
}

RoomPartsMove::RoomPartsMove(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 ftargetpos, float ftime,
                             ePathType ftype)
    : m_Target(ptrs), m_BasePos(fbasepos), m_TargetPos(ftargetpos), m_MaxTime(ftime), m_LineType(ftype) {}

RoomPartsMove::RoomPartsMove(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 fpoint1, Vector3 fpoint2,
                             Vector3 ftargetpos, float ftime)
    : m_Target(ptrs), m_BasePos(fbasepos), m_TargetPos(ftargetpos), m_Point1(fpoint1), m_Point2(fpoint2),
      m_MaxTime(ftime), m_LineType(ePathType::Bez) {}

bool RoomPartsMove::PartsUpdate() {
    if (!m_Target) {
        return m_Active = false;
    }
    m_Time += Time::Delta();
    const bool done = m_Time >= m_MaxTime;
    // The fraction is fixed at 1 when the move is done, so a length of zero is never divided by.
    const float u = done ? 1 : m_Time / m_MaxTime;
    switch (m_LineType) {
    case ePathType::Linear:
        m_Target->SetPosition(done ? m_TargetPos : m_BasePos + (m_TargetPos - m_BasePos) * u);
        break;
    case ePathType::Bez: {
        const float v = 1 - u;
        // A cubic Bezier curve with the two points as controls. Halfway, the four positions weigh
        // 0.125, 0.375, 0.375 and 0.125, which add up to 1.
        m_Target->SetPosition(done ? m_TargetPos
                                   : m_BasePos * (v * v * v) + m_Point1 * (3 * u * v * v) + m_Point2 * (3 * u * u * v) +
                                         m_TargetPos * (u * u * u));
        break;
    }
    case ePathType::LocalLinear:
        // Same path as Linear, but the positions are relative to the parent.
        m_Target->SetLocalPosition(done ? m_TargetPos : m_BasePos + (m_TargetPos - m_BasePos) * u);
        break;
    default:
        // Nothing moves, and the move never ends by itself.
        return m_Active;
    }
    if (done) {
        m_Active = false;
    }
    return m_Active;
}

RoomPartsBoundScale::RoomPartsBoundScale(const Handle<Node>& pself, Vector3 fbase, Vector3 ftarget, float ftime)
    : m_Marker(pself), m_Target(ftarget), m_Base(fbase), m_MaxTime(ftime) {}

bool RoomPartsBoundScale::PartsUpdate() {
    if (!m_Marker) {
        return m_Active = false;
    }
    m_Time += Time::Delta();
    if (m_Time >= m_MaxTime) {
        // The bounce ends on the scale it began with, not on m_Target.
        m_Marker->SetLocalScale(m_Base);
        m_Active = false;
    } else {
        // Half a sine wave: out to the target at half time and back again. From 1 to 1.2 over 0.2
        // seconds, the scale is about 1.14 at 0.05 seconds and 1.2 at 0.1.
        m_Marker->SetLocalScale(m_Base +
                                (m_Target - m_Base) * std::sin(std::numbers::pi_v<float> * m_Time / m_MaxTime));
    }
    return m_Active;
}

RoomPartsPopUp::RoomPartsPopUp(Handle<IRoomCharaHud> popup, float ftime, int fvoicelink)
    : m_PopUp(std::move(popup)), m_MaxTime(ftime), m_VoiceLink(fvoicelink) {}

bool RoomPartsPopUp::PartsUpdate() {
    m_Time += Time::Delta();
    if (m_VoiceLink != -1) {
        auto* voices = Voices();
        // A playing voice holds the bubble open even past m_MaxTime, while the clock keeps
        // running.
        if (voices && voices->IsPlaying(m_VoiceLink)) {
            return m_Active;
        }
        // From here on the clock alone decides.
        m_VoiceLink = -1;
        // The bubble closes a moment after the voice, or at its own time when that is later.
        if (m_Time < m_MaxTime - RoomDefine::ADDING_TWEET_TIME) {
            // Moving the clock forward shortens the wait. If the length were 5 seconds and the
            // added time 1, a voice ending at 2 would set the clock to 4 and the bubble would
            // close a second later; one ending at 4.5 would leave the clock alone, and one ending
            // after 5 would close the bubble in this same update.
            m_Time = m_MaxTime - RoomDefine::ADDING_TWEET_TIME;
        }
    }
    if (m_Time >= m_MaxTime) {
        if (m_PopUp) {
            m_PopUp->CloseTweet();
        }
        m_PopUp = {};
        m_Active = false;
    }
    return m_Active;
}

void RoomPartsPopUp::PartsCancel() {
    if (m_PopUp) {
        m_PopUp->CloseTweet();
    }
    // The handle and the voice link are both cleared, so a second cancel does nothing.
    m_PopUp = {};
    if (m_VoiceLink != -1) {
        if (auto* voices = Voices()) {
            voices->StopRequest(m_VoiceLink);
        }
        m_VoiceLink = -1;
    }
}

RoomPartsPosAnime::RoomPartsPosAnime(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 ftargetpos, float ftime)
    : m_Target(ptrs), m_BasePos(fbasepos), m_TargetPos(ftargetpos), m_MaxTime(ftime) {}

bool RoomPartsPosAnime::PartsUpdate() {
    // A finished action must not write to the node again, even if it is updated once more.
    if (!m_Active || !m_Target) {
        return false;
    }
    m_Time += Time::Delta();
    if (m_Time >= m_MaxTime) {
        m_Target->SetLocalPosition(m_TargetPos);
        m_Active = false;
    } else {
        // The fraction is below 1 in this branch, so the unclamped form cannot overshoot the
        // target.
        m_Target->SetLocalPosition(LerpUnclamped(m_BasePos, m_TargetPos, m_Time / m_MaxTime));
    }
    return m_Active;
}

RoomPartsRotAnime::RoomPartsRotAnime(const Handle<Node>& ptrs, Quaternion fbaserot, Quaternion ftargetrot, float ftime)
    : m_Target(ptrs), m_BaseRot(fbaserot), m_TargetRot(ftargetrot), m_MaxTime(ftime) {}

bool RoomPartsRotAnime::PartsUpdate() {
    if (!m_Active || !m_Target) {
        return false;
    }
    m_Time += Time::Delta();
    if (m_Time >= m_MaxTime) {
        m_Target->SetLocalRotation(m_TargetRot);
        m_Active = false;
    } else {
        // Slerp turns at an even angular speed between the two local rotations.
        m_Target->SetLocalRotation(Quaternion::Slerp(m_BaseRot, m_TargetRot, m_Time / m_MaxTime));
    }
    return m_Active;
}
