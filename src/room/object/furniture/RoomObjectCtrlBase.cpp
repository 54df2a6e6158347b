/*
 * Runs furniture with a single user: it finds the point of use, links and releases the character,
 * and turns a long press into a request for edit mode. m_ActionWait is true while the piece is
 * free; SetLinkObject clears it on attaching and sets it on release. The linked user and the
 * character of a scripted action are held apart, so aborting the script leaves the link alone.
 */
#include "room/object/furniture/RoomObjectCtrlBase.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Time.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"
#include "system/GameSystem.h"

FIELDS(RoomObjectCtrlBase);

// Starts the piece free and unlinked. The point of use is LOC_1, else LOC_0, else the piece's own
// node, so GetAttachTransform has a node to give even for a model without locators.
void RoomObjectCtrlBase::SetUpObjectKey(const Handle<Node>& model) {
    m_ActionWait = true;
    m_LinkObj = {};
    m_SubLinkObj = {};
    m_LocatorTrs = GetNode();
    if (const auto loc = RoomUtility::FindTransform(model, "LOC_1", FIND_COUNT_S)) {
        m_LocatorTrs = loc;
    } else if (const auto first = RoomUtility::FindTransform(model, "LOC_0", FIND_COUNT_S)) {
        m_LocatorTrs = first;
    }
    HideInitNodes(model, FIND_COUNT_S);
}

void RoomObjectCtrlBase::SetUpAnimation() {
    if (m_OptionFlag & OPTION_FLG_LOOP_ANIM) {
        PlayMotion(0, WrapMode::Loop, 1.0f);
    }
}

void RoomObjectCtrlBase::ActivateLinkObject(bool flg) {
    // Kept even with no user, as ShareLinkFlags hands it to the next one.
    m_isActiveLinkObject = flg;
    if (m_LinkObj) {
        m_LinkObj->ActivateLinkObject(flg);
        m_LinkObj->BlockData()->ActivateLinkObject(flg);
    }
}

// Release clears the link whichever object is passed, and attaching marks the piece as taken even
// if plink is empty.
void RoomObjectCtrlBase::SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) {
    ShareLinkFlags(plink, fattach);
    if (fattach) {
        m_ActionWait = false;
        if (plink) {
            plink->BlockData()->SetAttachObject(true);
        }
        m_LinkObj = plink;
    } else {
        m_ActionWait = true;
        m_LinkObj = {};
    }
}

void RoomObjectCtrlBase::LinkObjectParam(int forder, float fposz) {
    if (m_LinkObj && m_LinkObj->IsActiveLinkObject()) {
        // Puts the user one order above the piece: order 20 at z 1.0 gives the user 21 at 0.7.
        m_LinkObj->SetSortingOrder(fposz - 0.3f, forder + 1, true);
    }
}

void RoomObjectCtrlBase::AbortLinkEventObj() {
    if (const auto chara = m_SubLinkObj.As<RoomObjectCtrlChara>()) {
        // Only a character has a scripted action to abort; for another object or none the cast is
        // empty and just the link is dropped.
        chara->AbortObjEventMode();
    }
    m_SubLinkObj = {};
}

// The caller owns stepUp and time, so each piece needs its own pair. Begin arms the timer, and
// Drag adds frame time until the limit and then asks the builder for edit mode.
void RoomObjectCtrlBase::LongPress(IRoomObjectControll& obj, eTouchStep step, bool& stepUp, float& time) {
    switch (step) {
    case eTouchStep::Begin:
        stepUp = true;
        time = 0;
        break;
    case eTouchStep::Drag:
        // Drag without an armed timer starts a new count from 0, also after a request, so holding
        // on takes another full period to ask again.
        if (!stepUp) {
            stepUp = true;
            time = 0;
            break;
        }
        time += Time::Delta();
        if (time >= RoomDefine::OBJ_TOUCH_EDITMODE) {
            stepUp = false;
            if (obj.GetBuilder()) {
                obj.GetBuilder()->ObjRequestToEditMode(&obj);
            }
        }
        break;
    case eTouchStep::End:
        if (const auto system = GameSystem::Inst(); system && system->SoundMng()) {
            system->SoundMng()->PlaySE(eSoundSeListDB::ROOM_OBJ_SELECT, {}, 1, 0);
        }
        time = 0;
        stepUp = false;
        break;
    case eTouchStep::Cancel:
        time = 0;
        stepUp = false;
        break;
    default: break;
    }
}

bool RoomObjectCtrlBase::TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) {
    // Runs before the slide test, so time is counted during a slide too; the result tells only
    // whether the touch is not sliding.
    LongPress(*this, fstep, m_TouchStepUp, m_TouchTime);
    return !fgrid.IsMoveSlide();
}
