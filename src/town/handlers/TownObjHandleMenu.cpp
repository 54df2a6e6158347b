/*
 * Runs the town's menu buildings: it looks up a building's size and marker height, brings its
 * model up, and on a finished tap posts the window to open. SetupHandle fills in the table values,
 * Update then polls PrepareMain until the base class has attached the model, and from then on each
 * frame goes to an optional act chosen by the building's kind. The acts hang extra nodes on the
 * menu's node, such as a bubble with a mission count or a row of small characters. Events mostly
 * act at once, but a refresh only raises a flag that Update takes up in its main state.
 */
#include "town/handlers/TownObjHandleMenu.h"

#include "data/master/DatabaseManager.h"
#include "goals/mission/MissionManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "system/GameSystem.h"
#include "town/UserTownUtil.h"
#include "town/actions/TownPartsActions.h"
#include "town/actions/TownPartsPopObject.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/scene/TownComCommands.h"
#include "town/tables/TownObjectListDB.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"

FIELDS(TownObjHandleMenu);

void TownMenuActMission::UpdateMenu(TownObjHandleMenu& menu) {
    const int count = GameSystem::Inst()->MissionMng()->GetNewListUpNum();
    // m_MenuIcon tells whether the bubble is up, so the bubble is built on the step from none to a
    // positive count and given back on the step to zero. Frames in between do nothing.
    if (count > 0 && !m_MenuIcon && m_Builder) {
        m_MenuIcon = m_Builder->GetGeneralObj(eTownObjectType::BUILD_ITEM_POP);
        // With no object from the builder m_MenuIcon stays empty, so the next frame tries again.
        if (!m_MenuIcon) {
            return;
        }
        // The half turn is set before parenting with Keep::Local, so it holds relative to the
        // menu's node and not to the world.
        m_MenuIcon->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        m_MenuIcon->SetParent(Handle<Node>(menu.GetNode()), Keep::Local);
        m_IconUp = m_MenuIcon->AddComponent<TownPartsPopObject>();
        m_IconUp->SetPopObject(m_Builder, m_MenuIcon, Handle<ITownObjectHandler>(&menu),
                               Vector3::Up() * menu.MakerPos());
        m_IconUp->ChangeIcon(int(TownPartsPopObject::eIcon::New));
        m_IconUp->ChangePer(count, false);
    } else if (count == 0 && m_MenuIcon) {
        if (m_Builder) {
            m_Builder->ReleaseCharaMarker(m_MenuIcon);
        }
        // Both handles are cleared so that a later positive count builds a new bubble.
        m_MenuIcon = {};
        m_IconUp = {};
    }
}

void TownMenuActTraning::TownIconModel::SetIconModel(const Handle<Node>& object) {
    m_PlayAnime = object->GetComponentInChildren<ClipPlayer>(Inactive::Include);
    // Without a clip player the table is empty, so every index fails the range tests in PlayMotion
    // and IsPlaying.
    m_AnimeTable = m_PlayAnime ? m_PlayAnime->States() : std::vector<Ref<ClipState>>{};
    m_Render = object->GetComponentInChildren<MeshRenderer>(Inactive::Include);
    m_PlayAnimeNo = -1;
}

void TownMenuActTraning::TownIconModel::PlayMotion(int index) {
    if (m_PlayAnime && index >= 0 && index < Count(m_AnimeTable)) {
        m_PlayAnime->Play(m_AnimeTable[index]->name);
        m_PlayAnimeNo = index;
    }
}

bool TownMenuActTraning::TownIconModel::IsPlaying(int index) const {
    return m_PlayAnime && index >= 0 && index < Count(m_AnimeTable) &&
           m_PlayAnime->IsPlaying(m_AnimeTable[index]->name);
}

void TownMenuActTraning::TownIconModel::ChangeLayer(int order) const {
    if (m_Render) {
        m_Render->SetSortingOrder(order);
    }
}

void TownMenuActTraning::SetUp(const Handle<TownBuilder>& builder) {
    m_Builder = builder;
    // Used entries sit at the front of the table: m_CharaEntryNum counts them, and m_CharaEntryMax
    // equals the table's size.
    m_CharaTable.assign(2, {});
    m_CharaEntryNum = 0;
    m_CharaEntryMax = 2;
}

void TownMenuActTraning::EntryChara(int64_t manageID, TownObjHandleMenu& menu) {
    // The table grows by two when full. The third entry finds 2 >= 2, the size becomes 4, and the
    // entry goes to index 2.
    if (m_CharaEntryNum >= m_CharaEntryMax) {
        m_CharaEntryMax += 2;
        m_CharaTable.resize(m_CharaEntryMax);
    }
    m_CharaTable[m_CharaEntryNum] = {};
    m_CharaTable[m_CharaEntryNum].SetUpModel(manageID, m_Builder, menu);
    m_CharaEntryNum++;
}

void TownMenuActTraning::TraningCharaIcon::SetUpModel(int64_t manageID, const Handle<TownBuilder>& builder,
                                                      TownObjHandleMenu& menu) {
    m_ManageID = manageID;
    m_Step = 0;
    m_Search = true;
    m_Object = Node::Create("MenuChara");
    m_Model = ITownObjectHandler::CreateHandler(m_Object, TownUtility::eResCategory::MenuChara, builder);
    // The cast guards the character setup: a handler of another type, or none, is still kept in
    // the entry but gets no character.
    if (const auto chara = m_Model.As<TownObjHandleMenuChara>()) {
        chara->SetUpChara(manageID, 0.33f, TownObjHandleMenuChara::eMenuType::Traning);
    }
    m_Object->SetParent(Handle<Node>(menu.GetNode()), Keep::Local);
}

bool TownMenuActTraning::TraningCharaIcon::UpdateModel(const Handle<TownBuilder>& builder, TownObjHandleMenu& menu) {
    (void)builder, (void)menu;
    // Release is tested before loading, so an entry can be dropped while its model is still on the
    // way. The false result tells UpdateCharaIcon to take the entry out of the table.
    if (m_Step == 2) {
        if (m_Model) {
            m_Model->DestroyRequest();
        }
        m_Object = {};
        m_Model = {};
        return false;
    }
    // The layer can be set only once the model exists, so the entry stays at step 0 until then.
    // Moving to step 1 makes this happen a single time.
    if (m_Step == 0 && m_Model && m_Model->IsAvailable()) {
        if (const auto chara = m_Model.As<TownObjHandleMenuChara>(); chara && chara->GetModel()) {
            chara->GetModel()->ChangeLayer(11);
        }
        m_Step = 1;
    }
    return true;
}

void TownMenuActTraning::TraningCharaIcon::SetPoint(Vector3 position) const {
    if (m_Object) {
        m_Object->SetLocalPosition(position);
    }
}

void TownMenuActTraning::UpdateCharaIcon(TownObjHandleMenu& menu) {
    const int n = m_CharaEntryNum;
    if (n == 0) {
        return;
    }
    std::vector<bool> keep(n, true);
    for (int i = 0; i < n; ++i) {
        // Both the start of the row and the place in it depend on n, so all entries are placed
        // again each frame. With n = 3 the x values are 0.462, 0.637 and 0.812; a lone entry
        // stands at 0. An entry released in this pass still counts in n until the next frame.
        m_CharaTable[i].SetPoint({0.231f * static_cast<float>(n - 1) + 0.175f * static_cast<float>(i), -0.231f, 1});
        keep[i] = m_CharaTable[i].UpdateModel(m_Builder, menu);
    }
    // Closes the gaps and keeps the order. With keep = true, false, true the entry at 2 moves to 1
    // and kept ends at 2.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (keep[i]) {
            m_CharaTable[kept++] = m_CharaTable[i];
        }
    }
    // The slots behind the kept ones still hold copies of moved or released entries; clearing them
    // lets go of their handles.
    for (int i = kept; i < n; ++i) {
        m_CharaTable[i] = {};
    }
    m_CharaEntryNum = kept;
}

void TownMenuActTraning::ReleaseCharaChk() {
    for (int i = 0; i < m_CharaEntryNum; ++i) {
        // Entries are only marked here. Their models go at the next UpdateCharaIcon, which also
        // closes the row.
        if (!m_CharaTable[i].m_Search) {
            m_CharaTable[i].SetReleaseStep();
        }
    }
}

std::unique_ptr<ITownMenuAct> TownMenuActCreate::Create(eTownMenuType type, const Handle<TownBuilder>& builder) {
    std::unique_ptr<ITownMenuAct> act;
    switch (type) {
    case eTownMenuType::Mission: act = std::make_unique<TownMenuActMission>(); break;
    case eTownMenuType::Traning: act = std::make_unique<TownMenuActTraning>(); break;
    // Kinds without an act of their own get one that does nothing, so the result is never null.
    default: act = std::make_unique<TownMenuActBase>(); break;
    }
    act->SetUp(builder);
    return act;
}

TownObjHandleMenu::~TownObjHandleMenu() = default;

int TownObjHandleMenu::UICategoryOf(eTownMenuType type) {
    switch (type) {
    case eTownMenuType::Quest: return ToInt(eTownUICategory::QuestView);
    case eTownMenuType::Edit: return ToInt(eTownUICategory::EditView);
    case eTownMenuType::Gacha: return ToInt(eTownUICategory::SummonView);
    case eTownMenuType::Traning: return ToInt(eTownUICategory::TraningView);
    case eTownMenuType::Shop: return ToInt(eTownUICategory::ShopView);
    case eTownMenuType::Mission: return ToInt(eTownUICategory::MissionView);
    default: return ToInt(eTownUICategory::FreeBuf);
    }
}

void TownObjHandleMenu::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                                    bool initBuild) {
    const auto& rows = GameSystem::Inst()->DbMng()->TownObjListDB().m_Params;
    const TownObjectListDB_Param* row = nullptr;
    for (const TownObjectListDB_Param& each : rows) {
        if (each.m_ResourceID == objID) {
            row = &each;
            break;
        }
    }
    // An unknown objID falls back to the first row. With an empty table the members keep what they
    // had, which for a new handler is a scale of 1 and a marker height of 0.
    if (!row && !rows.empty()) {
        row = &rows.front();
    }
    if (row) {
        // The resource number is the table's ID times 100, so a row with ID 12 gives 1200.
        m_ResourceID = row->m_ResourceID * 100;
        m_MakerPos = row->m_MarkerPos;
        m_BaseSize = row->m_BaseSize;
        m_Offset = {row->m_OffsetX, row->m_OffsetY, 1};
    }
    m_EventActive = true;
    if (TownBuildTree* tree = m_Builder ? m_Builder->GetBuildTree() : nullptr) {
        if (const auto node = tree->GetBuildMngIDTreeNode(manageID, -1)) {
            node->SetBuilding(true);
        }
    }
    TownObjModelHandle::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    // The bind is keyed to this handler's node at the marker height, so m_MakerPos must have been
    // read from the row by now.
    if (m_Builder) {
        m_BindCtrl = m_Builder->GetCharaBind(manageID);
        m_BindCtrl->SetLinkBindKey(Handle<Node>(GetNode()), m_LayerID, m_MakerPos);
    }
}

bool TownObjHandleMenu::PrepareMain() {
    // The base returns false while the model loads, so the steps below run once, after the attach.
    if (!TownObjModelHandle::PrepareMain()) {
        return false;
    }
    if (m_Obj) {
        // Attaching put the model at the node's own position. The table's offset and scale must
        // therefore come afterwards, or the attach would overwrite the offset.
        m_Obj->SetLocalPosition(m_Offset);
        m_Obj->SetLocalScale(Vector3::One() * m_BaseSize);
        MakeColliderLink(m_Obj);
    }
    const eTownMenuType kind = TownUtility::GetMenuPointEnum(m_BuildAccessID);
    // The training building gets a copy of the builder's icon and no act. m_MenuOptionTask stays
    // empty for it, which is why Update tests it.
    if (kind == eTownMenuType::Traning) {
        if (const Handle<Node> icon = m_Builder ? m_Builder->GetMenuIcon(kind) : Handle<Node>()) {
            const Handle<Node> copy = icon->Clone();
            // The copy is placed in world space, along the node's own up direction, before
            // Keep::World parenting preserves that place.
            copy->SetPosition(GetNode()->Position() + GetNode()->Up() * m_MakerPos);
            copy->SetParent(Handle<Node>(GetNode()), Keep::World);
            copy->SetActive(true);
        }
    } else {
        m_MenuOptionTask = TownMenuActCreate::Create(kind, m_Builder);
    }
    return true;
}

void TownObjHandleMenu::Update() {
    switch (m_State) {
    case eState::Init:
        // Prepare raises m_IsPreparing. Until it has been called the handler waits in Init without
        // polling the loader.
        if (m_IsPreparing && PrepareMain()) {
            m_State = eState::Main;
        }
        break;
    case eState::Main:
        // A refresh that arrives during loading keeps its flag and is served on the first frame in
        // Main. Clearing the flag limits the work to one pass for each request.
        if (m_BindPos && m_BindCtrl) {
            m_BindCtrl->CalcCharaPopIconPos(m_ManageID, m_LayerID, m_MakerPos);
            m_BindPos = false;
        }
        if (m_MenuOptionTask) {
            m_MenuOptionTask->UpdateMenu(*this);
        }
        break;
    default: break;
    }
    // Runs in every state, so actions advance while the model is still loading too.
    m_Action->PakageUpdate();
}

bool TownObjHandleMenu::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::Begin) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    if (state == eTouchState::End) {
        TownBuildingParts::PlayDecision();
        TownBuildingParts::PostOpen(builder, UICategoryOf(TownUtility::GetMenuPointEnum(m_BuildAccessID)), *this);
    }
    // End and Cancel both pass their state on to the scaling that Begin started, but only End
    // opens the window.
    if (state == eTouchState::End || state == eTouchState::Cancel) {
        TownBuildingParts::TouchScale(*this, m_Obj, m_BaseSize, state);
    }
    return true;
}

bool TownObjHandleMenu::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::ReFlesh: m_BindPos = true; break;
    case eTownEventAct::SelectOff: TownBuildingParts::EndBlink(*this); break;
    case eTownEventAct::SelectTouch:
        // The type tag picks the case, and the cast is still checked before its data is read.
        if (const auto select = action.As<TownHandleActionTouchSelect>()) {
            TownBuildingParts::SelectBlink(*this, m_Obj, select->m_Select);
        }
        break;
    case eTownEventAct::MenuMode:
        if (const auto menu = action.As<TownHandleActionMenuMode>(); menu && m_BindCtrl) {
            m_BindCtrl->SetViewActive(menu->m_Mode);
        }
        break;
    default: break;
    }
    return false;
}

void TownObjHandleMenu::Destroy() {
    // The actions are released first, while the model they may work on still exists; the base then
    // destroys it.
    m_Action->Release();
    TownObjModelHandle::Destroy();
}
