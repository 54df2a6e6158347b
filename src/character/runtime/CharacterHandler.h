#pragma once

#include "assets/sound/SoundDefine.h"
#include "character/CharacterDefine.h"
#include "character/CharacterParam.h"
#include "weapon/AbilityParam.h"
#include "weapon/WeaponParam.h"

class BattleAIData;
class CharacterAnim;
class CharacterBattle;
class CharacterMenu;
class CharacterResource;
class Collider;
class SoundHandler;
enum class eSoundVoiceListDB;

/// Who a character is and how it is shown. Any record may be empty; the character keeps copies.
struct CharacterSetup {
    Ref<CharacterParam> charaParam;
    Ref<NamedParam> namedParam;
    Ref<WeaponParam> weaponParam;
    Ref<AbilityParam> abilityParam;
    eCharaResourceType resourceType = eCharaResourceType::Player;
    int resourceID = -1;
    CharacterDefine::eMode mode = CharacterDefine::eMode::None;
    bool isUserControll = true;
    CharacterDefine::eFriendType friendType = CharacterDefine::eFriendType::None;
    float dispScale = 0;
};

/// A character on the screen. CharacterManager makes it; then call Prepare, and poll IsPreparing.
class CharacterHandler : public Component {
    COMPONENT(CharacterHandler, Component);

public:
    using eMode = CharacterDefine::eMode;
    using eWeaponIndex = CharacterDefine::eWeaponIndex;
    enum class ePrepareWithoutResourceSetup { None = -1, First, Second, Done };

    void SetupInInstantiate(const CharacterSetup& setup);
    void Prepare();
    /// In battle only: first for a battler on the bench, which loads nothing, and again when it joins.
    void PrepareWithoutResourceSetup(bool isFirstPrepare);
    bool IsPreparing() const { return m_IsPreparing; }
    bool IsDonePreparePerfect() const;
    bool IsErroPrepare() const;
    /// Gives back its models, bundles and voice. It may be called again.
    void Destroy();

    Node* CacheTransform() const { return GetNode(); }
    const Handle<Collider>& TouchCollider() const { return m_TouchCollider; }
    void SetTouchCollider(Handle<Collider> collider) { m_TouchCollider = std::move(collider); }
    const Ref<CharacterResource>& CharaResource() const { return m_CharaResource; }
    const Ref<CharacterMenu>& CharaMenu() const { return m_CharaMenu; }
    /// Empty until the model has arrived.
    const Ref<CharacterAnim>& CharaAnim() const { return m_CharaAnim; }
    /// Empty outside a battle.
    const Handle<CharacterBattle>& CharaBattle() const { return m_CharaBattle; }
    void SetCharaBattle(Handle<CharacterBattle> battler) { m_CharaBattle = std::move(battler); }
    /// The battle part's enemy AI; null without a battle part or an AI.
    const BattleAIData* GetBattleAIData() const;
    const Ref<CharacterParam>& CharaParam() const { return m_CharaParam; }
    const Ref<NamedParam>& GetNamedParam() const { return m_NamedParam; }
    const Ref<WeaponParam>& GetWeaponParam() const { return m_WeaponParam; }
    void SetWeaponParam(Ref<WeaponParam> weapon) { m_WeaponParam = std::move(weapon); }
    const Ref<AbilityParam>& GetAbilityParam() const { return m_AbilityParam; }
    eMode Mode() const { return m_Mode; }
    bool IsUserControll() const { return m_IsUserControll; }
    CharacterDefine::eFriendType FriendType() const { return m_FriendType; }
    bool IsFriendChara() const { return m_FriendType != CharacterDefine::eFriendType::None; }
    int CharaID() const { return m_CharaParam->CharaID(); }
    uint32_t UniqueID() const { return m_CharaParam->UniqueID(); }
    std::string GetNickName() const;
    int GetWeaponClassAnimType() const { return m_WeaponParam ? m_WeaponParam->ClassAnimType() : 0; }
    float DispScale() const { return m_DispScale; }
    void ResetScale();

    bool IsEnableRender() const { return m_IsEnableRender; }
    bool IsEnableRenderShadow() const { return m_IsEnableRenderShadow; }
    const std::array<bool, 2>& IsEnableRenderWeapon() const { return m_IsEnableRenderWeapons; }
    void SetEnableRender(bool flg);
    void SetEnableRenderShadow(bool flg);
    /// The switch over both hands, and each hand's own.
    void SetEnableRenderWeapon(bool flg);
    void SetEnableRenderWeapon(eWeaponIndex wpnIndex, bool flg, bool isIgnoreMasterEnable = false);
    void RevertDefaultEnableRenderWeapon();

    // What CharacterResource hands over. An empty handle is a part that the bundle lacks.
    void SetupCharaModel(const std::vector<Handle<Node>>& modelObjs);
    void SetupWeaponModel(const std::vector<Handle<Node>>& modelObjs);
    void SetupAnimClip_Open(int partsIndex);
    void SetupAnimClip(const std::string& actionKey, const Handle<Node>& animObject, int partsIndex);
    void SetupAnimClip_Close(int partsIndex);
    void SetupFacialAnimClip(const Handle<Node>& animObject);
    void SetupShadow(const Handle<Node>& modelObj);

    // A new line cuts off the last. Nothing plays without the voice's cue sheet.
    void PlayVoice(const std::string& cueName, float volume = 1);
    void PlayVoice(eSoundVoiceListDB cueID, float volume = 1);
    template <class Cue>
    void PlayVoiceRandom(const std::vector<Cue>& cues, float volume = 1) {
        if (!cues.empty()) {
            PlayVoice(cues[Random::Range(0, Count(cues))], volume);
        }
    }
    bool IsPlayingVoice() const;
    const Ref<SoundHandler>& VoiceSoundHndl() const { return m_VoiceSoundHndl; }
    const std::string& SoundSelector() const { return m_Selector.m_Selector; }
    const std::string& SoundLabel() const { return m_Selector.m_Label; }

    /// Springs back after being squashed by a stun.
    void OnCompleteStunScale();
    /// The end of the battle part's move.
    void OnCompleteMoveTo();

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void PrepareMain();
    void EnsureAnim();
    void SetUpBattler(bool setupParameterOnly);
    bool HidesLeftWeapon() const;
    void ShowWeapon(eWeaponIndex wpnIndex, bool isShown);
    /// Stops the last line; false when there is no voice.
    bool BeginVoice();

    Handle<Collider> m_TouchCollider;
    Ref<CharacterParam> m_CharaParam;
    Ref<NamedParam> m_NamedParam;
    Ref<WeaponParam> m_WeaponParam;
    Ref<AbilityParam> m_AbilityParam;
    Ref<CharacterResource> m_CharaResource;
    Ref<CharacterMenu> m_CharaMenu;
    Ref<CharacterAnim> m_CharaAnim;
    Handle<CharacterBattle> m_CharaBattle;
    eMode m_Mode = eMode::None;
    bool m_IsUserControll = false;
    CharacterDefine::eFriendType m_FriendType = CharacterDefine::eFriendType::None;
    ePrepareWithoutResourceSetup m_PrepareWithoutResourceSetup = ePrepareWithoutResourceSetup::None;
    bool m_IsPreparing = false;
    bool m_IsEnableRender = true;
    bool m_IsEnableRenderWeapon = true;
    std::array<bool, 2> m_IsEnableRenderWeapons{true, true};
    bool m_IsEnableRenderShadow = true;
    Ref<SoundHandler> m_VoiceSoundHndl;
    SoundDefine::Selector m_Selector;
    float m_DispScale = 1;
};
