/*
 * Seats characters on a chair or bench and keeps track of who holds which seat. SetUpObjectKey
 * wraps each seat node it finds in a locator, and the other methods work through the locators'
 * common base, whether one stands for a single seat or a row of places. IsInRange,
 * GetAttachTransform and SetLinkObject share the search in CalcAttachIndex, so they agree on the
 * seat for a given cell. A locator holds one link, a bench included, and m_ActionWait rises and
 * falls with the links that are set.
 */
#include "room/object/furniture/RoomObjectCtrlChair.h"

#include "room/RoomUtility.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/object/furniture/RoomObjectCtrlBase.h"

FIELDS(RoomObjectCtrlChair);

using CharacterDefine::eDir;

namespace {

constexpr float NO_DISTANCE = 1000000;
/// Single seats, in the order they are looked for.
constexpr const char* SEAT_NAMES[] = {"LOC_3", "LOC_2", "LOC_1", "LOC_0"};

} // namespace

void RoomObjectCtrlChair::LocaterInfoSingle::SetUpLoc(const Handle<Node>& node) {
    m_Link = {};
    m_Trs = node;
    m_GridPos = RoomUtility::CalcDummyGridPos(node->LocalPosition());
}

void RoomObjectCtrlChair::LocaterInfoMulti::SetUpRoc(const Handle<Node>& node) {
    m_Link = {};
    // Both lists grow together, so one subindex names a node and its cell. They are not emptied
    // here, which means one call per object.
    for (const auto& child : node->Children()) {
        m_Trs.push_back(child);
        m_GridPos.push_back(RoomUtility::CalcDummyGridPos(child->LocalPosition()));
    }
    m_DataNum = int(m_Trs.size());
}

Handle<Node> RoomObjectCtrlChair::LocaterInfoMulti::GetTrs(int fsubindex) const {
    return HasIndex(m_Trs, fsubindex) ? m_Trs[fsubindex] : Handle<Node>();
}

// With no places, fsubid stays 0 and the returned point belongs to no node; IsBind tells that case
// apart.
Vector2 RoomObjectCtrlChair::LocaterInfoMulti::GetNearPos(int& fsubid, float fposx, float fposy) const {
    fsubid = 0;
    float best = NO_DISTANCE;
    Vector2 near;
    for (int i = 0; i < m_DataNum; ++i) {
        const float distance = (m_GridPos[i] - Vector2(fposx, fposy)).SqrLength();
        if (distance < best) {
            best = distance;
            fsubid = i;
            near = m_GridPos[i];
        }
    }
    return near;
}

void RoomObjectCtrlChair::SetUpObjectKey(const Handle<Node>& model) {
    m_ActionWait = m_EntryLocater = m_EntryLocaterMax = 0;
    m_Locator.clear();
    // This order fixes the locator index, which decides ties in CalcAttachIndex and the draw order
    // in LinkObjectParam. A model with LOC_1 and LOC_0 gets LOC_1 at index 0 and LOC_0 at index 1.
    for (const char* name : SEAT_NAMES) {
        if (const auto node = RoomUtility::FindTransform(model, name, FIND_COUNT_S)) {
            auto seat = std::make_unique<LocaterInfoSingle>();
            seat->SetUpLoc(node);
            m_Locator.push_back(std::move(seat));
        }
    }
    if (const auto bench = RoomUtility::FindTransform(model, "ROC_0", FIND_COUNT_S)) {
        auto seats = std::make_unique<LocaterInfoMulti>();
        seats->SetUpRoc(bench);
        m_Locator.push_back(std::move(seats));
    }
    m_EntryLocater = m_EntryLocaterMax = int(m_Locator.size());
    HideInitNodes(model, FIND_COUNT_S);
}

int RoomObjectCtrlChair::CalcAttachIndex(int& fsubindex, float fgridx, float fgridy) const {
    const Vector2 local = ToLocalCell(fgridx, fgridy);
    fsubindex = 0;
    int best = -1;
    float bestDistance = NO_DISTANCE;
    for (int i = 0; i < int(m_Locator.size()); ++i) {
        // Each locator writes its place into a local variable, so fsubindex changes only when that
        // locator becomes the best so far.
        int sub = 0;
        const Vector2 near = m_Locator[i]->GetNearPos(sub, local.x, local.y);
        const float distance = (near - local).SqrLength();
        // The strict comparison lets the earlier locator win when two are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            fsubindex = sub;
        }
    }
    return best;
}

bool RoomObjectCtrlChair::IsInRange(int gridX, int gridY, int fdir) {
    if (!IsInRangeOnBlock(gridX, gridY, fdir)) {
        return false;
    }
    int sub = 0;
    const int index = CalcAttachIndex(sub, float(gridX), float(gridY));
    return index >= 0 && !m_Locator[index]->m_Link;
}

Handle<Node> RoomObjectCtrlChair::GetAttachTransform(Vector2 flinkpos) {
    int sub = 0;
    const int index = CalcAttachIndex(sub, flinkpos.x, flinkpos.y);
    if (index >= 0 && m_Locator[index]->IsBind()) {
        return m_Locator[index]->GetTrs(sub);
    }
    // Reached when there is no locator, or when the nearest is a bench without children; the
    // chair's own node stands in.
    return GetNode();
}

void RoomObjectCtrlChair::ActivateLinkObject(bool flg) {
    m_isActiveLinkObject = flg;
    for (const auto& locator : m_Locator) {
        if (locator->m_Link) {
            locator->m_Link->ActivateLinkObject(flg);
            locator->m_Link->BlockData()->ActivateLinkObject(flg);
        }
    }
}

void RoomObjectCtrlChair::SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) {
    ShareLinkFlags(plink, fattach);
    if (fattach) {
        if (plink) {
            plink->BlockData()->SetAttachObject(true);
        }
        if (!plink || m_ActionWait >= m_EntryLocaterMax) {
            return;
        }
        int sub = 0;
        // The seat follows from the character's block position at this moment, so that position
        // must be set before linking.
        const int index = CalcAttachIndex(sub, plink->BlockData()->PosSpaceX(), plink->BlockData()->PosSpaceY());
        if (index >= 0 && !m_Locator[index]->m_Link) {
            m_Locator[index]->m_Link = plink;
            ++m_ActionWait;
        }
        return;
    }
    if (m_ActionWait <= 0) {
        return;
    }
    for (const auto& locator : m_Locator) {
        // The test of plink keeps a null handle from matching an empty seat, which would lower the
        // count with nobody leaving.
        if (locator->m_Link.Get() == plink.Get() && plink) {
            locator->m_Link = {};
            --m_ActionWait;
            return;
        }
    }
}

void RoomObjectCtrlChair::LinkObjectParam(int forder, float fposz) {
    if (m_ActionWait <= 0) {
        return;
    }
    for (int i = 0; i < int(m_Locator.size()); ++i) {
        const auto& link = m_Locator[i]->m_Link;
        if (link && link->IsActiveLinkObject()) {
            // Each seat gets its own order: with forder 10, the link at index 0 gets 11 and the
            // one at index 2 gets 13.
            link->SetSortingOrder(fposz - 0.3f, forder + i + 1, true);
        }
    }
}

bool RoomObjectCtrlChair::TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) {
    RoomObjectCtrlBase::LongPress(*this, fstep, m_TouchStepUp, m_TouchTime);
    return !fgrid.IsMoveSlide();
}

void RoomObjectCtrlChair::AbortLinkEventObj() {
    for (const auto& locator : m_Locator) {
        if (const auto chara = locator->m_Link.As<RoomObjectCtrlChara>()) {
            chara->AbortObjEventMode();
        }
    }
}
