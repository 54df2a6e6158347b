#pragma once

// The kinds of parts action:
//   RoomPartsSpMdlFade   fades the colour of every renderer of a node
//   RoomPartsTweenColor  pulses the mesh colours of a model between two tints
//   RoomPartsMove        moves a node along a line or a curve
//   RoomPartsBoundScale  bounces a node's scale once
//   RoomPartsBind        makes a node follow another
//   RoomPartsPopUp       keeps a speech bubble open for its time and its voice
//   RoomPartsPosAnime    animates a local position
//   RoomPartsRotAnime    animates a local rotation

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Quaternion.h"
#include "room/parts/IRoomPartsAction.h"

class CsbHandler;
class IRoomCharaHud;
class IRoomObjectControll;
class Node;
class Renderer;

class RoomPartsSpMdlFade : public IRoomPartsAction {
public:
    RoomPartsSpMdlFade(const Handle<Node>& ptarget, Color fincolor, Color foutcolor, float ftime);
    bool PartsUpdate() override;
    void UpModelColor(Color color);

private:
    std::vector<Handle<Renderer>> m_Render;
    Color m_Base;
    Color m_Target;
    /// Seconds.
    float m_Time = 0;
    float m_MaxTime = 0;
};

class RoomPartsTweenColor : public IRoomPartsAction {
public:
    struct ModelHandle {
        Handle<CsbHandler> m_Handle;
        int m_Num = 0;
        /// Each model object's mesh colour when the tween was made.
        std::vector<Color> m_Color;
    };

    RoomPartsTweenColor(const Handle<Node>& prender, Color fincolor, Color foutcolor, float ftime);
    bool PartsUpdate() override;
    /// New colours; the tween keeps its time and step.
    void ChangeColor(Color fin, Color fout);
    /// Fades back to the start colour and ends.
    void SetEndStep() { m_Step = STEP_END; }
    void UpModelColor(Color color);
    void BackModelColor();
    uint8_t Step() const { return m_Step; }
    float Time() const { return m_Time; }

private:
    static constexpr uint8_t STEP_RISE = 0;
    static constexpr uint8_t STEP_FALL = 1;
    static constexpr uint8_t STEP_RISE_AGAIN = 2;
    static constexpr uint8_t STEP_END = 3;

    std::vector<ModelHandle> m_CsbHandle;
    Color m_Base;
    Color m_Target;
    uint8_t m_Step = STEP_RISE;
    float m_Time = 0;
    float m_MaxTime = 0;
};

class RoomPartsMove : public IRoomPartsAction {
public:
    enum class ePathType { Linear, Bez, LocalLinear };

    RoomPartsMove(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 ftargetpos, float ftime, ePathType ftype);
    /// Along a curve through the two points.
    RoomPartsMove(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 fpoint1, Vector3 fpoint2, Vector3 ftargetpos,
                  float ftime);
    bool PartsUpdate() override;

private:
    Handle<Node> m_Target;
    Vector3 m_BasePos;
    Vector3 m_TargetPos;
    Vector3 m_Point1;
    Vector3 m_Point2;
    float m_Time = 0;
    float m_MaxTime = 0;
    ePathType m_LineType = ePathType::Linear;
};

class RoomPartsBoundScale : public IRoomPartsAction {
public:
    RoomPartsBoundScale(const Handle<Node>& pself, Vector3 fbase, Vector3 ftarget, float ftime);
    bool PartsUpdate() override;

private:
    Handle<Node> m_Marker;
    /// The peak.
    Vector3 m_Target;
    /// At rest.
    Vector3 m_Base;
    float m_Time = 0;
    float m_MaxTime = 0;
};

class RoomPartsBind : public IRoomPartsAction {
public:
    /// `freverse` mirrors the bound node.
    RoomPartsBind(const Handle<Node>& pbase, const Handle<Node>& ptarget, bool freverse);
    /// Without objects, so it never changes drawing orders, and with the scale untouched.
    RoomPartsBind(const Handle<Node>& pbase, const Handle<Node>& ptarget);
    bool PartsUpdate() override;

    void SetRoomObjectControll(const Handle<IRoomObjectControll>& baseObj,
                               const Handle<IRoomObjectControll>& targetObj);
    void SetOffsetAnime(Vector3 foffsetbase, Vector3 foffsettarget, float ftime);
    /// Brings the bound node back to where it was when the binding was made.
    void ReverseOffsetAnime(float ftime);
    void SetRotationOffset(Quaternion frot);

private:
    static constexpr uint8_t CALC_FOLLOW = 0;
    static constexpr uint8_t CALC_OFFSET = 1;
    static constexpr uint8_t CALC_RETURN = 2;

    void FollowRotation();
    void ApplyRenderOrder();
    bool Unbind();

    /// The node bound.
    Handle<Node> m_Target;
    /// The node followed.
    Handle<Node> m_Base;
    Vector3 m_OffsetBase;
    Vector3 m_OffsetTarget;
    /// The bound node's world position when the binding was made.
    Vector3 m_BackPos;
    float m_Time = 1;
    float m_MaxTime = 1;
    uint8_t m_CalcType = CALC_FOLLOW;
    /// Euler angles.
    Vector3 m_OffsetRot;
    Vector3 m_MarkRot;
    bool m_RotCalc = false;
    Handle<IRoomObjectControll> m_BaseControll;
    Handle<IRoomObjectControll> m_TargetControll;
    /// In the target object's render configuration; -1 none.
    int m_TargetRenderConfigIdx = -1;
};

class RoomPartsPopUp : public IRoomPartsAction {
public:
    /// `fvoicelink` is the voice request spoken with the bubble, or -1.
    RoomPartsPopUp(Handle<IRoomCharaHud> popup, float ftime, int fvoicelink);
    bool PartsUpdate() override;
    void PartsCancel() override;

private:
    Handle<IRoomCharaHud> m_PopUp;
    float m_Time = 0;
    float m_MaxTime = 0;
    int m_VoiceLink = -1;
};

class RoomPartsPosAnime : public IRoomPartsAction {
public:
    RoomPartsPosAnime(const Handle<Node>& ptrs, Vector3 fbasepos, Vector3 ftargetpos, float ftime);
    bool PartsUpdate() override;

private:
    Handle<Node> m_Target;
    Vector3 m_BasePos;
    Vector3 m_TargetPos;
    float m_Time = 0;
    float m_MaxTime = 0;
};

class RoomPartsRotAnime : public IRoomPartsAction {
public:
    RoomPartsRotAnime(const Handle<Node>& ptrs, Quaternion fbaserot, Quaternion ftargetrot, float ftime);
    bool PartsUpdate() override;

private:
    Handle<Node> m_Target;
    Quaternion m_BaseRot;
    Quaternion m_TargetRot;
    float m_Time = 0;
    float m_MaxTime = 0;
};
