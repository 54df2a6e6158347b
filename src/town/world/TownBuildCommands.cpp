/*
 * Carries out changes to the town's buildings over several frames. A command's CalcRequest is
 * called repeatedly, does one step per call and returns m_Enable, which turns false when it has
 * finished. Commands that build hand the work to the builder and then wait until it reports the
 * manage id as built up. TownBuildPakage is the place at one build point: it queues handler
 * changes and plays them in order from its own Update, keeping the former handler to step back to.
 * Moves that involve characters are tied together by a sync key.
 */
#include "town/world/TownBuildCommands.h"

#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"

FIELDS(TownBuildPakage, m_Index, m_Group, m_Layer);

void TownBuildPakage::OnCreate() {
    // The package is enabled while it has requests to play and disabled otherwise;
    // TownPakageDestroy reads this as busy or idle.
    SetEnabled(false);
    m_ReqNum = 0;
}

void TownBuildPakage::StackReq(eStep step, const Handle<ITownObjectHandler>& handler) {
    // A full table drops the request without telling the caller.
    if (m_ReqNum < MAX_TABLE) {
        m_ReqTable[m_ReqNum++] = {step, handler};
    }
}

void TownBuildPakage::SetLinkHandle(const Handle<ITownObjectHandler>& handler) {
    // The handler takes its place when the request's turn comes, so GetHandle and IsSetUpHandle
    // may still speak of the former one after this call.
    StackReq(eStep::ChangeHandle, handler);
    SetEnabled(true);
}

void TownBuildPakage::BackBuildMode() {
    // The present handler is asked to end right now, while the step back to the former one waits
    // its turn behind earlier requests.
    if (m_CtrlHandle) {
        m_CtrlHandle->DestroyRequest();
    }
    StackReq(eStep::BackHandle, {});
    SetEnabled(true);
}

void TownBuildPakage::DestroyBuildMode() {
    StackReq(eStep::DestroyQue, {});
    SetEnabled(true);
}

bool TownBuildPakage::IsSetUpHandle(int64_t manageID) const {
    // All three must hold: a handler that is still loading, or still waiting in the table, does
    // not count as set up.
    return m_CtrlHandle && m_CtrlHandle->GetManageID() == manageID && m_CtrlHandle->IsAvailable();
}

void TownBuildPakage::Release() {
    // Walking over pointers to the two members lets the loop empty the members themselves, not
    // copies of them.
    for (Handle<ITownObjectHandler>* handler : {&m_CtrlHandle, &m_BackNode}) {
        if (*handler) {
            (*handler)->Destroy();
        }
        *handler = {};
    }
    m_Mode = eStep::Non;
}

void TownBuildPakage::Update() {
    // The next request is taken only when the last one has ended, so a change that waits for its
    // model also holds back what was asked after it.
    if (m_Mode == eStep::Non) {
        if (m_ReqNum == 0) {
            SetEnabled(false);
            return;
        }
        const HandleChangeReq request = m_ReqTable[0];
        // First in, first out: the rest moves down by one, and the freed last slot is emptied so
        // that it keeps no handler.
        std::move(m_ReqTable.begin() + 1, m_ReqTable.begin() + m_ReqNum, m_ReqTable.begin());
        m_ReqTable[--m_ReqNum] = {};
        m_Mode = request.m_NextMode;
        // ChangeHandle is the request that brings a handler. The present one becomes the way back
        // and hears StateChange now, but StepOut only once its successor is usable, so the point
        // is not left bare during loading.
        if (request.m_Handle) {
            if (m_CtrlHandle) {
                m_BackNode = m_CtrlHandle;
                m_BackNode->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StateChange));
            }
            m_CtrlHandle = request.m_Handle;
        }
    }
    switch (m_Mode) {
    case eStep::ChangeHandle:
        // While the new handler is loading neither branch applies, m_Mode stays, and the test is
        // repeated next frame.
        if (m_CtrlHandle && m_CtrlHandle->IsAvailable()) {
            if (m_BackNode) {
                m_BackNode->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StepOut));
            }
            m_CtrlHandle->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StepIn));
            m_Mode = eStep::Non;
        } else if (!m_CtrlHandle) {
            // The new handler was destroyed before it became usable: nothing can make it usable any more, and a
            // package that waited for it would hold its later requests back for ever.
            m_Mode = eStep::Non;
        }
        break;
    case eStep::BackHandle:
        // The former handler moves back and leaves m_BackNode empty. With no former handler the
        // point is simply empty afterwards.
        m_CtrlHandle = std::exchange(m_BackNode, {});
        if (m_CtrlHandle) {
            m_CtrlHandle->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StepIn));
        }
        m_Mode = eStep::Non;
        break;
    case eStep::DestroyQue:
        // Both the present and the former handler end here. They are enabled before they are
        // asked, then dropped at once; from there they finish by themselves.
        for (Handle<ITownObjectHandler>* handler : {&m_CtrlHandle, &m_BackNode}) {
            if (*handler) {
                (*handler)->SetEnabled(true);
                (*handler)->DestroyRequest();
            }
            *handler = {};
        }
        m_Mode = eStep::Non;
        break;
    default: break;
    }
}

TownBuildUpBufParam::TownBuildUpBufParam(int buildPoint, int64_t manageID, int objID, bool initUp,
                                         BuildUpEvent callback)
    : m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID), m_InitUp(initUp),
      m_EventCall(std::move(callback)) {
    m_Type = eTownRequest::BuildBuf;
    m_Enable = true;
}

bool TownBuildUpBufParam::CalcRequest(TownBuilder& builder) {
    switch (m_Step) {
    // The builder may refuse for now; the step then stays and the same request is tried again at
    // the next call.
    case eStep::BuildQue:
        if (builder.BuildToPoint(*this, m_InitUp)) {
            m_Step = eStep::SetUpCheck;
        }
        break;
    case eStep::SetUpCheck:
        // Being accepted is not being finished: the command stays until the building is usable,
        // which holds back whatever depends on its end.
        if (builder.IsBuildMngIDToBuildUp(m_ManageID)) {
            m_Enable = false;
        }
        break;
    }
    return m_Enable;
}

TownBuildUpAreaParam::TownBuildUpAreaParam(int buildPoint, int64_t manageID, int objID)
    : m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID) {
    m_Type = eTownRequest::BuildArea;
}

bool TownBuildUpAreaParam::CalcRequest(TownBuilder& builder) {
    switch (m_Step) {
    case eStep::BuildQue:
        // BuildToArea gives no answer, so unlike BuildToPoint it is called once and the step moves
        // on regardless.
        builder.BuildToArea(*this);
        m_Step = eStep::SetUpCheck;
        break;
    case eStep::SetUpCheck:
        if (builder.IsBuildMngIDToBuildUp(m_ManageID)) {
            m_Enable = false;
        }
        break;
    }
    return m_Enable;
}

TownBuildUpFieldParam::TownBuildUpFieldParam(int fieldNo, uint8_t timeID, TownBuilder& builder)
    : m_FieldNo(fieldNo), m_TimeID(timeID) {
    m_Type = eTownRequest::BuildBuf;
    m_Enable = true;
    const Handle<Node> object = Node::Create("TownField");
    // The field is created and starts loading in the constructor, not when the queue first reaches
    // the command.
    m_TownField =
        ITownObjectHandler::CreateHandler(object, TownUtility::eResCategory::Field, Handle<TownBuilder>(&builder));
    // SetupHandle has to precede Prepare, which begins the loading. The field has no manage id,
    // hence -1, and the low order of -5000 puts it behind models with higher ones.
    m_TownField->SetupHandle(fieldNo, 0, -1, -5000, timeID, true);
    m_TownField->Prepare();
    object->SetActive(true);
}

bool TownBuildUpFieldParam::CalcRequest(TownBuilder& builder) {
    if (m_TownField && m_TownField->IsAvailable()) {
        // The exchange passes the field to the builder and leaves the command without a reference
        // to it.
        builder.SetFieldMap(std::exchange(m_TownField, {}));
        m_Enable = false;
    }
    return m_Enable;
}

TownBuildChangeAreaParam::TownBuildChangeAreaParam(int buildPoint, int64_t manageID, int objID)
    : m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID) {
    m_Type = eTownRequest::ChangeArea;
}

bool TownBuildChangeAreaParam::CalcRequest(TownBuilder& builder) {
    const TownBuildTree* tree = builder.GetBuildTree();
    const auto node = tree ? tree->GetBuildPointTreeNode(m_BuildPointID) : nullptr;
    // Any missing link, from the tree down to the handler, means that there is nothing to change
    // and no event is sent.
    if (node && node->m_Pakage && node->m_Pakage->GetHandle()) {
        node->m_Pakage->GetHandle()->RecvEvent(MakeRef<TownHandleActionChangeObj>(m_ObjID, m_ManageID));
    }
    return m_Enable;
}

TownBuildChangeBufParam::TownBuildChangeBufParam(int buildPoint, int64_t manageID, int objID, BuildUpEvent callback)
    : m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID), m_EventCall(std::move(callback)) {
    m_Type = eTownRequest::ChangeBuf;
    m_Enable = true;
}

bool TownBuildChangeBufParam::CalcRequest(TownBuilder& builder) {
    switch (m_Step) {
    case eStep::BuildQue: {
        // This temporary just carries the parameters to the builder. Its own CalcRequest does not
        // run, so the waiting is done in the step below.
        TownBuildUpBufParam up(m_BuildPointID, m_ManageID, m_ObjID, true, {});
        if (builder.BuildToPoint(up, false)) {
            m_Step = eStep::SetUpCheck;
        }
        break;
    }
    case eStep::SetUpCheck:
        if (builder.IsBuildMngIDToBuildUp(m_ManageID)) {
            m_Enable = false;
        }
        break;
    }
    return m_Enable;
}

TownBuildMoveAreaParam::TownBuildMoveAreaParam(int backPoint, int buildPoint, int64_t manageID, int objID)
    : m_BackBuildPoint(backPoint), m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID) {
    m_Type = eTownRequest::ChangeArea;
    m_Enable = true;
}

namespace {

// Makes the package at a point step back to its former handler; a point without a node or package
// is passed over.
void SendBack(TownBuilder& builder, int point) {
    const TownBuildTree* tree = builder.GetBuildTree();
    const auto node = tree ? tree->GetBuildPointTreeNode(point) : nullptr;
    if (node && node->m_Pakage) {
        node->m_Pakage->BackBuildMode();
    }
}

} // namespace

bool TownBuildMoveAreaParam::CalcRequest(TownBuilder& builder) {
    switch (m_Step) {
    // The old point is given up one call before the new one is built. In this command SetUpCheck
    // is the step that builds, and Final is the one that waits.
    case eStep::BuildQue:
        SendBack(builder, m_BackBuildPoint);
        m_Step = eStep::SetUpCheck;
        break;
    case eStep::SetUpCheck: {
        TownBuildUpAreaParam up(m_BuildPointID, m_ManageID, m_ObjID);
        builder.BuildToArea(up);
        m_Step = eStep::Final;
        break;
    }
    case eStep::Final:
        if (builder.IsBuildMngIDToBuildUp(m_ManageID)) {
            m_Enable = false;
        }
        break;
    }
    return m_Enable;
}

TownBuildMoveBufParam::TownBuildMoveBufParam(int backPoint, int buildPoint, int64_t manageID, int objID, int syncKey,
                                             BuildUpEvent callback)
    : m_BackBuildPoint(backPoint), m_BuildPointID(buildPoint), m_ObjID(objID), m_ManageID(manageID), m_SyncKey(syncKey),
      m_EventCall(std::move(callback)) {
    m_Type = eTownRequest::ChangeBuf;
    m_Enable = true;
}

bool TownBuildMoveBufParam::CalcRequest(TownBuilder& builder) {
    switch (m_Step) {
    case eStep::BuildQue:
        SendBack(builder, m_BackBuildPoint);
        m_Step = eStep::SetUpCheck;
        break;
    case eStep::SetUpCheck: {
        // Made anew at each try, so a refusal by the builder leaves nothing behind.
        TownBuildUpBufParam up(m_BuildPointID, m_ManageID, m_ObjID, true, {});
        up.m_AccessLinkID = true;
        if (builder.BuildToPoint(up, false)) {
            m_Step = eStep::Final;
        }
        break;
    }
    case eStep::Final:
        if (builder.IsBuildMngIDToBuildUp(m_ManageID)) {
            // Opening the key lets the TownEventActBackCharaBind that waits for it bring the
            // characters back, now that the building stands. A negative key, such as the -1 that
            // BackLinkCut gives with nothing bound, means that nobody is waiting.
            if (m_SyncKey >= 0) {
                builder.SetActiveSyncKey(m_SyncKey);
            }
            m_Enable = false;
        }
        break;
    }
    return m_Enable;
}

TownPakageDestroy::TownPakageDestroy(Ref<TownBuildLinkPoint> node) : m_Node(std::move(node)) {
    m_Type = eTownRequest::BuildBuf;
    m_Enable = true;
}

bool TownPakageDestroy::CalcRequest(TownBuilder& builder) {
    (void)builder;
    if (!m_Node) {
        m_Enable = false;
        return m_Enable;
    }
    // An enabled package still has requests to play, such as the ending of its handlers; removing
    // it now would cut them short.
    if (m_Node->m_Pakage && m_Node->m_Pakage->IsEnabled()) {
        return m_Enable;
    }
    if (m_Node->m_Pakage) {
        m_Node->m_Pakage->DestroyComponent();
    }
    // Gives up this command's share in the link point.
    m_Node = nullptr;
    m_Enable = false;
    return m_Enable;
}

TownEventActBackCharaBind::TownEventActBackCharaBind(int64_t manageID, int syncKey)
    : m_LinkManageID(manageID), m_SyncUID(syncKey) {
    m_Type = eTownRequest::BackCharaBind;
    m_Enable = true;
}

bool TownEventActBackCharaBind::CalcRequest(TownBuilder& builder) {
    // Until the key is active the command stays queued and the characters stay unbound.
    if (!builder.IsActiveSyncKey(m_SyncUID)) {
        return m_Enable;
    }
    // The key serves once and is taken back before the characters are told.
    builder.DelSyncKey(m_SyncUID);
    for (const Handle<ITownObjectHandler>& chara : m_LinkChara) {
        // A character may have gone during the wait; its handle is then empty and is skipped.
        if (chara) {
            chara->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::Rebind));
        }
    }
    m_Enable = false;
    return m_Enable;
}
