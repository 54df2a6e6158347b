#pragma once

// The Town parts family: the eased transforms TownPartsBoundScale, TownPartsTouchScale and TownPartsTweenPos, the
// brightness pulse TownPartsModelBlink, the model swaps TownPartsChangeModel and TownPartsChangeArea, and
// TownPartsPreModelLoad.

#include "town/actions/TownPartsActionPakage.h"

class CsbHandler;
class Renderer;
class ITownObjectHandler;
class TownBuilder;

/// Swells from the base scale to the target and back once.
class TownPartsBoundScale : public ITownPartsAction {
public:
    TownPartsBoundScale(Handle<Node> marker, float base, float target, float time);
    bool PartsUpdate() override;

private:
    Handle<Node> m_Marker;
    float m_Target;
    float m_Base;
    float m_Time = 0;
    float m_MaxTime;
};

/// Pressed in while held, released out.
class TownPartsTouchScale : public ITownPartsAction {
public:
    TownPartsTouchScale(Handle<Node> marker, float base, float target, float time);
    bool PartsUpdate() override;
    void SetStepIn() { m_Step = 0; }
    void SetStepOut() { m_Step = 2; }
    int Step() const { return m_Step; }

private:
    void Apply() const;

    Handle<Node> m_Marker;
    float m_Target;
    float m_Base;
    float m_Time = 0;
    float m_MaxTime;
    /// 0 in, 1 held, 2 out, 3 done.
    int m_Step = 0;
};

/// Eases to a local position.
class TownPartsTweenPos : public ITownPartsAction {
public:
    TownPartsTweenPos(Handle<Node> marker, Vector3 target, float time);
    bool PartsUpdate() override;
    /// A new target and time; the start stays where it was.
    void ChangePos(Vector3 target, float time);

private:
    Handle<Node> m_Marker;
    Vector3 m_Target;
    Vector3 m_Base;
    float m_Time = 0;
    float m_MaxTime;
};

/// Pulses the brightness of a model until told to end.
class TownPartsModelBlink : public ITownPartsAction {
public:
    enum class eCalcStep { Init, Calc, End };

    TownPartsModelBlink(const Handle<Node>& hitNode, float fper, float fline, float fblinktime);
    bool PartsUpdate() override;
    void SetEndMark() { m_Active = false; }

private:
    eCalcStep m_CalcStep = eCalcStep::Init;
    std::vector<Handle<CsbHandler>> m_CsbHndl;
    float m_Per;
    float m_Line;
    float m_BlinkTime = 0;
    float m_BlinkMaxTime;
};

/// Asks a building for its new model.
class TownPartsChangeModel : public ITownPartsAction {
public:
    enum class eStep { FadeOut, ModelChange };

    TownPartsChangeModel(Handle<Node> delObj, Handle<ITownObjectHandler> build, int objID, int64_t manageID);
    bool PartsUpdate() override;

private:
    float m_MaxTime = 0;
    float m_Time = 0;
    eStep m_Step = eStep::FadeOut;
    Handle<ITownObjectHandler> m_Build;
    Handle<Node> m_DelObj;
    int64_t m_ChangeManageID;
    int m_ChangeResID;
};

/// An area that takes another object: its old point lets go, and a moment later the area takes the new one.
class TownPartsChangeArea : public ITownPartsAction {
public:
    enum class eStep { FadeOutIn, FadeOut, ModelChange };

    TownPartsChangeArea(Handle<TownBuilder> builder, Handle<ITownObjectHandler> handle, int backPoint, int objID);
    bool PartsUpdate() override;

private:
    Handle<TownBuilder> m_Builder;
    float m_MaxTime = 0;
    float m_Time = 0;
    eStep m_Step = eStep::FadeOutIn;
    Handle<ITownObjectHandler> m_Handle;
    int m_NextObjectID;
    int m_BackBuildPoint;
};

/// The selection marker over an object, until told to end; the model variant also pulses the object's brightness.
class TownPartsMaker : public ITownPartsAction {
public:
    enum class eCalcStep { Init, Calc, End };
    static constexpr float BlinkTime = 1.5f;

    TownPartsMaker(Handle<TownBuilder> builder, const Handle<Node>& parent, const Handle<Node>& hitNode, int layer);
    bool PartsUpdate() override;
    /// The marker goes back to the builder when the package lets go of the action before its end.
    void Destory() override;
    void SetEndMark() { m_Active = false; }
    void SetBlinkHitModel() {}
    const Handle<Node>& Marker() const { return m_Maker; }

protected:
    /// The brightness of the blinking model, once a frame; nothing for the plain marker.
    virtual void Blink(float value) { (void)value; }
    virtual void EndBlink() {}
    void GiveBack();

    Handle<TownBuilder> m_Builder;
    Handle<Node> m_Maker;
    eCalcStep m_CalcStep = eCalcStep::Init;
    int m_LayerID;
    /// Nothing fills it.
    std::vector<Handle<Renderer>> m_MarkRender;
    float m_BlinkTime = 0;
};

class TownPartsModelMaker : public TownPartsMaker {
public:
    TownPartsModelMaker(Handle<TownBuilder> builder, const Handle<Node>& parent, const Handle<Node>& hitNode,
                        int layer);

private:
    void Blink(float value) override;
    void EndBlink() override;

    std::vector<Handle<CsbHandler>> m_CsbHndl;
};

/// Ends at once.
class TownPartsPreModelLoad : public ITownPartsAction {
public:
    bool PartsUpdate() override { return false; }
};
