// The town mode's facility operations: what a free point opens, the points shown while one is picked, and building,
// levelling up, finishing with gems, storing, selling and moving facilities.

#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/convert/Converters.h"
#include "net/endpoints/TownEndpoints.h"
#include "net/wire/Town.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/scene/TownMain.h"
#include "town/tables/TownObjectListDB.h"
#include "town/ui/TownUI.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"

namespace {

using eSelectType = TownBuilder::eSelectType;
using eCost = TownDefine::eTownLevelUpConditionCategory;

GameSystem& Game() {
    return *GameSystem::Inst();
}

std::string CommonText(eText_CommonDB id) {
    return Game().DbMng()->GetTextCommon(id);
}

eTownObjectCategory CategoryOf(int objID) {
    return UserTownUtil::GetTownResouceData(objID).m_Category;
}

// Item, Money and Buf facilities are treated alike: they are offered the buff points, refuse a
// point that is taken, and share the move and swap calls in MoveTownObject.
bool IsBufKind(eTownObjectCategory category) {
    using enum eTownObjectCategory;
    return category == Item || category == Money || category == Buf;
}

// Area and Contents both go on area points and may replace what stands there. They part elsewhere:
// BuildTownObject takes a price for an Area alone, and MoveTownObject moves Contents but not Area.
bool IsAreaKind(eTownObjectCategory category) {
    return category == eTownObjectCategory::Area || category == eTownObjectCategory::Contents;
}

/// The effect over a facility that starts a level-up.
constexpr int LEVELUP_EFFECT = 5;

} // namespace

void TownMain::SetLvView(bool flg) {
    if (m_Builder) {
        m_Builder->SetBuildLvViewFlg(flg);
    }
}

void TownMain::SetObjInput(bool flg) {
    if (m_TownUI) {
        m_TownUI->SetEnableObjInput(flg);
    }
}

// The managed ID is tested before the object ID, and -1 means not set. With m_MngID 7 and m_ObjID
// 3 the placement window opens for 7; with -1 and 3 the build window opens for 3; with both at -1
// the player is asked first.
void TownMain::SelectFreeArea() {
    const BuildRequestData& request = BuildReqData();
    if (request.m_MngID != -1) {
        m_TownUI->OpenPlacementWindow(request.m_MngID);
    } else if (request.m_ObjID != -1) {
        m_TownUI->OpenBuildWindow(request.m_ObjID);
    } else {
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                    CommonText(eText_CommonDB::TownBuildContentCheckTitle),
                                    CommonText(eText_CommonDB::TownBuildContentCheckText), "",
                                    Bind(this, &TownMain::OnConfirmBuildContentArea));
        // The level labels are hidden while the question is open. The answer no shows them again
        // in OnConfirmBuildContentArea; the answer yes leaves them hidden behind the area window.
        SetLvView(false);
    }
}

void TownMain::OnConfirmBuildContentArea(int btn) {
    if (btn == 0) {
        m_TownUI->OpenBuildAreaWindow(false);
        return;
    }
    RefreshTutorialStep();
    SetLvView(true);
}

void TownMain::SelectFreeBuff() {
    const BuildRequestData& request = BuildReqData();
    if (request.m_MngID != -1) {
        m_TownUI->OpenPlacementWindow(request.m_MngID);
    } else if (request.m_ObjID == -1) {
        m_TownUI->OpenBuildTopWindow();
    } else {
        m_TownUI->OpenBuildWindow(request.m_ObjID);
    }
}

// Turns the kind of the requested facility into the mask of points to offer. For a kind that is
// neither a buff nor an area the optional stays empty and the builder is not touched.
void TownMain::StartPointSelect() {
    const BuildRequestData& request = BuildReqData();
    const eTownObjectCategory category = CategoryOf(request.m_ObjID);
    std::optional<eSelectType> select;
    if (IsBufKind(category)) {
        select = eSelectType::MaskBufPoint;
    } else if (IsAreaKind(category)) {
        select = eSelectType::MaskArea;
    }
    if (select && m_Builder) {
        m_Builder->SetBuildPointsEnable(*select, request.m_ObjID, request.m_MngID, request.m_BuildPoint);
    }
}

// The point has to be set, suit the facility, and be free or open to building over. A Money
// facility on a taken buff point gives false; a Contents facility on a taken area point gives
// true. Without town data the point counts as free.
bool TownMain::IsBuildPointFor(int point, int objID) const {
    // The build from the main panel keeps the last touched point, which may be taken, of another kind or none.
    if (point == -1 || !UserTownUtil::CheckPointToBuilding(point, objID)) {
        return false;
    }
    const auto& town = Game().UserDataMng()->GetUserTownData();
    const bool taken = town && town->GetBuildObjectDataAtBuildPointIndex(point);
    // An area point may be built over: its content area is replaced.
    return !taken || IsAreaKind(CategoryOf(objID));
}

// Checks the request, puts the facility on the grid, takes the price where one is due and returns
// to Idle. Both refusals come before the grid and the player's gold are touched.
void TownMain::BuildTownObject() {
    SetObjInput(false);
    SetCameraControllable(false);
    // A copy, not a reference: the calls below work with the same request even if one of them
    // changes the shared one.
    const BuildRequestData request = BuildReqData();
    if (m_Builder) {
        m_Builder->SetBuildPointsEnable(eSelectType::Close, -1, -1, -1);
    }
    const eTownObjectCategory category = CategoryOf(request.m_ObjID);
    // A room, a menu building or any other kind that is neither a facility of a plot nor an area is put up by
    // nothing here. Its level-1 build option and the line that says a facility went up are left out as well, instead
    // of running and speaking for a build that never happened.
    if (!IsBufKind(category) && !IsAreaKind(category)) {
        return ChangeStep(eStep::Idle);
    }
    // A point that cannot take the facility is refused before anything is spent, as the main panel's build keeps a
    // stale point.
    if (!IsBuildPointFor(request.m_BuildPoint, request.m_ObjID)) {
        return ChangeStep(eStep::Idle);
    }
    bool added = true;
    // On an occupied area point the standing building is changed in place instead of a second one
    // being added. The flag remembers this for the input block further down.
    if (IsAreaKind(category) && FieldMapManager::IsPointToBuilding(request.m_BuildPoint)) {
        FieldMapManager::ChangeTownBuildObject(request.m_BuildPoint, request.m_ObjID, request.m_MngID);
        added = false;
    } else {
        FieldMapManager::AddTownBuildObject(request.m_BuildPoint, request.m_ObjID, request.m_MngID);
    }
    // A managed ID of -1 means a facility that is new to the player. One with an ID is already the
    // player's, so placing it costs nothing here and runs no level-1 option or voice line.
    if (request.m_MngID == -1) {
        if (!IsTownTutorial() && category == eTownObjectCategory::Area) {
            UserData& player = *Game().UserDataMng()->GetUserData();
            // SetGold takes the new total, while AddPoint takes a difference, hence the minus sign
            // on the next line. With 500 gold and a level-1 price of 200 the total is set to 300.
            player.SetGold(player.Gold() - TownUtility::GetTownObjectLevelUpConfirm(request.m_ObjID, 1, eCost::Gold));
            player.MRLPoint().AddPoint(-TownUtility::GetTownObjectLevelUpConfirm(request.m_ObjID, 1, eCost::Mirelo));
        }
        FieldMapManager::BuildUpOptionCode(request.m_ObjID, 1);
        Game().VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, "voice_212", true);
    }
    // A new area keeps the town's input until it has come up; a replaced one never lifts the block, so none is set.
    const TownBuildTree* tree = m_Builder ? m_Builder->GetBuildTree() : nullptr;
    if (const auto node = tree ? tree->GetBuildPointTreeNode(request.m_BuildPoint) : nullptr;
        added && node && node->m_Object && node->GetCategory() == eBuildPointCategory::Area) {
        Game().InputBlock()->SetBlockObj(node->m_Object, true);
    }
    ChangeStep(eStep::Idle);
}

// Finds the building by its build point, raises its level, then takes the price. The lookup comes
// first, so an empty point costs nothing and just returns to Idle.
void TownMain::LevelUpTownObject() {
    SetObjInput(false);
    SetCameraControllable(false);
    const BuildRequestData request = BuildReqData();
    const auto& town = Game().UserDataMng()->GetUserTownData();
    const auto building = town ? town->GetBuildObjectDataAtBuildPointIndex(request.m_BuildPoint) : nullptr;
    if (!building) {
        return ChangeStep(eStep::Idle);
    }
    // For marked buildings the level comes from AddChkLevel and m_Lv is not raised here; for the
    // others m_Lv goes up at once. Either way the price is looked up with the level after the
    // raise, so a building going from 3 to 4 pays what is listed for 4.
    const bool marked = UserTownUtil::IsBuildMarks(building->m_ObjID);
    int level = 0;
    if (marked) {
        level = building->AddChkLevel(1);
    } else {
        building->AddLevel(1);
        level = building->m_Lv;
    }
    UserData& player = *Game().UserDataMng()->GetUserData();
    player.SetGold(player.Gold() - TownUtility::GetTownObjectLevelUpConfirm(building->m_ObjID, level, eCost::Gold));
    player.MRLPoint().AddPoint(-TownUtility::GetTownObjectLevelUpConfirm(building->m_ObjID, level, eCost::Mirelo));
    // The level labels are turned on through the callback, not at the end of this method. The flag
    // is true for buildings whose m_Lv was raised above.
    FieldMapManager::ChangeTownBuildLevelWait(request.m_BuildPoint, building->m_ManageID, !marked,
                                              Bind(this, [this](const Ref<IFldNetComModule>&) { SetLvView(true); }));
    if (m_Builder) {
        if (marked) {
            m_Builder->SendHandleAction(ITownHandleAction::CreateAction(eTownEventAct::ReBuildMaker),
                                        building->m_ManageID);
        }
        m_Builder->SendHandleAction(ITownHandleAction::CreateAction(eTownEventAct::SelectOff), building->m_ManageID);
        m_Builder->SendHandleAction(
            MakeRef<TownHandleActionEffectPlay>(LEVELUP_EFFECT, Vector3(0, -0.5f, -50), Vector3(1.5f, 1.5f, 1.5f)),
            building->m_ManageID);
    }
    ChangeStep(eStep::Idle);
}

// Finishes a building's waiting time at once. Both outcomes lead to a message window whose OK
// gives the town UI its input back, so a new path added here needs to do the same. With a
// remaining time of 0 the error text shows; with 1 the call is still made.
void TownMain::QuickTownObject() {
    SetObjInput(false);
    SetCameraControllable(false);
    const int64_t mngID = BuildReqData().m_MngID;
    if (UserTownUtil::GetRemainingTime(mngID, -1) < 1) {
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                    CommonText(eText_CommonDB::TownBuildQuickResultErrTitle),
                                    CommonText(eText_CommonDB::TownBuildQuickResultErrText), "", 0,
                                    Unowned([](int) { FieldMapManager::SetEnableInputTownUI(true); }));
    } else {
        FieldMapManager::ActiveBuildObject(mngID, true, Unowned([](bool) {
                                               GameSystem::Inst()->CmnMsgWindow()->Open(
                                                   CommonMessageWindow::eType::OK,
                                                   CommonText(eText_CommonDB::TownBuildQuickResultTitle),
                                                   CommonText(eText_CommonDB::TownBuildQuickResultText), "", 0,
                                                   Unowned([](int) { FieldMapManager::SetEnableInputTownUI(true); }));
                                           }));
    }
    if (m_Builder) {
        m_Builder->SendHandleAction(ITownHandleAction::CreateAction(eTownEventAct::SelectOff), mngID);
    }
    ChangeStep(eStep::Idle);
}

// Takes a placed facility off the grid into the stock. It needs a building under that managed ID,
// a removable kind and room in the stock; if one is missing, nothing is removed and the step
// returns to Idle.
void TownMain::StoreTownObject() {
    SetObjInput(false);
    if (m_TownUI) {
        m_TownUI->SetDarkBG(true);
    }
    const BuildRequestData request = BuildReqData();
    const auto& town = Game().UserDataMng()->GetUserTownData();
    const auto building = town ? town->GetBuildObjectDataAtBuildMngID(request.m_MngID) : nullptr;
    // The comparison is strict because the stock is about to grow by one: with a limit of 20, 19
    // stored facilities allow another and 20 do not.
    if (building && TownUtility::IsRemovableObj(building->m_ObjID) &&
        UserTownUtil::GetTownObjStockNum() < Game().UserDataMng()->GetUserData()->FacilityLimit()) {
        SetCameraControllable(false);
        if (m_Builder) {
            m_Builder->SendHandleAction(ITownHandleAction::CreateAction(eTownEventAct::SelectOff), request.m_MngID);
        }
        // The point comes from the building that was found, not from the request, so the managed
        // ID alone decides what is removed. The level labels return once the player has closed the
        // result window.
        FieldMapManager::RemoveTownBuildObject(request.m_MngID, building->m_BuildPointIndex, Bind(this, [this](bool) {
                                                   Game().CmnMsgWindow()->Open(
                                                       CommonMessageWindow::eType::OK,
                                                       CommonText(eText_CommonDB::TownBuildStockTitle),
                                                       CommonText(eText_CommonDB::TownBuildStockResultText), "", 0,
                                                       Bind(this, [this](int) { SetLvView(true); }));
                                               }));
    }
    ChangeStep(eStep::Idle);
}

void TownMain::OnConfirmStore(int btn) {
    if (btn == 0) {
        ChangeStep(eStep::ExecuteStore);
    } else if (m_TownUI) {
        m_TownUI->OpenSelectWindow();
    }
}

// Sells a facility whether it stands on the grid or not: the grid is searched first, then the
// player's own records. If neither knows the ID, objID stays -1 and no request goes out. The step
// returns to Idle at once; the result arrives later in OnResponse_Sale.
void TownMain::SellTownObject() {
    SetObjInput(false);
    SetCameraControllable(false);
    const int64_t mngID = BuildReqData().m_MngID;
    const auto& town = Game().UserDataMng()->GetUserTownData();
    int objID = -1;
    if (const auto building = town ? town->GetBuildObjectDataAtBuildMngID(mngID) : nullptr) {
        objID = building->m_ObjID;
    } else if (const auto facility = UserTownUtil::GetTownObjData(mngID)) {
        objID = facility->ObjID();
    }
    if (objID != -1 && TownUtility::IsRemovableObj(objID)) {
        Request_Sale(mngID, Bind(this, &TownMain::OnResponse_Sale));
    }
    ChangeStep(eStep::Idle);
}

void TownMain::Request_Sale(int64_t mngID, CorvelwwwParam::Callback callback) {
    APIUtility::RequestWithIndicator(TownFacilityRequest::Sale(
        {.managedTownFacilityId = APIUtility::ArrayToStr(std::vector{mngID})}, std::move(callback)));
}

// Player data changes after a success alone. A null response ends here without a window, and any
// other result code shows its message and leaves the data as it was.
void TownMain::OnResponse_Sale(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = TownFacilityResponse::Sale(wwwParam);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        return;
    }
    UserDataManager& player = *Game().UserDataMng();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->managedTownFacilities);
    // The list was made anew: the buildings on the grid take the new records of their facilities.
    std::vector<int64_t> ids;
    for (const auto& facility : WWWTypes::Present(response->managedTownFacilities)) {
        ids.push_back(facility->managedTownFacilityId);
    }
    // Has to come after the facility records are converted, since it ties the grid to them; run
    // earlier, the grid would be tied to the old records.
    UserTownUtil::TownGridDataReConnection(ids);
    SetLvView(true);
}

// Asks before a move. A target managed ID other than -1 means that the target point is taken, so
// the text speaks of a swap instead of a move.
void TownMain::AskMoveTownObject() {
    SetObjInput(false);
    if (m_TownUI) {
        m_TownUI->SetDarkBG(true);
    }
    SetCameraControllable(false);
    const eTownObjectCategory category = CategoryOf(BuildReqData().m_ObjID);
    const bool swap = m_MoveTargetManageID != -1;
    std::string text;
    if (IsBufKind(category)) {
        text = CommonText(swap ? eText_CommonDB::TownBuildObjSwapText : eText_CommonDB::TownBuildObjMoveText);
    } else if (category == eTownObjectCategory::Contents) {
        text = CommonText(swap ? eText_CommonDB::TownBuildAreaSwapText : eText_CommonDB::TownBuildAreaMoveText);
    }
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, CommonText(eText_CommonDB::TownBuildMoveTitle),
                                text, "", Bind(this, &TownMain::OnConfirmMoveCallBack));
}

void TownMain::OnConfirmMoveCallBack(int btn) {
    if (btn == 0) {
        ChangeStep(eStep::ExecuteMoveObj);
        return;
    }
    ChangeStep(eStep::MovePointCancel);
    SetLvView(true);
}

// Two questions choose the call: buff facility or content area, and swap or plain move. From point
// 4 to a free point 9 a buff facility goes through BuildMovePoint(4, 9); if 9 is taken, through
// BuildSwapPoint(4, 9). An object that may not be moved is left where it is, yet the offered
// points are still closed.
void TownMain::MoveTownObject() {
    SetObjInput(false);
    SetCameraControllable(false);
    const int objID = BuildReqData().m_ObjID;
    const eTownObjectCategory category = CategoryOf(objID);
    const bool swap = m_MoveTargetManageID != -1;
    const auto showLv = Bind(this, [this](const Ref<IFldNetComModule>&) { SetLvView(true); });
    if (TownUtility::IsMovableObj(objID)) {
        if (IsBufKind(category)) {
            if (swap) {
                FieldMapManager::BuildSwapPoint(m_MoveBaseBuildPoint, m_MoveTargetBuildPoint, showLv);
            } else {
                FieldMapManager::BuildMovePoint(m_MoveBaseBuildPoint, m_MoveTargetBuildPoint, showLv);
            }
        } else if (category == eTownObjectCategory::Contents) {
            if (swap) {
                FieldMapManager::AreaSwapBuild(m_MoveBaseBuildPoint, m_MoveTargetBuildPoint, showLv);
            } else {
                FieldMapManager::AreaMoveBuild(m_MoveBaseBuildPoint, m_MoveTargetBuildPoint);
            }
        }
    }
    if (m_Builder) {
        m_Builder->SetBuildPointsEnable(eSelectType::Close, -1, -1, -1);
    }
    ChangeStep(eStep::Idle);
}

void TownMain::OnConfirmSwapArea(int btn) {
    ChangeStep(btn != 0 ? eStep::Idle : eStep::ExecuteBuild);
}

// An empty list means that no character was chosen, and the requested object ID is then reset to
// -1, so later code sees no facility requested. The camera is freed and the UI is told in both
// cases.
void TownMain::OnDecideLiveChara(const std::vector<int64_t>& charaMngIDs) {
    SetCameraControllable(true);
    if (!charaMngIDs.empty()) {
        if (m_Builder) {
            const auto table = UserFieldCharaData::CreateSetUpData(charaMngIDs);
            m_Builder->RefreshIcon(&table);
        }
    } else {
        BuildReqData().m_ObjID = -1;
    }
    if (m_TownUI) {
        m_TownUI->DecideScheduleCharaChange();
    }
}
