#pragma once

// The BattleResultUI family: BattleResultUI, the result screen of a won battle, and BattleReward, the treasure counter
// of the running battle.

#include "battle/result/ResultOfferPtReward.h"
#include "battle/result/ResultRewards.h"
#include "battle/ui/BattleFriend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/store/StoreReviewController.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/widgets/pictures/GuidePictures.h"

class BattleResult;
class BattleState_Result;

namespace BattleResultRules {

/// Where the result camera stands for the character panel's anchor at `pos`, in canvas units. Both axes divide by the
/// canvas height.
Vector3 ConvertPositionTo3D(Vector2 pos, float canvasHeight, float orthographicSize);

} // namespace BattleResultRules

/// The screen after a won battle: rank and player experience, the party's experience, offer points, then items.
class BattleResultUI : public MenuUIBase {
    COMPONENT(BattleResultUI, MenuUIBase);

public:
    static constexpr int STATE_HIDE = 0;
    static constexpr int STATE_IN = 1;
    static constexpr int STATE_WAIT = 2;
    static constexpr int STATE_OUT = 3;
    static constexpr int STATE_END = 4;

    enum class eSequence { PlayerReward, CharaReward, OfferPtReward, ItemReward, End };

    void Setup(const Ref<BattleResult>& result, int orbID, const Handle<Camera>& renderCamera, float planeDistance,
               BattleState_Result* stateResult);
    void SetReorderParam(bool isFirstClear, bool isContinuous, Callback<> onClickReorder, int itemID, int useNum);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_State == STATE_END; }
    void Destroy() override;

    void OnTapNext();
    void OnClickNextButtonCallBack();
    void OnClickReorderButtonCallBack();

    const Handle<StoreReviewController>& GetStoreReviewController() const { return m_StoreReviewController; }
    const Handle<BattleFriendPropose>& ProposeGroup() const { return m_ProposeGroup; }
    eSequence Sequence() const { return m_Sequence; }
    bool IsSkipOfferPt() const { return m_IsSkipOfferPt; }

private:
    void Update() override;
    void LateUpdate() override;
    void SetState(int state);
    void UpdateWait();
    void GoToItemReward();
    void SetCameraPosition(Vector2 pos);
    Vector3 ConvertPositionTo3D(Vector2 pos) const;
    bool IsAnyAnim(int state) const;
    void PlayMasterIllust(bool isIn);
    void SetTouchNext(bool isShown);
    void HideCharacters();
    void FinishPlayerReward();
    void FinishedFunc_OnOfferComp();
    void FinishedFunc_ShowTapNext(bool isGoto);

    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<ResultPlayerReward> m_PlayerRewardUI;
    Handle<ResultCharaReward> m_CharaRewardUI;
    Handle<ResultOfferPtReward> m_OfferPtRewardUI;
    Handle<ResultItemReward> m_ItemRewardUI;
    Handle<Image> m_TouchNext;
    Handle<CustomButton> m_Button;
    Handle<StoreReviewController> m_StoreReviewController;
    Handle<BattleFriendPropose> m_ProposeGroup;
    Handle<CustomButton> m_ReorderButton;
    Handle<MasterIllust> m_MasterIllust;
    eSequence m_Sequence = eSequence::PlayerReward;
    Ref<BattleResult> m_BattleResult;
    BattleState_Result* m_StateResult = nullptr;
    Handle<Camera> m_Camera;
    Handle<Node> m_CameraTransform;
    Handle<Canvas> m_Canvas;
    bool m_IsShowChara = false;
    Callback<> m_OnClickReorder;
    bool m_IsSkipOfferPt = true;
    bool m_IsGotRewards = false;
};

/// The treasure counter of the running battle: the best box so far and how many dropped.
class BattleReward : public Component {
    COMPONENT(BattleReward, Component);

public:
    void SetRewardNum(int rank, int value, bool isAnim);
    const Handle<Node>& GetTreasureBoxRectTransform() const { return m_TreasureBox; }
    int Rank() const { return m_Rank; }

private:
    Handle<Image> m_TreasureBoxImage;
    Handle<Node> m_TreasureBox;
    Handle<Text> m_NumTextObj;
    Handle<AnimUIPlayer> m_Animation;
    std::vector<Ref<Sprite>> m_TreasureSprites;
    int m_Rank = 0;
};
