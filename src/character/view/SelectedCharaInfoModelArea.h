#pragma once

#include "character/CharacterDefine.h"
#include "character/view/SelectedCharaInfoCharacterViewBase.h"

class Canvas;
class CharacterHandler;
class Image;
class Sprite;
class Texture;

/// The character's model on a framed stage. It gives the model up after every out-play, so it must load again before
/// it is shown again.
class SelectedCharaInfoModelArea : public SelectedCharaInfoCharacterViewBase {
    COMPONENT(SelectedCharaInfoModelArea, SelectedCharaInfoCharacterViewBase);

public:
    using SelectedCharaInfoCharacterViewBase::PlayIn;

    /// Leaves the model alone: GameSystem owns it.
    void Destroy() override;
    void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback) override;
    void PlayIn(eState toStateAutomaticallyAdvance) override;
    void FinishWait() override;
    bool IsPreparing() const override;

    /// Turns the character round.
    void OnPushButton();
    /// Draws the model only where the stencil holds 255 - `idx`.
    void SetStencilParamForResult(int idx);

private:
    bool HasModel() const;
    bool HasFrame() const;
    /// False when there is no frame for the character's rarity.
    bool ShowFrame();
    void EnableStage(bool isEnabled);
    void PlaceModel();

    Handle<Node> m_CharaParent;
    Handle<Canvas> m_UICanvas;
    Handle<CharacterHandler> m_CharaHandl;
    Handle<Image> m_CharaFrameImage;
    /// Its material writes the stencil that clips the model.
    Handle<Image> m_CharaFrameMaskImage;
    std::vector<Handle<Image>> m_BGImage;
    /// By rarity, all of one size.
    std::vector<Ref<Texture>> m_RarityFrameTexture;
    Handle<Image> m_NoImage;
    CharacterDefine::eDir m_NowDir = CharacterDefine::eDir::L;
    Ref<Sprite> m_FrameImageSprite;
};
