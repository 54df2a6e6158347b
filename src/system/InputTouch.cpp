/*
 * Turns the platform's raw touches into slots, double-touch records and one followed touch for
 * each hand, which the query methods at the end read. Update drives it: it ages the double-touch
 * records, lets Track route the touches by phase, and last releases slots and hands whose touch
 * was not seen. A touch that ends keeps its slot until the next Update, so queries made in between
 * can still see the end. Create has to run before Inst is used.
 */
#include "system/InputTouch.h"

#include "system/AspectScopeFilter.h"

namespace {

using Hand = InputTouch::eHandID;

constexpr std::array HANDS{Hand::eLeft, Hand::eRight};

PerRun<Ref<InputTouch>> s_Instance;

float ShorterScreenSide() {
    return std::min(Screen::Size().x, Screen::Size().y);
}

// Gives zero below the dead zone, which, being above 0, also keeps the division away from a zero
// distance. An offset of (3, 4) becomes (0.6, 0.8, 5).
Vector3 DirectionAndDistance(Vector2 offset, float deadZone) {
    const float distance = offset.Length();
    return distance >= deadZone ? Vector3(offset / distance, distance) : Vector3();
}

// Fields not named here take their defaults, so a reused slot carries over no trigger or
// differences from its earlier touch.
TOUCH_INFO FreshTouch(int fingerID, Vector2 pos) {
    return {.m_StartPos = pos,
            .m_CurrentPos = pos,
            .m_OldPos = pos,
            .m_RawPos = pos,
            .m_FingerID = fingerID,
            .m_bAvailable = true};
}

} // namespace

const Ref<InputTouch>& InputTouch::Inst() {
    return *s_Instance;
}

// A repeated call keeps the instance, with the distances it took when it was made, but frees its
// touch slots again.
void InputTouch::Create() {
    if (!*s_Instance) {
        *s_Instance = MakeRef<InputTouch>();
    }
    Inst()->Init();
}

// On a 1920 by 1080 screen these come to 1.08, 1.08, 480 and 0.54 pixels. They are constant, so a
// later change of screen size does not reach them.
InputTouch::InputTouch()
    : THRESHOLD_SAMETOUCH_PIX(ShorterScreenSide() * THRESHOLD_SAMETOUCH_RATIO),
      THRESHOLD_SAMEDBLTOUCH_PIX(ShorterScreenSide() * THRESHOLD_SAMEDBLTOUCH_RATIO),
      THRESHOLD_SWITCH_HAND(Screen::Size().x * THRESHOLD_SWITCH_HAND_COEFF),
      THRESHOLD_FLICK(ShorterScreenSide() * THRESHOLD_FLICK_RATIO) {}

void InputTouch::Init() {
    for (TOUCH_INFO& slot : m_TouchInfo) {
        slot.m_bAvailable = false;
    }
}

void InputTouch::Update() {
    // Comes before the touches are read, so a double touch completed in the last Update is cleared
    // here and its trigger lasts from one Update to the next.
    AgeDoubleTouches();
    std::array<bool, TOUCH_MAX> seen{};
    for (const Touch& touch : Input::Touches().first(std::min(Input::TouchCount(), TOUCH_MAX))) {
        const int idx = Track(touch);
        if (idx == INVALIDATE_IDX) {
            continue;
        }
        TOUCH_INFO& slot = m_TouchInfo[idx];
        slot.m_bAvailable = true;
        slot.m_RawPos = touch.position;
        slot.m_TouchPhase = touch.phase;
        seen[idx] = true;
    }
    ReleaseUnseen(seen);
}

void InputTouch::AgeDoubleTouches() {
    for (DOUBLE_TOUCH_INFO& record : m_DblTouchInfo) {
        if (!record.IsAvailable()) {
            continue;
        }
        record.m_Time += Time::Delta();
        if (record.m_Time >= THRESHOLD_DBLTOUCH_FRAME || record.IsTrigger()) {
            record.Clear();
        }
    }
}

// A canceled touch reports no slot, so ReleaseUnseen frees the slot in this same Update, with no
// trigger and no double-touch count.
int InputTouch::Track(const Touch& touch) {
    if (touch.phase == TouchPhase::Canceled) {
        return INVALIDATE_IDX;
    }
    if (touch.phase == TouchPhase::Began) {
        return BeginTouch(touch);
    }
    const bool ends = touch.phase == TouchPhase::Ended;
    const int idx = SearchTouchInfo(touch.fingerId);
    if (idx != INVALIDATE_IDX) {
        if (!ends) {
            // Has to precede UpdateSlotAndHand, because it compares the new position with the one
            // the hand still holds from the previous Update.
            SwitchHand(idx, touch.position);
        }
        UpdateSlotAndHand(idx, touch.position, ends);
    }
    // Searched apart from the slots, so a touch that found no free slot can still count. Starting
    // from empty records, a second tap with the same finger id opens its own record, but the
    // search finds the first one, whose count goes from 1 to 2 and triggers.
    if (const int doubleIdx = SearchDoubleTouchInfo(touch.fingerId); ends && doubleIdx != INVALIDATE_IDX) {
        UpdateTouchCnt(doubleIdx, touch.position);
    }
    return idx;
}

int InputTouch::BeginTouch(const Touch& touch) {
    if (const int doubleIdx = GetEmptyDoubleTouchInfo(); doubleIdx != INVALIDATE_IDX) {
        m_DblTouchInfo[doubleIdx].Start(touch.fingerId, touch.position);
    }
    const int idx = GetEmptyTouchInfo();
    if (idx != INVALIDATE_IDX) {
        m_TouchInfo[idx] = FreshTouch(touch.fingerId, touch.position);
        // A touch on the left half goes to the right hand if the left is taken. One on the right
        // half is not offered to the left, and stays without a hand if the right is taken.
        const bool isForLeft = !IsAvailable(Hand::eLeft) && IsThisTouchOnHand(touch.position, Hand::eLeft);
        GiveToHand(isForLeft ? Hand::eLeft : Hand::eRight, idx, touch.position);
    }
    return idx;
}

void InputTouch::SwitchHand(int idx, Vector2 pos) {
    const Hand side = IsThisTouchOnHand(pos, Hand::eLeft) ? Hand::eLeft : Hand::eRight;
    const Hand other = side == Hand::eLeft ? Hand::eRight : Hand::eLeft;
    if (SlotOf(other) == idx && std::abs(pos.x - GetInfo(other).m_CurrentPos.x) >= THRESHOLD_SWITCH_HAND) {
        GiveToHand(side, idx, pos);
        SlotOf(other) = INVALIDATE_IDX;
    }
}

// Does nothing if the hand already follows a touch, so a newcomer cannot displace it.
void InputTouch::GiveToHand(Hand hand, int idx, Vector2 pos) {
    if (!IsAvailable(hand)) {
        SlotOf(hand) = idx;
        MakeHandTouchInfo(hand, m_TouchInfo[idx], pos);
    }
}

void InputTouch::UpdateSlotAndHand(int idx, Vector2 pos, bool bPhaseEnd) {
    UpdateTouchInfo(m_TouchInfo[idx], pos, bPhaseEnd);
    for (const Hand hand : HANDS) {
        if (SlotOf(hand) == idx) {
            return UpdateTouchInfo(m_HandTouchInfo[ToInt(hand)], pos, bPhaseEnd);
        }
    }
}

void InputTouch::ReleaseUnseen(const std::array<bool, TOUCH_MAX>& seen) {
    m_AvailableTouchCnt = 0;
    for (int idx = 0; idx < TOUCH_MAX; ++idx) {
        // Adds the old state while storing the new one. A touch that ended in the last Update
        // still counts 1 here, then its slot becomes free.
        m_AvailableTouchCnt += std::exchange(m_TouchInfo[idx].m_bAvailable, seen[idx]);
    }
    for (const Hand hand : HANDS) {
        // Must follow the loop above, which decides whether the hand's slot is still in use.
        if (IsAvailable(hand) && !IsAvailable(SlotOf(hand))) {
            SlotOf(hand) = INVALIDATE_IDX;
            m_HandTouchInfo[ToInt(hand)].m_bAvailable = false;
        }
    }
}

int InputTouch::SearchTouchInfo(int fingerID) const {
    // Finger ids are reused, so a released slot may carry the id of a touch that lives in a later one.
    const auto isOwn = [fingerID](const TOUCH_INFO& slot) { return slot.m_FingerID == fingerID; };
    const int live = FindIndex(m_TouchInfo, [&](const TOUCH_INFO& slot) { return slot.m_bAvailable && isOwn(slot); });
    return live != INVALIDATE_IDX ? live : FindIndex(m_TouchInfo, isOwn);
}

// A slot whose touch ended in the last Update still counts as taken until ReleaseUnseen, so a
// touch beginning now gets another one, or none if the rest are in use.
int InputTouch::GetEmptyTouchInfo() const {
    return FindIndex(m_TouchInfo, [](const TOUCH_INFO& slot) { return !slot.m_bAvailable; });
}

int InputTouch::SearchDoubleTouchInfo(int fingerID) const {
    return FindIndex(m_DblTouchInfo,
                     [fingerID](const DOUBLE_TOUCH_INFO& record) { return record.m_FingerID == fingerID; });
}

// m_OldPos has to be saved before m_CurrentPos is replaced. With a distance of 1.08, a finger 1
// pixel from its start leaves m_CurrentPos on the start, while one at (3, 4) from it gives a
// distance of 5 and puts m_CurrentPos on the finger.
void InputTouch::UpdateTouchInfo(TOUCH_INFO& record, Vector2 curPos, bool bPhaseEnd) const {
    record.m_OldPos = record.m_CurrentPos;
    record.m_DiffFromStart = DirectionAndDistance(curPos - record.m_StartPos, THRESHOLD_SAMETOUCH_PIX);
    record.m_DiffFromPrev = DirectionAndDistance(curPos - record.m_OldPos, THRESHOLD_SAMETOUCH_PIX);
    record.m_CurrentPos = record.m_StartPos + record.m_DiffFromStart.XY() * record.m_DiffFromStart.z;
    record.m_RawPos = curPos;
    if (bPhaseEnd && record.m_DiffFromStart.z == 0) {
        record.m_bTrigger = true;
    }
}

void InputTouch::UpdateTouchCnt(int idx, Vector2 pos) {
    if (Distance(pos, m_DblTouchInfo[idx].m_StartPos) <= THRESHOLD_SAMEDBLTOUCH_PIX) {
        ++m_DblTouchInfo[idx].m_TouchCnt;
    }
}

void InputTouch::MakeHandTouchInfo(Hand hand, const TOUCH_INFO& slotRecord, Vector2 curPos) {
    m_HandTouchInfo[ToInt(hand)] = FreshTouch(slotRecord.m_FingerID, curPos);
}

// The middle belongs to the left: at a width of 1920, x = 960 is left and 961 is right.
bool InputTouch::IsThisTouchOnHand(Vector2 position, Hand hand) {
    return (position.x <= Screen::Size().x / 2) == (hand == Hand::eLeft);
}

bool InputTouch::DetectTriggerOfSingleTouch(Vector2& pos, int idx) const {
    pos = {};
    const TOUCH_INFO& slot = m_TouchInfo.at(idx);
    // The raw position, since m_CurrentPos stays on the start for small movements.
    const Vector2 end = slot.m_RawPos;
    if (!slot.m_bAvailable || slot.m_TouchPhase != TouchPhase::Ended ||
        Distance(end, slot.m_StartPos) >= THRESHOLD_SAMETOUCH_PIX * Screen::Dpi()) {
        return false;
    }
    const float bar = AspectScopeFilter::SideBarWidth();
    if (end.x < bar || end.x > Screen::Size().x - bar || end.y < 0 || end.y > Screen::Size().y) {
        return false;
    }
    pos = end;
    return true;
}

bool InputTouch::IsTriggerOfDoubleTouch(int idx) const {
    return m_DblTouchInfo.at(idx).IsAvailable() && m_DblTouchInfo.at(idx).IsTrigger();
}

// `idx` counts double-touch records, not touch slots. The position is where the record's first
// touch began.
bool InputTouch::DectectTriggerOfDoubleTouch(Vector2& pos, int idx) const {
    const bool isTrigger = IsTriggerOfDoubleTouch(idx);
    pos = isTrigger ? m_DblTouchInfo[idx].m_StartPos : Vector2();
    return isTrigger;
}

// Compares positions that have passed the dead zone, so a finger still near its start gives no
// movement. Unlike m_DiffFromStart, `dir` holds the whole movement in x and y, not a unit
// direction.
bool InputTouch::GetFlick(Vector3& dir, Vector3& start, Vector3& end, int idx) const {
    dir = start = end = {};
    const TOUCH_INFO& slot = m_TouchInfo.at(idx);
    const Vector2 move = slot.m_CurrentPos - slot.m_OldPos;
    if (!slot.m_bAvailable || move.Length() < THRESHOLD_FLICK) {
        return false;
    }
    dir = Vector3(move, move.Length());
    start = Vector3(slot.m_OldPos);
    end = Vector3(slot.m_CurrentPos);
    return true;
}

bool InputTouch::GetFlick(Vector3& dir, int idx) const {
    Vector3 start;
    Vector3 end;
    return GetFlick(dir, start, end, idx);
}
