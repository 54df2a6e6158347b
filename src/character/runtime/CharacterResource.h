#pragma once

#include "character/CharacterEnums.h"

class ABResourceObjectHandler;
class CharacterHandler;
class TweetListDB;

/// Loads a character in two rounds, its models and voice and then what moves them, and gives it all back.
class CharacterResource {
public:
    CharacterResource(CharacterHandler& owner, eCharaResourceType resourceType, int resourceID)
        : m_Owner(owner), m_ResourceType(resourceType), m_ResourceID(resourceID) {}

    void Prepare();
    void UpdatePrepare();
    bool IsPreparing() const { return m_PrepareStep == ePrepareStep::Step_0 || m_PrepareStep == ePrepareStep::Step_1; }
    bool IsDonePrepare() const { return m_PrepareStep == ePrepareStep::Done; }
    /// A bundle failed. A missing voice is no error.
    bool IsErrorPrepare() const { return m_PrepareStep == ePrepareStep::Error; }
    void Destroy();

    eCharaResourceType ResourceType() const { return m_ResourceType; }
    int ResourceID() const { return m_ResourceID; }
    bool IsBosssResource() const { return m_IsBossResource; }
    /// In a room only; else null.
    const TweetListDB* GetTweetListDB() const;
    bool IsAvailableVoice() const { return m_IsAvailableVoice; }
    const std::string& VoiceCueSheetName() const { return m_VoiceCueSheetName; }
    /// In a viewer only: the actions of the first part.
    const std::vector<std::string>& AnimKeyForViewer() const { return m_AnimKeyForViewer; }
    void SetAnimKeyForViewer(std::vector<std::string> keys) { m_AnimKeyForViewer = std::move(keys); }

private:
    using Bundle = Ref<ABResourceObjectHandler>;
    enum class ePrepareStep { None = -1, Step_0, Step_1, Done, Error };
    /// What this preparation asked for, and so what it takes into use once loaded.
    enum class ePrepareFlg { CharaModel, WeaponModel, Voice, Animation, Facial, Shadow, Num };

    /// A bundle of clips, and those that are wanted from it.
    struct CharaAnimResourceHndlWrapper {
        Bundle m_ABResObjHndl;
        std::vector<std::string> m_ActKeys;
        std::vector<std::string> m_Paths;
    };

    void RequestWeapon();
    void RequestVoice();
    void RequestAnimations();
    void AttachModel();
    void AttachWeapon();
    void AttachAnimations();
    std::vector<Bundle> HeldBundles() const;
    /// Ends the preparation when one has failed.
    bool AreBundlesLoaded();
    bool NeedsPrepare(ePrepareFlg flag) const { return m_NeedPrepareFlgs[ToInt(flag)]; }
    void SetNeedsPrepare(ePrepareFlg flag) { m_NeedPrepareFlgs[ToInt(flag)] = true; }

    CharacterHandler& m_Owner;
    Bundle m_CharaModelHndl;
    Bundle m_WeaponModelHndl;
    /// For each part of the model, by bundle path.
    std::vector<OrderedMap<std::string, CharaAnimResourceHndlWrapper>> m_AnimResHndlWrappers;
    Bundle m_FacialHndl;
    Bundle m_ShadowHndl;
    eCharaResourceType m_ResourceType;
    int m_ResourceID;
    bool m_IsBossResource = false;
    std::string m_VoiceCueSheetName;
    bool m_IsAvailableVoice = false;
    std::vector<std::string> m_AnimKeyForViewer;
    std::array<bool, ToInt(ePrepareFlg::Num)> m_NeedPrepareFlgs{};
    ePrepareStep m_PrepareStep = ePrepareStep::None;
};
