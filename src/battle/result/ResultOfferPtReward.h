#pragma once

// The ResultOfferPtReward family: ResultOfferPtReward, ResultOfferPtPanelData and InnerIcon, the result's offer points.

#include "goals/OfferData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/pictures/BannerPictures.h"

class BattleResult;
class BattleResultUI;
class CharacterParam;
class OfferTitleDataStatus;
class eTitleTypeConverter;

namespace BattleResultRules {

/// The points a title's panel shows as gained in the battle, "-" when they cannot be told.
std::string OfferPointText(const OfferTitleData* before, const OfferTitleData* after);

} // namespace BattleResultRules

/// One party member's place on a title's panel.
class InnerIcon {
    RECORD(InnerIcon);

public:
    void SetInvisible();
    void SetActive(bool isExist);

    bool isExist = false;
    Handle<Image> NoExist;
    Handle<TemplateCloner> Exist;
};

/// One title's offer points and its members.
class ResultOfferPtPanelData : public Component {
    COMPONENT(ResultOfferPtPanelData, Component);

public:
    void Setup();
    void SetTitle(eTitleType tt, int titleOrder);
    void SetOfferPt(const Ref<OfferTitleData>& before, const Ref<OfferTitleData>& after);
    void SetIcon(int iconIndex, int64_t MngID, const CharacterParam& chParam);
    void SetTitleOfferData(Ref<OfferTitleData> before, Ref<OfferTitleData> after);
    void SetPanelActive(bool flag) { GetNode()->SetActive(flag); }
    void ApplyCountup();
    bool IsCountup() const;
    /// Jumps the count-up to its end.
    void SkipCountup();
    bool IsExist() const { return m_IsExist; }

    int TitleOrder = -1;
    Ref<OfferTitleData> TitleBeforeData;
    Ref<OfferTitleData> TitleAfterData;
    bool IsNowOccured = false;
    /// The status widget that `offerPtPanel` made; empty until the panel shows a title.
    Handle<OfferTitleDataStatus> OfferPtPanelData;

private:
    bool m_IsExist = false;
    Handle<Node> m_TitleObj;
    Handle<ContentTitleLogo> m_TitleLogo;
    Handle<Text> m_GetOfferPtText;
    std::vector<InnerIcon> m_Icons;
    Handle<Node> m_Exist;
    Handle<TemplateCloner> offerPtPanel;
};

/// One panel for each title that has a party member and open offers, in title order.
class ResultOfferPtReward : public UIGroup {
    COMPONENT(ResultOfferPtReward, UIGroup);

public:
    void Setup();
    void SetTitle(const BattleResult& result, eTitleType tt, int titleOrder);
    void SetIcon(int titleOrder, int64_t MngID, const CharacterParam& chParam);
    void SetupPanels();
    void SetOfferPopup(const eTitleTypeConverter& titleConv);
    void ApplyCountup();
    void Tap();
    bool IsCountup() const;
    void SetOwner(const Handle<BattleResultUI>& owner) { m_OwnerUI = owner; }

private:
    void Update() override;
    Handle<ResultOfferPtPanelData> PanelOfOrder(int titleOrder) const;

    Handle<BattleResultUI> m_OwnerUI;
    std::vector<Handle<ResultOfferPtPanelData>> m_OfferPtPanels;
    std::vector<int> m_IconTitleOrders;
    std::vector<int> m_IconNextIndexs;
    int m_IconTitleNextIndex = 0;
    bool m_isPopup = false;
};
