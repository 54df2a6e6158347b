#pragma once

struct CabAnimEvent;
class CharacterHandler;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CorvelAnimEventNotifier;
class CorvelParticleEmitter;
class CsbHandler;
class CsbObjectHandler;
class ClipPlayer;
class Camera;
class Renderer;

/// The stage of a unique skill's cinematic: a model with its own camera work and six locators. Its clip's events hang
/// the owner, the targets and the allies on the locators, show, hide, tint and flinch them, and fade the screen. Parts
/// whose names carry a locator's mark show only while a character stands on that locator.
class BattleUniqueSkillBaseObjectHandler : public Component {
    COMPONENT(BattleUniqueSkillBaseObjectHandler, Component);

public:
    enum class eLocatorType { None = -1, LOC_TGT_0, LOC_TGT_1, LOC_TGT_2, LOC_MY_0, LOC_MY_1, LOC_MY_2, Num };
    enum class eAnimEvent {
        FadeIn = 101,
        FadeOut = 102,
        TgtSingle_OnOff = 110,
        TgtAll_OnOff = 111,
        Tgt_OnOff = 112,
        MySingle_OnOff = 120,
        MyAll_OnOff = 121,
        My_OnOff = 122,
        DamageAnim = 130,
        WeaponVisible = 140,
        MeshColor_TgtSingle_Change = 150,
        MeshColor_TgtSingle_Revert = 151,
        MeshColor_TgtAll_Change = 152,
        MeshColor_TgtAll_Revert = 153,
        MeshColor_MySingle_Change = 160,
        MeshColor_MySingle_Revert = 161,
        MeshColor_MyAll_Change = 162,
        MeshColor_MyAll_Revert = 163,
        MeshColor_Self_Change = 170,
        MeshColor_Self_Revert = 171,
        ShadowVisible_Owner = 180,
        ShadowVisible_TgtAll = 181,
        ShadowVisible_MyAll = 182,
    };
    struct LocatorStatus {
        bool m_IsOn = false;
        Handle<CharacterHandler> m_CharaHndl;
    };
    /// Renderers of the stage that stand for a character, under one root.
    struct CharaRender {
        std::vector<Handle<Renderer>> m_RenderCache;
        Handle<Node> m_Transform;
    };
    using CharaList = std::vector<Handle<CharacterHandler>>;

    static constexpr int LOCATOR_NUM = 6;
    static constexpr std::array<const char*, LOCATOR_NUM> ASSOCIATED_LOCATOR_MESH_NAMES = {
        "_loc_TGT_0_", "_loc_TGT_1_", "_loc_TGT_2_", "_loc_MY_0_", "_loc_MY_1_", "_loc_MY_2_"};
    static constexpr const char* LOCATOR_TGT_0 = "loc_TGT_0";
    static constexpr const char* LOCATOR_TGT_1 = "loc_TGT_1";
    static constexpr const char* LOCATOR_TGT_2 = "loc_TGT_2";
    static constexpr const char* LOCATOR_MY_0 = "loc_MY_0";
    static constexpr const char* LOCATOR_MY_1 = "loc_MY_1";
    static constexpr const char* LOCATOR_MY_2 = "loc_MY_2";
    static constexpr const char* PLAY_KEY = "Take 001";
    static constexpr float IDLE_BLEND_SEC = 0.3f;
    static constexpr float NEAR_CLIP = 0.1f;
    static constexpr float FAR_CLIP = 200;
    static constexpr int CHECK_CHARA_MESH_NUM = 3;

    void Setup(const std::string& resourceName, const Handle<CorvelAnimClipHolder>& clipHolder,
               const Handle<CharacterHandler>& owner, const CharaList& tgtCharaHndls,
               const Handle<CharacterHandler>& tgtSingleCharaHndl, const CharaList& myCharaHndls,
               const Handle<CharacterHandler>& mySingleCharaHndl);
    void AttachCamera(const Handle<Camera>& camera);
    void DetachCamera();
    void Play();
    void Pause();
    bool IsPlaying() const;
    /// Empty for None, Num, any other value, or a stage without it.
    Handle<Node> GetLocator(eLocatorType locatorType) const;
    void SetLocatorStatus(eLocatorType locatorType, bool isOn, const Handle<CharacterHandler>& charaHndl);
    bool IsLocatorStatus(eLocatorType locatorType) const;
    void UpdateVisiblity();
    /// Three groups, each possibly empty; empty itself before Setup.
    const std::optional<std::vector<std::optional<CharaRender>>>& GetCharaRenderCache() const {
        return m_CharaRenderCache;
    }
    const std::vector<Handle<Renderer>>& GetRenderCache() const { return m_RenderCache; }
    const Handle<CsbHandler>& CsbHndl() const { return m_CsbHndl; }
    const Handle<CorvelAnimCtrl>& AnimCtrl() const { return m_CorvelAnimCtrl; }
    void Destroy();
    void OnCorvelAnimEvent(const CabAnimEvent& ev);
    /// Black for every type; kept for the stages' tints.
    static Color GetMeshColorChangeType(int colorType);
    /// The locator's constant name; empty for None, Num and any other value.
    static const char* LocatorName(eLocatorType locatorType);

private:
    /// After the clips have posed the model and before the model hands its state to the renderer, so that what a clip
    /// shows of an empty locator's parts never reaches the screen.
    void LateUpdate() override { UpdateVisiblity(); }
    int ExecutionOrder() const override { return -1; }
    void HangOn(const Handle<CharacterHandler>& chara, const Handle<Node>& node) const;
    void PutOn(eLocatorType type, const Handle<CharacterHandler>& chara);
    void TakeOff(eLocatorType type, const Handle<CharacterHandler>& chara);
    static int SlotOf(const Handle<CharacterHandler>& chara);
    void OnOffBySlot(const CharaList& charas, eLocatorType first, int slot, bool isOn);
    void OnOffAllBySlot(const CharaList& charas, eLocatorType first, bool isOn);
    void OnMyAll(bool isOn, bool isFixRootBone);
    void OnMySingle(bool isOn, bool isFixRootBone);
    void OnTgtSingle(bool isOn);
    void OnWeaponVisible(bool isOn, int option, bool isRight);
    static void TintTo(const Handle<CharacterHandler>& chara, Color to, float sec);
    void TintAll(const CharaList& charas, Color to, float sec);

    Handle<Node> m_BaseTransform;
    Handle<ClipPlayer> m_Anim;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CorvelAnimEventNotifier> m_CorvelAnimEvNotify;
    Handle<CsbHandler> m_CsbHndl;
    Handle<CharacterHandler> m_Owner;
    CharaList m_TgtCharaHndls;
    Handle<CharacterHandler> m_TgtSingleCharaHndl;
    CharaList m_MyCharaHndls;
    Handle<CharacterHandler> m_MySingleCharaHndl;
    OrderedMap<eLocatorType, LocatorStatus> m_CharaHndl;
    std::array<std::vector<Ref<CsbObjectHandler>>, LOCATOR_NUM> m_AssociatedLocatorObjs;
    std::array<std::vector<Handle<CorvelParticleEmitter>>, LOCATOR_NUM> m_AssociatedEmmiters;
    std::optional<std::vector<std::optional<CharaRender>>> m_CharaRenderCache;
    std::vector<Handle<Renderer>> m_RenderCache;
};
