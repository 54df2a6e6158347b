#pragma once

#include "room/object/RoomObjectModel.h"

/// Furniture that one character uses at a time, at one point; held a second, it is picked up to be moved.
class RoomObjectCtrlBase : public RoomObjectModel {
    COMPONENT(RoomObjectCtrlBase, RoomObjectModel);

public:
    void SetUpObjectKey(const Handle<Node>& model) override;
    void SetUpAnimation() override;
    bool IsAction() const override { return m_ActionWait; }
    void SetAttachLink(bool flock) override { m_ActionWait = flock; }
    Handle<Node> GetAttachTransform(Vector2 flinkpos) override { return m_LocatorTrs; }
    void ActivateLinkObject(bool flg) override;
    void SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) override;
    void SetActionSendObj(const Handle<IRoomObjectControll>& plink) override { m_SubLinkObj = plink; }
    void LinkObjectParam(int forder, float fposz) override;
    void AbortLinkEventObj() override;
    bool TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) override;

    /// The long press of Begin, Drag and Cancel, shared with chairs.
    static void LongPress(IRoomObjectControll& obj, eTouchStep step, bool& stepUp, float& time);

protected:
    /// No character is linked.
    bool m_ActionWait = true;
    Handle<IRoomObjectControll> m_LinkObj;
    /// The character whose scripted action uses the piece.
    Handle<IRoomObjectControll> m_SubLinkObj;
    Handle<Node> m_LocatorTrs;
    bool m_TouchStepUp = false;
    /// Seconds held.
    float m_TouchTime = 0;
};
