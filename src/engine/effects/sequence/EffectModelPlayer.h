#pragma once

#include "engine/effects/EffectComponentBase.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// Plays a model as an effect element: in a loop while it is active, and otherwise once, until the clip has ended and
/// the model's particles have died. Its one property is the tint of all the model's materials.
class EffectModelPlayer : public EffectComponentBase {
    COMPONENT(EffectModelPlayer, EffectComponentBase);

public:
    using Clips = std::vector<Handle<CorvelAnimClipHolder>>;

    /// Hides the model until it is shot. False during a run, and without a model or clips.
    bool Setup(const Handle<CsbHandler>& csb, const Clips& animes);
    void SetIsActive(bool active) override;
    bool Shot() override;
    /// Also ends the request to keep running.
    bool Kill() override;
    void SetMaterialColor(Color color) { m_Color = color; }
    const Handle<CsbHandler>& csbHandler() const { return m_CsbHandler; }
    const Clips& corvelAnimClipHolder() const { return m_Animes; }
    /// Kept, and chooses nothing: the player always plays its first clip's key.
    int clipIdx() const { return m_PlayAnimIdx; }
    void SetClipIdx(int index) { m_PlayAnimIdx = index; }

    int GetPropertyNum() const override { return 1; }
    int GetArrayNum(int) const override { return 1; }
    std::any GetValue(int, int) override { return m_Color; }
    void SetValue(int, int, int, const std::any& value) override { m_Color = std::any_cast<Color>(value); }
    void SetValue(int, int, int, int componentIdx, float value) override;
    eEffectAnimTypeCode GetTypeCode(int) const override { return eEffectAnimTypeCode::Color; }
    std::type_index GetPropertType(int) const override { return typeid(Color); }
    std::string_view GetPropertyName(int) const override { return "Color"; }

    Color m_Color = Color::White();

private:
    void OnStart() override;
    void Update() override;

    Handle<Node> m_ModelDataTemplate;
    Clips m_AnimTemplate;
    int m_PlayAnimIdx = 0;
    Handle<Node> m_CsbHandlerObject;
    Handle<CsbHandler> m_CsbHandler;
    Clips m_Animes;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<Node> m_ThisSceneObject;
};
