/*
 * Offers a bed's single lying place to characters and passes visibility, draw order, wake-up and
 * abort calls on to whoever is linked to it. SetUpObjectKey has to run first: it finds the place
 * and sets the capacity to one, or leaves it at zero when the model has no such node. After that
 * m_ActionWait is both the number of filled slots and the index of the next free one, so m_Locator
 * fills from the front and empties from the back.
 */
#include "room/object/furniture/RoomObjectCtrlBedding.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "room/RoomUtility.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "system/GameSystem.h"

FIELDS(RoomObjectCtrlBedding);

using CharacterDefine::eDir;

namespace {

// Compared with squared distances, so a point 1000 cells away or farther is not picked.
constexpr float NO_DISTANCE = 1000000;

} // namespace

void RoomObjectCtrlBedding::SetUpObjectKey(const Handle<Node>& model) {
    // Counts and list are reset together, because m_ActionWait is used as an index into m_Locator.
    m_ActionWait = m_EntryLocater = m_EntryLocaterMax = m_LockCnt = 0;
    m_Locator.clear();
    if (const auto loc = RoomUtility::FindTransform(model, "LOC_0", FIND_COUNT_S)) {
        m_Locator.push_back({loc, {}, RoomUtility::CalcDummyGridPos(loc->LocalPosition())});
        m_EntryLocater = m_EntryLocaterMax = 1;
    }
    // A sleeper is always drawn with its bed.
    m_isActiveLinkObject = true;
    m_BlockData->ActivateLinkObject(true);
}

int RoomObjectCtrlBedding::CalcAttachIndex(float fgridx, float fgridy) const {
    // m_GridPos comes from the node's local position, so the room cell goes through ToLocalCell
    // before the two are compared.
    const Vector2 local = ToLocalCell(fgridx, fgridy);
    int best = -1;
    float bestDistance = NO_DISTANCE;
    for (int i = 0; i < int(m_Locator.size()); ++i) {
        const float distance = (m_Locator[i].m_GridPos - local).SqrLength();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

bool RoomObjectCtrlBedding::IsInRange(int gridX, int gridY, int fdir) {
    if (!IsInRangeOnBlock(gridX, gridY, fdir)) {
        return false;
    }
    const int index = CalcAttachIndex(float(gridX), float(gridY));
    // A cell on the bed is still refused while the place nearest to it has a sleeper.
    return index >= 0 && !m_Locator[index].m_Link;
}

Handle<Node> RoomObjectCtrlBedding::GetAttachTransform(Vector2 flinkpos) {
    const int index = CalcAttachIndex(flinkpos.x, flinkpos.y);
    return index >= 0 ? m_Locator[index].m_Trs : Handle<Node>(GetNode());
}

void RoomObjectCtrlBedding::ActivateLinkObject(bool flg) {
    m_isActiveLinkObject = flg;
    for (const auto& locator : m_Locator) {
        if (locator.m_Link) {
            locator.m_Link->ActivateLinkObject(flg);
            locator.m_Link->BlockData()->ActivateLinkObject(flg);
        }
    }
}

void RoomObjectCtrlBedding::SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) {
    ShareLinkFlags(plink, fattach);
    if (fattach) {
        if (plink) {
            plink->BlockData()->SetAttachObject(true);
        }
        if (m_ActionWait < m_EntryLocaterMax) {
            m_Locator[m_ActionWait].m_Link = plink;
            ++m_ActionWait;
        }
        return;
    }
    // The last to lie down gets up first, whoever is named.
    if (m_ActionWait > 0) {
        // The count is one past the last filled slot, so it is lowered before it serves as the
        // index.
        --m_ActionWait;
        m_Locator[m_ActionWait].m_Link = {};
    }
}

void RoomObjectCtrlBedding::LinkObjectParam(int forder, float fposz) {
    if (m_ActionWait <= 0) {
        return;
    }
    for (const auto& locator : m_Locator) {
        if (locator.m_Link && locator.m_Link->IsActiveLinkObject()) {
            locator.m_Link->SetSortingOrder(fposz - 0.3f, forder + 1, true);
        }
    }
}

bool RoomObjectCtrlBedding::TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) {
    if (fstep == eTouchStep::End) {
        bool woken = false;
        for (const auto& locator : m_Locator) {
            if (const auto chara = locator.m_Link.As<RoomObjectCtrlChara>()) {
                chara->SetWakeUpAction(true);
                woken = true;
            }
        }
        // The select sound is for a tap that woke nobody.
        if (!woken) {
            if (const auto system = GameSystem::Inst(); system && system->SoundMng()) {
                system->SoundMng()->PlaySE(eSoundSeListDB::ROOM_OBJ_SELECT, {}, 1, 0);
            }
        }
    }
    return !fgrid.IsMoveSlide();
}

void RoomObjectCtrlBedding::AbortLinkEventObj() {
    for (const auto& locator : m_Locator) {
        if (const auto chara = locator.m_Link.As<RoomObjectCtrlChara>()) {
            chara->AbortObjEventMode();
        }
    }
}

void RoomObjectCtrlBedding::Destroy() {
    if (m_ActionWait > 0) {
        // Cleared before the abort calls, so code that runs inside them already sees the bed as
        // unavailable.
        m_IsAvailable = false;
        AbortLinkEventObj();
    }
    RoomObjectModel::Destroy();
}
