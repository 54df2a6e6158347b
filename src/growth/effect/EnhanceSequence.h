#pragma once

#include "growth/effect/GrowthEffectScene.h"

class CharaDetailUI;
class UserCharacterData;

/// Plays one growth effect over the detail screen after the server has agreed to the growth: Play, then the update in
/// every frame until it answers true. A scene that cannot be prepared is skipped.
class EnhanceSequence {
public:
    enum class eStep { None = -1, EffectPrepare, EffectPrepare_Wait, EffectPlay_Wait, PreEnd, End };

    explicit EnhanceSequence(Handle<CharaDetailUI> ownerUI) : m_OwnerUI(std::move(ownerUI)) {}
    virtual ~EnhanceSequence() = default;

    /// True once the step is End.
    bool Update();
    /// Destroys the scene (a later Play makes another) and forgets the character.
    void Destroy();
    eStep Step() const { return m_Step; }

protected:
    void Begin(Ref<UserCharacterData> userCharacterData);
    virtual GrowthEffectScene* Scene() const = 0;
    /// Makes the scene when there is none, and hands it what it needs.
    virtual void CreateScene() = 0;
    virtual void PlayScene() = 0;
    virtual void ForgetScene() = 0;

    eStep m_Step = eStep::None;
    Ref<UserCharacterData> m_UserCharacterData;
    Handle<CharaDetailUI> m_OwnerUI;

private:
    void UpdateEffectPrepare();
    void UpdateEffectPrepareWait();
    void UpdateEffectPlayWait();
};

class EnhanceUpgrade : public EnhanceSequence {
public:
    using EnhanceSequence::EnhanceSequence;
    /// `successLevel` is the answer's grade; the gauge callback fills the detail screen's experience gauge.
    void Play(Ref<UserCharacterData> userCharacterData, int successLevel, Callback<> playExpGaugeCallback);

private:
    GrowthEffectScene* Scene() const override { return m_EffectScene.get(); }
    void CreateScene() override;
    void PlayScene() override;
    void ForgetScene() override;

    std::unique_ptr<UpgradeEffectScene> m_EffectScene;
    int m_SuccessLevel = 0;
    Callback<> m_PlayExpGaugeCallback;
};

class EnhanceLimitBreak : public EnhanceSequence {
public:
    using EnhanceSequence::EnhanceSequence;
    void Play(Ref<UserCharacterData> userCharacterData, int beforeLevel, int afterLevel);

private:
    GrowthEffectScene* Scene() const override { return m_EffectScene.get(); }
    void CreateScene() override;
    void PlayScene() override;
    void ForgetScene() override { m_EffectScene.reset(); }

    std::unique_ptr<LimitBreakEffectScene> m_EffectScene;
    /// Limit breaks before and after.
    int m_BeforeLevel = 0;
    int m_AfterLevel = 0;
};

class EnhanceEvolution : public EnhanceSequence {
public:
    using EnhanceSequence::EnhanceSequence;
    void Play(Ref<UserCharacterData> userCharacterData, int characterIDBefore, int characterIDAfter);

private:
    GrowthEffectScene* Scene() const override { return m_EffectScene.get(); }
    void CreateScene() override;
    void PlayScene() override;
    void ForgetScene() override { m_EffectScene.reset(); }

    std::unique_ptr<EvolutionEffectScene> m_EffectScene;
    int m_CharacterIDBefore = -1;
    int m_CharacterIDAfter = -1;
};
