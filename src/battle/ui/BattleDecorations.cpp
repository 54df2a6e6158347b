/*
 * Drives three small battle decorations. The element icon shows the old element while its clip
 * runs and takes the new one in ApplyAfter, while the gears and the gleam move a little in each
 * Update, scaled by Time::Delta.
 */
#include "battle/ui/BattleDecorations.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "ui/widgets/marks/KindIcons.h"

FIELDS(BattleElementChange, m_Icon, m_Animation);
REQUIRED(BattleElementChange, m_Icon, m_Animation);
FIELDS(GearParent);
FIELDS(HPBarGleam, m_Bar, m_Gleam);
REQUIRED(HPBarGleam, m_Bar, m_Gleam);
METHODS(BattleElementChange, ApplyAfter);

namespace {

// Depth first, a node before its children; GearParent's alternate turning follows this order.
void CollectRects(const Handle<Node>& node, std::vector<Handle<Node>>& into) {
    if (node->IsRect()) {
        into.push_back(node);
    }
    for (const Handle<Node>& child : node->Children()) {
        CollectRects(child, into);
    }
}

} // namespace

void BattleElementChange::Apply(eElementType element) {
    m_Icon->Apply(element);
    m_After = element;
}

void BattleElementChange::Play(eElementType before, eElementType after) {
    m_Icon->Apply(before);
    m_After = after;
    if (m_Animation->States().empty()) {
        return;
    }
    const Ref<ClipState>& clip = m_Animation->States().front();
    m_Animation->Stop();
    clip->SetNormalizedTime(0);
    clip->speed = 1;
    m_Animation->Play(clip->name);
}

void BattleElementChange::ApplyAfter() {
    m_Icon->Apply(m_After);
}

void GearParent::OnStart() {
    m_Gears.clear();
    CollectRects(GetNode(), m_Gears);
}

void GearParent::SetSpeed(float speed, bool reverse) {
    // The default is chosen before the turn is reversed: SetSpeed(-1, true) gives -200.
    m_Speed = speed < 0 ? DEFAULT_SPEED : speed;
    if (reverse) {
        m_Speed = -m_Speed;
    }
}

void GearParent::Update() {
    if (m_Speed == 0) {
        return;
    }
    const float turn = m_Speed * Time::Delta();
    // Index 0 is the component's own node when that is a rect, and turning it would carry every
    // gear below it round.
    for (size_t i = 1; i < m_Gears.size(); ++i) {
        const float z = m_Gears[i]->LocalEulerAngles().z + (i % 2 == 1 ? turn : -turn);
        m_Gears[i]->SetLocalEulerAngles({0, 0, z});
    }
}

void HPBarGleam::Update() {
    const Handle<Node>& area = GetNode();
    const Vector2 parentSize = area->Parent()->Size();
    area->SetSize({parentSize.x * m_Bar->FillAmount(), area->Size().y});
    m_Rate += Time::Delta() * SPEED;
    // One bar plus one gleam width a second; the rest of the way to MAXRATE is the pause between
    // sweeps.
    m_Gleam->SetAnchoredPosition({(parentSize.x + m_Gleam->Size().x) * m_Rate, 0});
    if (m_Rate > MAXRATE) {
        m_Rate = 0;
    }
}
