#pragma once

#include "character/CharacterDefine.h"
#include "platform/animation/AnimationClip.h"

class CabHandler;
class CharacterHandler;
class ClipPlayer;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CorvelAnimEventNotifier;
class CsbHandler;
class Material;
struct CabAnimEvent;

/// A character's visible body: its parts and weapons, their motion, face, tint and locators. With a part missing, a
/// command does nothing and a query gives nothing.
class CharacterAnim : public Tracked {
public:
    using eDir = CharacterDefine::eDir;
    using eLocatorIndex = CharacterDefine::eLocatorIndex;
    using eWeaponIndex = CharacterDefine::eWeaponIndex;

    struct ModelSet {
        Handle<Node> m_Obj;
        Handle<Node> m_MeshRoot;
        /// The skeleton's root.
        Handle<Node> m_RootTransform;
        Handle<ClipPlayer> m_Anim;
        Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
        Handle<CorvelAnimEventNotifier> m_CorvelAnimEvNotify;
        Handle<CsbHandler> m_CsbHndl;
    };

    struct LocatorPos {
        Vector3 position;
        Handle<Node> locator;
        /// How much of the position's y is not the locator's own.
        float offsetYfromLocator = 0;
    };

    explicit CharacterAnim(CharacterHandler& owner) : m_Owner(owner) {}
    void Update();
    void LateUpdate();
    void Destroy();

    /// A player's head and body, or an enemy's one part.
    void AttachCharaModel(const std::vector<Handle<Node>>& modelObjs);
    void AttachWeaponModel(const std::vector<Handle<Node>>& modelObjs);
    /// Puts a weapon back into its hand.
    void ReAttachWeapon(eWeaponIndex wpnIndex);
    void AttachShadow(const Handle<Node>& modelObj);
    void SetupShadowTransform(bool isReverse);
    void AddFacialAnim(const Handle<CorvelAnimClipHolder>& holder);
    void AnimCtrlOpen(int partsIndex);
    /// The clip goes by the key in its own name.
    void AddAnim(const std::string& actionKey, const Handle<CorvelAnimClipHolder>& holder, int partsIndex);
    void AnimCtrlClose(int partsIndex);

    const std::vector<Ref<ModelSet>>& ModelSets() const { return m_ModelSets; }
    int ModelSetsNum() const { return Count(m_ModelSets); }
    const std::vector<Ref<ModelSet>>& WeaponModelSets() const { return m_WeaponModelSets; }
    int WeaponModelSetsNum() const { return Count(m_WeaponModelSets); }
    Ref<ModelSet> WeaponAt(eWeaponIndex index) const {
        return HasIndex(m_WeaponModelSets, index) ? m_WeaponModelSets[ToInt(index)] : nullptr;
    }
    const Handle<Node>& Shadow() const { return m_Shadow; }

    void PlayAnim(const std::string& actionKey, WrapMode wrapMode, float blendSec = 0, float offsetTime = 0,
                  float timeScale = 1);
    void SetAnimationPlaySpeed(float timeScale);
    void Pause();
    void FrameReset();
    const std::string& GetLastActionKey() const { return m_LastActionKey; }
    /// Only the action last asked for counts.
    bool IsPlayingAnim(const std::string& actionKey) const;
    float GetPlayingSec(const std::string& actionKey, int partsIndex = 0) const;
    float GetMaxSec(const std::string& actionKey, int partsIndex = 0) const;
    int GetPlayingFrame(const std::string& actionKey, int partsIndex = 0) const;
    WrapMode GetWrapMode(int partsIndex = 0) const;

    eDir Dir() const { return m_Dir; }
    /// With `isAnimChange`, a playing "_L" or "_R" action changes sides too.
    void ChangeDir(eDir dir, bool isAnimChange);

    void SetFacial(int facialID);
    void SetFacial(int facialID, int overrideSetID);
    int GetFacialID() const { return m_CurrentFacialID; }
    void ResetFacial();
    int GetBattleDefaultFacial() const;
    void SetBlink(bool isEnableBlink);
    bool IsEnableBlink() const { return m_IsEnableBlink; }

    void ChangeMeshColor(Color startColor, Color endColor, float sec);
    /// Each mesh keeps its own alpha.
    void SetMeshColor(Color color);
    void ResetMeshColor();
    Color GetCurrentMeshColor() const { return m_CurrentColor; }
    void SetSortingOrder(int sortingOrder);
    int GetSortingOrder() const;
    /// The body's own copies.
    std::vector<Ref<Material>> GetMaterials() const;
    void SetEnableFloatingObj(bool flg);

    Handle<Node> GetHandTransform(bool isLeft) const;
    Handle<Node> GetLocator(eLocatorIndex locatorIndex) const;
    LocatorPos GetLocatorPos(eLocatorIndex locatorIndex, bool isLocalPosition) const;
    Handle<Node> GetWeaponLocator(eWeaponIndex weaponIndex, int locatorIndex) const;
    Vector3 GetWeaponLocatorPos(eWeaponIndex weaponIndex, int locatorIndex, bool isLocalPosition) const;

private:
    enum eBlinkType { SLOW, FAST, TWO };

    /// An ornament that bobs beside the hips.
    struct FloatingSet {
        Handle<Node> m_Transform;
        Handle<Node> m_RefTransform;
        Vector3 m_BaseOffset;
        float m_Float = 0;
    };

    bool IsEnemy() const;
    /// Of empty handles where there is no such part.
    ModelSet PartAt(int partsIndex) const;
    std::vector<Handle<CorvelAnimCtrl>> Controllers() const;
    void SetupFloating();
    void OnCorvelAnimEvent(const CabAnimEvent& event);
    void UpdateBlink();
    void ShowEyes(bool isOpen);
    void RollNextBlink();

    CharacterHandler& m_Owner;
    std::vector<Ref<ModelSet>> m_ModelSets;
    std::vector<Ref<ModelSet>> m_WeaponModelSets;
    Ref<CabHandler> m_FacialClip;
    Handle<Node> m_Shadow;
    Handle<CsbHandler> m_ShadowCsbHndl;
    eDir m_Dir = eDir::R;
    std::string m_LastActionKey;
    WrapMode m_LastWrapMode = WrapMode::Default;
    int m_CurrentFacialID = -1;

    bool m_IsEnableBlink = false;
    bool m_BlinkOpen = true;
    int m_BlinkCount = 0;
    float m_BlinkTimer = 0;
    eDir m_BlinkDir = eDir::L;
    eBlinkType m_BlinkType = SLOW;

    std::vector<FloatingSet> m_FloatingSets;

    Color m_StartColor;
    Color m_EndColor;
    Color m_CurrentColor = Color::White();
    float m_MeshColorTime = 0;
    float m_MeshColorTimer = 0;
    bool m_IsUpdateMeshColor = false;
};
