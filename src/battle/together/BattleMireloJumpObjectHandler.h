#pragma once

class Camera;
class CharacterHandler;
class ClipPlayer;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The stage of the together attack's jump: it hangs the members on its locators, one set for each count of members,
/// and plays its camera work while they jump.
class BattleMireloJumpObjectHandler : public Component {
    COMPONENT(BattleMireloJumpObjectHandler, Component);

public:
    /// With the count of members and the member's place: "loc_3_0" for the first of three.
    static constexpr const char* LOCATOR_KEY = "loc_{0}_{1}";
    static constexpr const char* PLAY_KEY = "Take 001";

    void Setup(const std::string& resourceName, const Handle<CorvelAnimClipHolder>& clipHolder,
               const std::vector<Handle<CharacterHandler>>& charaHndls);
    Handle<Node> GetLocator(int total, int index) const;
    void SetCharaParent(const Handle<CharacterHandler>& charaHndl, const Handle<Node>& locator) const;
    void AttachCamera(const Handle<Camera>& camera);
    void DetachCamera();
    void DetachAllCharas();
    void Destroy();
    void Play();
    void Pause();
    /// A stage without its mesh root never plays.
    bool IsPlaying() const;
    const Handle<CsbHandler>& CsbHndl() const { return m_CsbHndl; }

private:
    Handle<Node> m_BaseTransform;
    Handle<ClipPlayer> m_Anim;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CsbHandler> m_CsbHndl;
    std::vector<Handle<CharacterHandler>> m_CharaHndls;
};
