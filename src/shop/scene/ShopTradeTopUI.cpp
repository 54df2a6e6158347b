/*
 * Runs a two-level menu of shop trades: main buttons first, then a list of limited trade groups
 * under Limit. The levels form a tree, in which m_CurrentButtonInfo is the node on show and
 * m_NextCategoryDataController the one to go to. A click is written to the selection record, then
 * either moves to a node that has children or raises m_OnClickMainButton for the owner. ChangeStep
 * starts the work of a step and Update polls until it is done. Opening runs BGLoad, In, Idle;
 * changing level runs GroupOut and In again; leaving runs Out, End.
 */
#include "shop/scene/ShopTradeTopUI.h"

#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/scroll/FixScrollRect.h"

FIELDS(ShopTradeTopUI, m_AnimUIPlayerArray, m_MainGroup, m_TopScroll, m_LimitTradeScroll, m_LimitButton);
REQUIRED(ShopTradeTopUI, m_MainGroup, m_TopScroll, m_LimitTradeScroll, m_LimitButton);
DESCRIBE(ShopTradeTopUI) {
    // The cast picks the overload that takes an int; the one defined below takes an eMainButton.
    type.AddMethod("OnClickMainButtonCallBack",
                   static_cast<void (ShopTradeTopUI::*)(int)>(&ShopTradeTopUI::OnClickMainButtonCallBack));
}
ENUM(ShopTradeTopUI::eMainButton, None, Trade, Limit, Sale, Chest);
ENUM(ShopTradeTopUI::eStep, Hide, BGLoad, In, Idle, GroupOut, Out, End);
FIELDS(TradeTopLimitTradeItem, m_Icon, m_StorySprite, m_SpanText);
// m_StorySprite is not among the required ones: just the cell of group -1 uses it.
REQUIRED(TradeTopLimitTradeItem, m_Icon, m_SpanText);

using Node_ = ShopTradeTopUI::TradeTopCategoryDataControllerBase;
using Children = ShopTradeTopUI::TradeTopCategoryChildrenDataControllerBase;

// The selection record.

bool ShopTradeTopUI::ShopTradeTopUISelectData::AcquireParameterList() {
    if (!m_Parameter) {
        m_Parameter.emplace();
    }
    return true;
}

void ShopTradeTopUI::ShopTradeTopUISelectData::PushParameter(int parameter) {
    // The list doesn't exist until the first push, and pushing through an empty m_Parameter would
    // be undefined.
    AcquireParameterList();
    m_Parameter->push_back(parameter);
}

int ShopTradeTopUI::ShopTradeTopUISelectData::HowManyParameters() const {
    return m_Parameter ? Count(*m_Parameter) : 0;
}

int ShopTradeTopUI::ShopTradeTopUISelectData::GetParameter(int cursor) const {
    // Without a list the count is 0, so this check also guards the dereference below. After a
    // single push of 7, cursor 0 gives 7 and cursor 1 gives -1.
    if (cursor < 0 || cursor >= HowManyParameters()) {
        return -1;
    }
    return (*m_Parameter)[cursor];
}

// Fills the record just as a click on Limit and then on a group would, so Setup can open directly
// on the groups.
ShopTradeTopUI::TransitLimitTradeData::TransitLimitTradeData(int groupId) {
    OnClickMainButton(eMainButton::Limit);
    PushParameter(groupId);
}

// Setup looks for Limit alone, so a screen given this record starts at the main buttons.
ShopTradeTopUI::TransitChestData::TransitChestData(int chestId) {
    OnClickMainButton(eMainButton::Chest);
    PushParameter(chestId);
}

// The lists.

void ShopTradeTopUI::ScrollWrapper::SetActive(bool active) {
    if (const Handle<Component> scroll = GetScroll()) {
        scroll->GetNode()->SetActive(active);
    }
}

Handle<Component> ShopTradeTopUI::FixScrollRectWrapper::GetScroll() const {
    return m_Scroll;
}

Handle<Component> ShopTradeTopUI::ScrollViewBaseWrapper::GetScroll() const {
    return m_Scroll;
}

void ShopTradeTopUI::ScrollViewBaseWrapper::RemoveAll() {
    if (m_Scroll) {
        m_Scroll->RemoveAll();
    }
}

void ShopTradeTopUI::ScrollViewBaseWrapper::AddItem(const Ref<ScrollItemData>& item) {
    if (m_Scroll) {
        m_Scroll->AddItem(item);
    }
}

// The category tree.

Children::TradeTopCategoryChildrenDataControllerBase(eGenType genType, Ref<ScrollWrapper> scroll,
                                                     std::vector<Ref<TradeTopCategoryDataControllerBase>> controllers,
                                                     Callback<int> childrenAction, bool isVariable)
    : m_GenType(genType), m_Scroll(std::move(scroll)), m_Controllers(std::move(controllers)),
      m_ChildrenAction(std::move(childrenAction)), m_IsVariable(isVariable) {}

// An index outside the list gives null, so the -1 of ParameterToIndex can be passed in unchecked.
Node_* Children::GetControllerFromIndex(int index) const {
    return index >= 0 && index < HowManyControllers() ? m_Controllers[index].Get() : nullptr;
}

int Children::ParameterToIndex(int parameter) const {
    for (int i = 0; i < HowManyControllers(); ++i) {
        if (m_Controllers[i]->GetParameter() == parameter) {
            return i;
        }
    }
    return -1;
}

void Children::Scroll_Open() {
    if (!m_Scroll) {
        return;
    }
    m_Scroll->Open();
    // A list that isn't variable keeps the content it has. A variable one is emptied and filled
    // from the nodes at each opening, so its entries don't pile up.
    if (!m_IsVariable) {
        return;
    }
    m_Scroll->RemoveAll();
    for (int i = 0; i < HowManyControllers(); ++i) {
        m_Scroll->AddItem(IndexToScrollItemDataType(i));
    }
}

void Children::Scroll_Close() {
    if (m_Scroll) {
        m_Scroll->Close();
    }
}

Ref<ScrollItemData> Children::IndexToScrollItemDataType(int index) const {
    const Node_* node = GetControllerFromIndex(index);
    return node ? MakeRef<TradeTopLimitTradeItemData>(node->GetParameter(), m_ChildrenAction) : nullptr;
}

// A node of another kind, such as the root, answers 0, which could also be a real parameter.
// Compare GetGenType first, as the click handling does.
int Node_::GetParameter() const {
    return m_GenType == eGenType::MainButton || m_GenType == eGenType::Int ? m_Parameter : 0;
}

// An empty set of children counts as none, so Limit without any group behaves like a leaf.
Children* Node_::GetChildren() const {
    return m_Children && m_Children->HowManyControllers() > 0 ? m_Children.Get() : nullptr;
}

int Node_::HowManyChildren() const {
    const Children* children = GetChildren();
    // A leaf gives -1, not 0, which is why callers test for more than 0.
    return children ? children->HowManyControllers() : -1;
}

Node_* Node_::GetChild(int cursor) const {
    const Children* children = GetChildren();
    return children ? children->GetControllerFromIndex(cursor) : nullptr;
}

void Node_::OpenCategory() {
    if (Children* children = GetChildren()) {
        children->Scroll_Open();
    }
}

void Node_::CloseCategory() {
    if (Children* children = GetChildren()) {
        children->Scroll_Close();
    }
}

int Node_::ParameterToIndex(int parameter) const {
    const Children* children = GetChildren();
    return children ? children->ParameterToIndex(parameter) : -1;
}

void ShopTradeTopUI::TradeTopCategoryDataControllerRoot::Setup(Ref<ScrollWrapper> scroll,
                                                               Ref<ScrollWrapper> limitTradeScroll,
                                                               Callback<int> limitTradeChildrenAction) {
    // Children get a plain pointer to their parent, used by the back button to go up. Chest gets
    // no node, so it can't be a level of its own.
    auto trade = MakeRef<Node_>(eGenType::MainButton, eMainButtonToInteger(eMainButton::Trade), this);
    auto limit = MakeRef<Node_>(eGenType::MainButton, eMainButtonToInteger(eMainButton::Limit), this);
    auto sale = MakeRef<Node_>(eGenType::MainButton, eMainButtonToInteger(eMainButton::Sale), this);

    // One button per group of limited trades that has an end time, in the order of the groups' first trades.
    const ShopManager& shop = *GameSystem::Inst()->ShopMng();
    // Trades of groups 5, 2, 5 give the list 5, 2.
    std::vector<int> groups;
    for (const auto& trade : shop.GetTradeList(true)) {
        if (std::ranges::find(groups, trade->m_Group) == groups.end()) {
            groups.push_back(trade->m_Group);
        }
    }
    std::vector<Ref<Node_>> groupNodes;
    for (const int group : groups) {
        const auto trades = shop.GetTradeList(true, group);
        // One trade with an end time is enough for a button. The group's cell counts on this: it
        // shows the time left from those end times.
        if (std::ranges::any_of(trades, [](const auto& trade) { return trade->m_EndAt.has_value(); })) {
            // Every node but the root knows its parent, the groups too: Limit. A group is a leaf the screen never
            // stands on, so only the tree's own answers read it.
            groupNodes.push_back(MakeRef<Node_>(eGenType::Int, group, limit.Get()));
        }
    }
    limit->SetChildren(MakeRef<Children>(eGenType::Int, std::move(limitTradeScroll), std::move(groupNodes),
                                         std::move(limitTradeChildrenAction), true));
    // The order matters: ShopTradeTopUI::Setup takes the child at index 1 as Limit.
    SetChildren(
        MakeRef<Children>(eGenType::MainButton, std::move(scroll), std::vector<Ref<Node_>>{trade, limit, sale}));
    SetSelectIndex(-1);
}

ShopTradeTopUI::TradeTopLimitTradeItemData::TradeTopLimitTradeItemData(int eventType, Callback<int> callback)
    : m_EventType(eventType) {
    // An empty callback is not added, so a click on the entry has nothing empty to call.
    if (callback) {
        OnClick.Add(std::move(callback));
    }
}

// The screen.

void ShopTradeTopUI::Setup(bool existLimitTrade, Ref<ShopTradeTopUISelectData> selectData) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    auto top = MakeRef<FixScrollRectWrapper>();
    top->Setup(m_TopScroll);
    auto limit = MakeRef<ScrollViewBaseWrapper>();
    limit->Setup(m_LimitTradeScroll);
    // The current and next nodes are pointers into this tree. Both are set anew below, since
    // replacing the tree would leave them pointing at old nodes.
    m_ButtonInfoParent = MakeRef<TradeTopCategoryDataControllerRoot>();
    m_ButtonInfoParent->Setup(std::move(top), std::move(limit), Bind(this, &ShopTradeTopUI::OnClickStandardButton));
    m_SelectData = std::move(selectData);
    // A record that names Limit opens the screen on the groups, provided there are limited trades.
    // In all other cases it starts at the root.
    const bool opensOnGroups =
        m_SelectData && m_SelectData->GetClickedMainButton() == eMainButton::Limit && existLimitTrade;
    m_CurrentButtonInfo = opensOnGroups ? m_ButtonInfoParent->GetChild(1) : m_ButtonInfoParent.Get();
    if (!m_CurrentButtonInfo) {
        m_CurrentButtonInfo = m_ButtonInfoParent.Get();
    }
    m_NextCategoryDataController = nullptr;
    m_LimitButton->SetInteractable(existLimitTrade);
    // Both lists start hidden; the In step opens the one that belongs to the current node.
    m_TopScroll->GetNode()->SetActive(false);
    m_LimitTradeScroll->Setup();
    m_LimitTradeScroll->GetNode()->SetActive(false);
}

void ShopTradeTopUI::PlayOut() {
    // Going back to the root counts as well, since the root has children. A null or leaf target
    // leads to Out and so to End.
    const bool goesDown = m_NextCategoryDataController && m_NextCategoryDataController->HowManyChildren() > 0;
    ChangeStep(goesDown ? eStep::GroupOut : eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
}

void ShopTradeTopUI::OnClickMainButtonCallBack(eMainButton parameter) {
    if (!m_SelectData) {
        m_SelectData = MakeRef<ShopTradeTopUISelectData>();
    }
    // Recorded before the click is handled, so the record is up to date if m_OnClickMainButton is
    // raised. Setup may have been given no record, hence the creation above.
    m_SelectData->OnClickMainButton(parameter);
    OnClickButtonCallBackInternal(eGenType::MainButton, eMainButtonToInteger(parameter));
}

void ShopTradeTopUI::OnClickStandardButton(int parameter) {
    if (!m_SelectData) {
        m_SelectData = MakeRef<ShopTradeTopUISelectData>();
    }
    m_SelectData->PushParameter(parameter);
    OnClickButtonCallBackInternal(eGenType::Int, parameter);
}

void ShopTradeTopUI::OnClickButtonCallBackInternal(eGenType clickType, int parameter) {
    if (!m_SelectData) {
        m_SelectData = MakeRef<ShopTradeTopUISelectData>();
    }
    TradeTopCategoryDataControllerBase* current = m_CurrentButtonInfo;
    if (current && current->HowManyChildren() > 0) {
        // Only a node whose children carry the click's kind of parameter chooses among them: the root for a main
        // button, the Limit node for a group. Any other click ends the screen.
        const bool choosesAmongChildren = current->GetChildren()->GetGenType() == clickType &&
                                          (current->GetGenType() == eGenType::Parent ||
                                           (current->GetGenType() == eGenType::MainButton &&
                                            current->GetParameter() == eMainButtonToInteger(eMainButton::Limit)));
        if (!choosesAmongChildren) {
            // Forgets any earlier target, so that a following PlayOut ends the screen instead of
            // changing level.
            m_NextCategoryDataController = nullptr;
            m_OnClickMainButton();
            return;
        }
        current->OnSelectChildren(parameter);
        m_NextCategoryDataController = current->GetSelectedChildren();
        // From the root, Limit with groups passes this test and changes level. Sale is a leaf, so
        // it falls through to the event, as does a group clicked under Limit; a PlayOut after that
        // ends the screen.
        if (m_NextCategoryDataController && m_NextCategoryDataController->HowManyChildren() > 0) {
            PlayOut();
            return;
        }
    }
    m_OnClickMainButton();
}

void ShopTradeTopUI::OnClickBackButton() {
    // From the groups this returns to the root and clears the recorded button. The root has no
    // parent, so there PlayOut ends the screen.
    if (m_CurrentButtonInfo && m_CurrentButtonInfo->GetParent()) {
        m_NextCategoryDataController = m_CurrentButtonInfo->GetParent();
        if (m_SelectData) {
            m_SelectData->OnClickMainButton(eMainButton::None);
        }
    }
    PlayOut();
}

// Moves on from the steps that wait for something. Hide, Idle and End have no case here and last
// until ChangeStep is called from elsewhere.
void ShopTradeTopUI::Update() {
    switch (m_Step) {
    case eStep::BGLoad:
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
            ChangeStep(eStep::In);
        }
        break;
    case eStep::In:
        // Both the separate animations and the main group must be finished; either may take
        // longer.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::GroupOut:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            // The old node's list is closed before the pointer moves on, or it would stay open
            // under the new one. The In step then opens the new node's list.
            if (m_CurrentButtonInfo) {
                m_CurrentButtonInfo->CloseCategory();
            }
            m_CurrentButtonInfo = m_NextCategoryDataController;
            m_NextCategoryDataController = nullptr;
            ChangeStep(eStep::In);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void ShopTradeTopUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::BGLoad:
        ApplyShowing(eShowing::Moving);
        // Only starts the change of background; Update holds the step until no background is
        // loading.
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Trade, true);
        break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        m_MainGroup->Open();
        if (m_CurrentButtonInfo) {
            m_CurrentButtonInfo->OpenCategory();
        }
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    // Both look the same while closing. They differ in Update, where GroupOut swaps the node and
    // returns to In while Out goes to End.
    case eStep::GroupOut:
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

// A group's cell.

void TradeTopLimitTradeItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const int group = m_Data.As<ShopTradeTopUI::TradeTopLimitTradeItemData>()->m_EventType;
    // Group -1 shows a fixed sprite, so the banner is dropped and disabled before its image is
    // set. The other branch enables it again, in case this cell showed -1 before.
    if (group == -1) {
        m_Icon->Destroy();
        m_Icon->SetEnabled(false);
        m_Icon->GetImage()->SetSprite(m_StorySprite);
    } else {
        m_Icon->SetEnabled(true);
        m_Icon->Apply(group);
    }
    const DateTime now = GameSystem::Inst()->ServerTime();
    // Starts at the lowest value so that the latest end wins even when it has passed: ends 2 and 5
    // hours ahead give 5, ends 1 and 3 hours ago give minus 1. Trades without an end are skipped.
    TimeSpan left(std::numeric_limits<int64_t>::min());
    for (const auto& trade : GameSystem::Inst()->ShopMng()->GetTradeList(true, group)) {
        if (trade->m_EndAt) {
            left = std::max(left, *trade->m_EndAt - now);
        }
    }
    m_SpanText->SetText(UIUtility::GetTradeLimitSpanString(left));
}

void TradeTopLimitTradeItem::Destroy() {
    m_Icon->Destroy();
}
