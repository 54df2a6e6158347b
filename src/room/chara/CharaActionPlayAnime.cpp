/*
 * Plays scripted actions of a character at a piece of furniture and moves the character when the
 * script's keys ask for it. The kinds share one order: RequestObjEventMode creates the parts
 * package, sets up the scene and links the pair, UpdateObjEventMode advances scene and package and
 * unlinks once PlayScene returns false, and EventCancel or Release stops or frees them. GO_TO and
 * COME_BACK keys arrive in CallbackActionEvent, which enters moves into m_Parts. The kinds differ
 * in the path taken and in which side holds the link.
 */
#include "room/chara/CharaActionPlayAnime.h"

#include "platform/scene/Node.h"
#include "room/RoomUtility.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/parts/RoomPartsActions.h"
#include "room/script/RoomActionDataPakage.h"

using CharacterDefine::eDir;

namespace {

/// How high a sitter's path rises over the seat.
constexpr float SIT_LIFT = 0.2f;
/// How far from a reading seat its reader stands up, in cells along the grid's x.
constexpr float BOOK_STEP_OUT = 1.2f;

// A missing node counts as the world's origin.
Vector3 WorldPos(const Handle<Node>& node) {
    return node ? node->Position() : Vector3();
}

void SendBothWays(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara) {
    furniture.SetActionSendObj(&chara);
    chara.SetActionSendObj(&furniture);
}

// The path starts where the character stands when the key arrives, not where the action began.
void LinearMove(RoomPartsActionPakage& parts, RoomObjectCtrlChara& chara, Vector3 to, float seconds) {
    const auto& root = chara.CacheTransform();
    parts.EntryAction(
        std::make_unique<RoomPartsMove>(root, WorldPos(root), to, seconds, RoomPartsMove::ePathType::Linear), 0);
}

} // namespace

// --- At a piece -------------------------------------------------------------------------------------------------

void CharaActionPlayAnime::RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                                               const RoomEventParameter& param) {
    // Created first because the scene setup takes the package by reference.
    m_Parts = std::make_unique<RoomPartsActionPakage>();
    SetUpPlayScene(
        furniture, chara, param, [this](const auto& key) { return CallbackActionEvent(key); }, *m_Parts);
    chara.SetDir(RoomUtility::CalcObjectLockDir(furniture, chara));
    if (m_ActionScript) {
        Link(true);
        SendBothWays(furniture, chara);
    }
    m_TargetTrs = CalcTargetTrs();
}

// With m_LinkDir 1 the character holds the link to the furniture, with 0 the furniture holds the
// link to the character; with other values nothing is linked. Switching on and off go through the
// same choice, so they match.
void CharaActionPlayAnime::Link(bool on) {
    if (!m_ActionScript || !m_Target || !m_Base) {
        return;
    }
    if (m_ActionScript->m_LinkDir == 1) {
        m_Base->SetLinkObject(m_Target, on);
    } else if (m_ActionScript->m_LinkDir == 0) {
        m_Target->SetLinkObject(m_Base, on);
    }
}

bool CharaActionPlayAnime::UpdateObjEventMode(RoomObjectCtrlChara& chara) {
    // The scene goes before the package, so a move entered by a key during PlayScene is already
    // advanced in this frame. The sitting, reading and lifting kinds update the package first.
    const bool goesOn = PlayScene(chara);
    if (m_Parts) {
        m_Parts->PakageUpdate();
    }
    UpdateOffset();
    if (goesOn) {
        return true;
    }
    Link(false);
    return false;
}

// Answers true for every key, also for events it does not handle and when the character or the
// package is gone.
bool CharaActionPlayAnime::CallbackActionEvent(const CActScriptKeyProgramEvent& key) {
    if (!m_Base || !m_Parts) {
        return true;
    }
    if (key.m_EventID == RoomProgramEvent::GO_TO) {
        // Remembers the side the character came from: at x 3 with the target at x 2 this is true,
        // and COME_BACK turns the character to L. It has to be read before the move changes the
        // position.
        m_MarkPoint = CharaX() >= TargetX();
        // COME_BACK returns to exactly this point, so a GO_TO key has to come before it.
        m_BackTagMark = CharaPos();
        LinearMove(*m_Parts, *m_Base, WorldPos(m_TargetTrs), key.m_EvtTime);
        m_MoveKeyTime = key.m_EvtTime;
    } else if (key.m_EventID == RoomProgramEvent::COME_BACK) {
        m_Base->SetDir(m_MarkPoint ? eDir::L : eDir::R);
        m_MoveKeyTime = key.m_EvtTime;
        LinearMove(*m_Parts, *m_Base, m_BackTagMark, key.m_EvtTime);
    }
    return true;
}

bool CharaActionPlayAnime::EventCancel(RoomObjectCtrlChara& chara, bool force) {
    // An unforced cancel stops nothing, yet still answers true.
    if (!force) {
        return true;
    }
    CancelPlay();
    if (m_Parts) {
        m_Parts->CancelAction();
    }
    if (m_ActionScript && m_Target) {
        if (m_ActionScript->m_LinkDir == 1) {
            // Undoes the link by the same m_LinkDir rule as Link. The furniture's animation is
            // reset only when the furniture held the link.
            chara.SetLinkObject(m_Target, false);
        } else if (m_ActionScript->m_LinkDir == 0) {
            m_Target->ResetAnim();
            m_Target->SetLinkObject(&chara, false);
        }
    }
    return true;
}

void CharaActionPlayAnime::Release() {
    // The package was lent to the scene by reference, so it is freed only after ReleasePlay.
    ReleasePlay();
    m_Parts.reset();
    m_TargetTrs = {};
}

// --- Sitting ----------------------------------------------------------------------------------------------------

void CharaActionSit::RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                                         const RoomEventParameter& param) {
    m_Parts = std::make_unique<RoomPartsActionPakage>();
    // The virtual answer, so that a bench's own is used for it.
    SetUpPlayScene(
        furniture, chara, param, [this](const auto& key) { return CallbackActionEvent(key); }, *m_Parts);
    // The furniture holds the link whatever m_LinkDir says, and the character's direction is not
    // set here.
    furniture.SetLinkObject(&chara, true);
    if (m_ActionScript) {
        SendBothWays(furniture, chara);
    }
    m_TargetTrs = CalcTargetTrs();
}

bool CharaActionSit::UpdateObjEventMode(RoomObjectCtrlChara& chara) {
    if (m_Parts) {
        m_Parts->PakageUpdate();
    }
    const bool goesOn = PlayScene(chara);
    // The link is undone in the frame the scene ends; until then the furniture stays linked to the
    // sitter.
    if (!goesOn && m_Target) {
        m_Target->SetLinkObject(&chara, false);
    }
    return goesOn;
}

// Needs m_Base and m_Parts, which the callers check. The path runs from the current position past
// the two points to the end.
void CharaActionSit::EnterCurve(Vector3 point1, Vector3 point2, Vector3 to, float seconds) {
    const auto& root = m_Base->CacheTransform();
    m_Parts->EntryAction(std::make_unique<RoomPartsMove>(root, WorldPos(root), point1, point2, to, seconds), 0);
}

bool CharaActionSit::CallbackActionEvent(const CActScriptKeyProgramEvent& key) {
    if (!m_Base || !m_Parts) {
        return true;
    }
    const Vector3 lift(0, SIT_LIFT, 0);
    const Vector3 p = CharaPos();
    if (key.m_EventID == RoomProgramEvent::GO_TO) {
        const Vector3 t = WorldPos(m_TargetTrs);
        // From height 0 to a seat at 0.5, the points between lie at 0.2 and 0.7, so the character
        // rises first and comes down onto the seat.
        EnterCurve(p + lift, t + lift, t, key.m_EvtTime);
    } else if (key.m_EventID == RoomProgramEvent::COME_BACK) {
        EnterCurve(p + lift, m_BackUpPos + lift, m_BackUpPos, key.m_EvtTime);
    }
    return true;
}

// Stops the scene whether forced or not, unlike the base action.
bool CharaActionSit::EventCancel(RoomObjectCtrlChara& chara, bool /*force*/) {
    CancelPlay();
    if (m_Target) {
        m_Target->ResetAnim();
        m_Target->SetLinkObject(&chara, false);
    }
    return true;
}

void CharaActionSit::Release() {
    ReleasePlay();
    m_Parts.reset();
    m_TargetTrs = {};
}

// Replaces only the path; setup, update and cancel are those of CharaActionSit. The points between
// coincide with the start and the end, so there is no rise.
bool CharaActionSitStraight::CallbackActionEvent(const CActScriptKeyProgramEvent& key) {
    if (!m_Base || !m_Parts) {
        return true;
    }
    const Vector3 p = CharaPos();
    if (key.m_EventID == RoomProgramEvent::GO_TO) {
        const Vector3 t = WorldPos(m_TargetTrs);
        EnterCurve(p, t, t, key.m_EvtTime);
    } else if (key.m_EventID == RoomProgramEvent::COME_BACK) {
        EnterCurve(p, m_BackUpPos, m_BackUpPos, key.m_EvtTime);
    }
    return true;
}

// --- Reading ----------------------------------------------------------------------------------------------------

void CharaActionSitBook::RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                                             const RoomEventParameter& param) {
    m_Parts = std::make_unique<RoomPartsActionPakage>();
    SetUpPlayScene(
        furniture, chara, param, [this](const auto& key) { return CallbackActionEvent(key); }, *m_Parts);
    // Linked like a sitter, with the furniture as holder, but the reader moves in a straight line.
    furniture.SetLinkObject(&chara, true);
    if (m_ActionScript) {
        SendBothWays(furniture, chara);
    }
    m_TargetTrs = CalcTargetTrs();
}

bool CharaActionSitBook::UpdateObjEventMode(RoomObjectCtrlChara& chara) {
    if (m_Parts) {
        m_Parts->PakageUpdate();
    }
    const bool goesOn = PlayScene(chara);
    if (!goesOn && m_Target) {
        m_Target->SetLinkObject(&chara, false);
    }
    // Comes after the package and the scene, and also runs in the frame in which the scene ends.
    UpdateOffset();
    return goesOn;
}

bool CharaActionSitBook::CallbackActionEvent(const CActScriptKeyProgramEvent& key) {
    if (!m_Base || !m_Parts) {
        return true;
    }
    if (key.m_EventID == RoomProgramEvent::GO_TO) {
        m_MarkPoint = CharaX() >= TargetX();
        LinearMove(*m_Parts, *m_Base, WorldPos(m_TargetTrs), key.m_EvtTime);
        m_MoveKeyTime = key.m_EvtTime;
    } else if (key.m_EventID == RoomProgramEvent::COME_BACK) {
        // The way out is measured from the furniture, not from where the reader came from. Only x
        // is mirrored by m_MarkPoint: with a step of d, the reader ends at r.x + d.x or r.x - d.x,
        // and at r.y + d.y on both sides.
        const Vector2 d = RoomUtility::GetBlockSize(BOOK_STEP_OUT, 0);
        const Vector3 r = WorldPos(m_Target->CacheTransform());
        m_Base->SetDir(m_MarkPoint ? eDir::L : eDir::R);
        m_MoveKeyTime = key.m_EvtTime;
        LinearMove(*m_Parts, *m_Base, {m_MarkPoint ? r.x + d.x : r.x - d.x, r.y + d.y, r.z}, key.m_EvtTime);
    }
    return true;
}

bool CharaActionSitBook::EventCancel(RoomObjectCtrlChara& chara, bool /*force*/) {
    CancelPlay();
    if (m_Target) {
        m_Target->ResetAnim();
        m_Target->SetLinkObject(&chara, false);
    }
    return true;
}

void CharaActionSitBook::Release() {
    ReleasePlay();
    m_Parts.reset();
    m_TargetTrs = {};
}

// --- Carrying ---------------------------------------------------------------------------------------------------

void CharaActionLift::RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                                          const RoomEventParameter& param) {
    m_Parts = std::make_unique<RoomPartsActionPakage>();
    SetUpPlayScene(
        furniture, chara, param, [this](const auto& key) { return CallbackActionEvent(key); }, *m_Parts);
    // The link is the other way round from sitting: the character holds the furniture.
    chara.SetLinkObject(&furniture, true);
}

bool CharaActionLift::UpdateObjEventMode(RoomObjectCtrlChara& chara) {
    if (m_Parts) {
        m_Parts->PakageUpdate();
    }
    const bool goesOn = PlayScene(chara);
    if (!goesOn) {
        chara.SetLinkObject(m_Target, false);
    }
    return goesOn;
}

// Unlinks the carried piece before stopping the scene, whether forced or not, and leaves its
// animation alone.
bool CharaActionLift::EventCancel(RoomObjectCtrlChara& chara, bool /*force*/) {
    chara.SetLinkObject(m_Target, false);
    CancelPlay();
    return true;
}

void CharaActionLift::Release() {
    ReleasePlay();
    m_Parts.reset();
}
