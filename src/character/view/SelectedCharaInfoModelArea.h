#pragma once

#include "character/CharacterDefine.h"
#include "character/view/SelectedCharaInfoCharacterViewBase.h"

class CharacterHandler;
class Image;

/// The character's model on a framed stage. It gives the model up after every out-play, so it must load again before
/// it is shown again. A model that fails to load leaves the no-image picture on the stage.
class SelectedCharaInfoModelArea : public SelectedCharaInfoCharacterViewBase {
    COMPONENT(SelectedCharaInfoModelArea, SelectedCharaInfoCharacterViewBase);

public:
    /// Pixels of the stage for one unit of the model.
    static constexpr float MODEL_SCALE = 390;

    /// Leaves the model alone: GameSystem owns it.
    void Destroy() override;
    void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback) override;
    void FinishWait() override;
    bool IsPreparing() const override;

    /// Turns the character round.
    void OnPushButton();
    const Handle<CharacterHandler>& Model() const { return m_CharaHandl; }

protected:
    void OnBeginIn() override { PlaceModel(); }

private:
    bool HasModel() const;
    void PlaceModel();
    void ReleaseModel();

    /// Where the model stands: the middle of its feet.
    Handle<Node> m_CharaParent;
    Handle<CharacterHandler> m_CharaHandl;
    Handle<Image> m_NoImage;
    CharacterDefine::eDir m_NowDir = CharacterDefine::eDir::L;
};
