/*
 * Keeps the handlers bound to one building in a packed table and spreads them around its base
 * position by sending them move events. Binding or unbinding a handler queues the map on the
 * builder, and CalcRequest later places all of them in one go. When the building moves,
 * BackLinkCut empties the table and hands the handlers to a command that waits for a sync key.
 */
#include "town/world/BindTownCharaMap.h"

#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuilder.h"

BindTownCharaMap::BindTownCharaMap(int64_t manageID, Handle<TownBuilder> builder)
    : m_Builder(std::move(builder)), m_ManageID(manageID) {
    m_Type = eTownRequest::BuildBuf;
}

void BindTownCharaMap::SetLinkBindKey(const Handle<Node>& transform, int layer, float offset) {
    // The position is copied, so this has to be called again once the building stands elsewhere.
    m_BasePos = transform->Position();
    m_LayerID = layer;
    m_OffsetPos = offset;
}

void BindTownCharaMap::ChangeManageID(int64_t manageID) {
    m_ManageID = manageID;
    m_ViewAct = true;
}

void BindTownCharaMap::Queue() {
    // m_Enable marks the map as already queued: several binds before the next CalcRequest cause
    // one placement. CalcRequest clears it, which lets a later change queue the map again.
    if (!m_Enable && m_Builder) {
        m_Enable = m_Builder->EventRequest(RefTo(this));
    }
}

void BindTownCharaMap::BindSceneObject(const Handle<ITownObjectHandler>& handler) {
    // Slots from m_BindObjNum on are spare and empty, so the search stops before them.
    const auto bound = m_BindObject.begin() + m_BindObjNum;
    if (std::find(m_BindObject.begin(), bound, handler) != bound) {
        return;
    }
    if (m_BindObjNum >= m_BindObjMax) {
        m_BindObjMax += 2;
        m_BindObject.resize(m_BindObjMax);
    }
    handler->SetEnableRender(m_ViewAct);
    m_BindObject[m_BindObjNum++] = handler;
    Queue();
}

void BindTownCharaMap::ReBindSceneObject(const Handle<ITownObjectHandler>& handler) {
    const auto bound = m_BindObject.begin() + m_BindObjNum;
    const auto found = std::find(m_BindObject.begin(), bound, handler);
    if (found == bound) {
        return;
    }
    // Closing the gap keeps the others in order and the table packed, which the loops up to
    // m_BindObjNum rely on.
    std::move(found + 1, bound, found);
    m_BindObject[--m_BindObjNum] = {};
    Queue();
}

int BindTownCharaMap::BackLinkCut(TownBuilder& builder, int64_t manageID, int layer, int syncKey) {
    if (m_BindObjNum == 0) {
        return -1;
    }
    const int key = builder.CreateSyncKey(syncKey);
    const auto rebind = MakeRef<TownEventActBackCharaBind>(manageID, key);
    const auto cut = MakeRef<TownHandleActionLinkCut>(Handle<Node>(), manageID, layer);
    for (int i = 0; i < m_BindObjNum; ++i) {
        const Handle<ITownObjectHandler> handler = std::exchange(m_BindObject[i], {});
        if (handler) {
            handler->RecvEvent(cut);
            rebind->AddChara(handler);
        }
    }
    // Posted after the loop, when the command holds all the characters it has to bring back.
    builder.EventRequest(rebind);
    m_BindObjNum = 0;
    return key;
}

void BindTownCharaMap::SetViewActive(bool flag) {
    m_ViewAct = flag;
    for (int i = 0; i < m_BindObjNum; ++i) {
        if (m_BindObject[i]) {
            m_BindObject[i]->SetEnableRender(flag);
        }
    }
}

bool BindTownCharaMap::CalcRequest(TownBuilder& builder) {
    (void)builder;
    CalcCharaPopIconPos(m_ManageID, m_LayerID, m_OffsetPos);
    m_Enable = false;
    return m_Enable;
}

void BindTownCharaMap::CalcCharaPopIconPos(int64_t manageID, int layer, float offset) {
    const int n = m_BindObjNum;
    // The layer goes to depth in whole tens: a layer of 35 stands 4 in front.
    const float z = m_BasePos.z - static_cast<float>(layer / 10 + 1);
    // Taking 1 off first avoids an empty top row: 10 icons give 9 / 5 + 1 = 2 rows, 11 give 3.
    const int rows = (n - 1) / 5 + 1;
    for (int i = 0; i < n; ++i) {
        Vector3 at{0, 0, z};
        if (n < 5) {
            // One centred row, 0.7 apart: three icons stand at +0.7, 0 and -0.7 from the base.
            at.x = m_BasePos.x + static_cast<float>(n - 1) * 0.35f - 0.7f * static_cast<float>(i);
            at.y = m_BasePos.y + offset;
        } else {
            const int row = i / 5;
            // The last row holds the remainder and is centred by its own size: of 7 icons, the
            // last two get columns 1 and 0, at -0.35 and +0.35.
            const int size = row < rows - 1 ? 5 : n - row * 5;
            const int column = i % size;
            at.x = m_BasePos.x -
                   ((static_cast<float>(column) / static_cast<float>(size) - 0.5f) * static_cast<float>(size) + 0.5f) *
                       0.7f;
            at.y = m_BasePos.y + offset + static_cast<float>(row) * 0.7f;
        }
        const auto move = MakeRef<TownHandleActionMovePos>(manageID, layer);
        move->m_MovePos = at;
        if (m_BindObject[i]) {
            m_BindObject[i]->RecvEvent(move);
        }
    }
}
