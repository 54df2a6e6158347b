#pragma once

#include "character/CharacterDefine.h"
#include "character/view/SelectedCharaInfoCharacterViewBase.h"

class Canvas;
class CharacterHandler;
class Image;
class Material;
class Sprite;
class Texture;

/// The character's model on a framed stage. The frame tells the character's rarity, and the model is drawn only
/// inside the shape of the frame's mask. It gives the model up after every out-play, so it must load again before it
/// is shown again. A model that fails to load leaves the no-image picture on the stage.
class SelectedCharaInfoModelArea : public SelectedCharaInfoCharacterViewBase {
    COMPONENT(SelectedCharaInfoModelArea, SelectedCharaInfoCharacterViewBase);

public:
    /// Pixels of the stage for one unit of the model. Our stage's window is cut for a model at this scale: at 500 the
    /// frame would cut off the top of the head, and the model would cover the tap hint above it.
    static constexpr float MODEL_SCALE = 390;
    /// What the frame's mask writes into the stencil; SetStencilParamForResult(idx) tests for this less idx.
    static constexpr int MASK_STENCIL = 255;

    void Setup() override;
    /// Leaves the model alone: GameSystem owns it.
    void Destroy() override;
    void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback) override;
    /// Ends in Wait, with the model given up.
    void FinishWait() override;
    bool IsPreparing() const override;

    /// Turns the character round, back into its idle motion, once it is wholly loaded.
    void OnPushButton();
    /// Lets every material of the model draw only where the stencil holds 255 - idx.
    void SetStencilParamForResult(int idx);
    const Handle<CharacterHandler>& Model() const { return m_CharaHandl; }

    void ManualUpdateInternal() override;

protected:
    void OnBeginIn() override;

private:
    bool HasModel() const;
    /// Shows the stage and the frame of the model's rarity, or hides them; false when there is no such frame.
    bool ShowFrame(bool isShown);
    Ref<Texture> RarityFrame() const;
    void PlaceModel();
    void ReleaseModel();
    int ModelSortingOrder() const;

    /// Where the model stands: the middle of its feet.
    Handle<Node> m_CharaParent;
    /// The model is drawn just above it.
    Handle<Canvas> m_UICanvas;
    Handle<CharacterHandler> m_CharaHandl;
    Handle<Image> m_CharaFrameImage;
    /// Its picture's shape is where the model may be drawn.
    Handle<Image> m_CharaFrameMaskImage;
    std::vector<Handle<Image>> m_BGImage;
    /// By rarity, from one star up; each the size of the frame image's picture.
    std::vector<Ref<Texture>> m_RarityFrameTexture;
    Handle<Image> m_NoImage;
    CharacterDefine::eDir m_NowDir = CharacterDefine::eDir::L;
    /// The frame of the shown character's rarity.
    Ref<Sprite> m_FrameImageSprite;
    /// The frame image's picture as the layout gave it, on which each rarity's is cut.
    Ref<Sprite> m_LayoutFrameSprite;
    /// The shown stage has its frame and mask.
    bool m_IsFramed = false;
    /// Played in before its model had loaded.
    bool m_IsPlacePending = false;
};
