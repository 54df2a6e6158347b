#pragma once

#include "character/CharacterEnums.h"
#include "engine/core/model/CsbHndlWrapper.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class AdjustOrthographicCamera;
class Camera;
class CorvelAnimCtrl;
class SpriteHandler;
class Texture;

/// The acting character's picture sweeping over the screen before a skill that asks for it, with the colour of its
/// element, on a camera of its own. Its model is loaded once; each play loads the character's bust again.
class BattleCharaCutIn : public Component {
    COMPONENT(BattleCharaCutIn, Component);

public:
    enum class eStep { None = -1, Prepare, Prepare_Wait, Prepare_Error, Play, Play_Wait };

    static constexpr const char* LAYER_MASK = "Graphic2D";
    static constexpr std::array<const char*, 2> OBJ_CHARA_ILLUSTS = {"CharaIllust_1", "CharaIllust_2"};
    /// By eElementType.
    static constexpr std::array<const char*, 6> OBJ_ELEMENTS = {"fire", "water", "earth", "wind", "moon", "sun"};
    static constexpr const char* PLAY_KEY = "Take 001";
    static constexpr const char* RESOURCE_PATH = "battle/characutin/characutin.cuast";
    static constexpr const char* OBJ_MODEL_PATH = "CharaCutIn";
    static constexpr const char* OBJ_ANIM_PATH = "CorvelAC_CharaCutIn@Take 001";

    void Play(int viewCharaID, eElementType elementType);
    bool IsCompletePlay() const { return m_Step == eStep::None; }
    bool IsPrepareError() const { return m_Step == eStep::Prepare_Error; }
    bool IsPlaying() const;
    void SetStep(eStep step) { m_Step = step; }
    eStep Step() const { return m_Step; }
    void Destroy();

private:
    void OnStart() override;
    void OnDestroy() override { Destroy(); }
    void Update() override;
    void UpdatePrepareWait();
    /// False when the bundle lacks the model or its clip.
    bool CreateModel();
    void EnableCamera(bool isEnabled);

    Handle<Camera> m_Camera;
    Handle<AdjustOrthographicCamera> m_AdjustOrthographicCamera;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    eStep m_Step = eStep::None;
    bool m_IsDoneFirstPrepare = false;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    Ref<SpriteHandler> m_SpriteHndl;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_CsbHndlWrapper;
    Handle<Node> m_BodyObj;
    Ref<Texture> m_Texture;
    int m_ViewCharaID = -1;
    eElementType m_ElementType = eElementType::None;
};
