#pragma once

// The SelectedCharaInfoPictureViews family: SelectedCharaInfoCharacterViewASyncImage, SelectedCharaInfoCharacterIllust,
// SelectedCharaInfoCharacterBattlePartyIllust, SelectedCharaInfoCharacterBustImage and SelectedCharaInfoCharacterIcon.

#include "character/view/SelectedCharaInfoCharacterViewBase.h"
#include "ui/widgets/pictures/CharaPictures.h"

class ASyncImageAdapter;
class AnimUIPlayer;
class CharaIconWithFrame;
class ReflectFrameImage;
class TemplateCloner;

/// A view that is a picture. It plays in and out by the AnimUIPlayer on the picture's node, if there is one: a load
/// forgets the player, and the next play-in takes the one the picture has then.
class SelectedCharaInfoCharacterViewASyncImage : public SelectedCharaInfoCharacterViewBase {
    COMPONENT(SelectedCharaInfoCharacterViewASyncImage, SelectedCharaInfoCharacterViewBase);

public:
    using SelectedCharaInfoCharacterViewBase::PlayIn;
    using SelectedCharaInfoCharacterViewBase::PlayOut;

    void Setup() override;
    void Destroy() override;
    void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback) override;
    bool IsPreparing() const override;
    bool IsAnimStateIn() const override;
    bool IsAnimStateOut() const override;

    const Ref<ASyncImageAdapter>& GetASyncImageAdapter() const { return m_ASyncImage; }
    /// -1 without a player.
    int GetAnimState() const;

protected:
    virtual Ref<ASyncImageAdapter> CreateASyncImageAdapter() = 0;
    void OnBeginIn() override;
    void OnBeginOut() override;

private:
    Ref<ASyncImageAdapter> m_ASyncImage;
    Handle<AnimUIPlayer> m_AnimPlayer;
};

class SelectedCharaInfoCharacterIllust : public SelectedCharaInfoCharacterViewASyncImage {
    COMPONENT(SelectedCharaInfoCharacterIllust, SelectedCharaInfoCharacterViewASyncImage);

public:
    /// It shines at the last arousal level of the rarity.
    void SetReflection(eRare rarity, int arousalLevel) override;
    /// Changes the picture in place, without a play, and remembers the character as the one shown.
    void Replace(int charaID) override;

protected:
    Ref<ASyncImageAdapter> CreateASyncImageAdapter() override;

    CharaIllust::eCharaIllustType m_CharacterIllustType = CharaIllust::eCharaIllustType::Card;

private:
    Handle<CharaIllust> m_CharacterIllust;
    Handle<ReflectFrameImage> m_Reflection;
};

/// The illustration as it is cut for a party's slot.
class SelectedCharaInfoCharacterBattlePartyIllust : public SelectedCharaInfoCharacterIllust {
    COMPONENT(SelectedCharaInfoCharacterBattlePartyIllust, SelectedCharaInfoCharacterIllust);

public:
    void Setup() override;
};

/// The bust, moved and scaled by the card's row of CharacterIllustOffset.
class SelectedCharaInfoCharacterBustImage : public SelectedCharaInfoCharacterViewASyncImage {
    COMPONENT(SelectedCharaInfoCharacterBustImage, SelectedCharaInfoCharacterViewASyncImage);

public:
    void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback) override;

protected:
    Ref<ASyncImageAdapter> CreateASyncImageAdapter() override;

private:
    Handle<BustImage> m_BustImage;
    /// As the layout has them.
    std::optional<Vector3> m_BasePosition;
    float m_BaseScale = 1;
};

class SelectedCharaInfoCharacterIcon : public SelectedCharaInfoCharacterViewASyncImage {
    COMPONENT(SelectedCharaInfoCharacterIcon, SelectedCharaInfoCharacterViewASyncImage);

public:
    void Setup() override;
    void SetLimitBreak(int lb) override;
    void SetArousal(eRare rarity, int arousalLevel) override;
    void SetReflection(eRare rarity, int arousalLevel) override;
    /// The frame shows at once, and the face when it arrives.
    bool IsPreparing() const override { return false; }

protected:
    Ref<ASyncImageAdapter> CreateASyncImageAdapter() override;

private:
    Handle<TemplateCloner> m_CharacterIconCloner;
    Handle<CharaIconWithFrame> m_CharacterIcon;
};
