#pragma once

#include "platform/input/Input.h"

/// One touch slot. Positions are screen pixels, y up.
struct TOUCH_INFO {
    Vector2 m_StartPos;
    /// Stays on the start while the finger is within the same-touch distance of it.
    Vector2 m_CurrentPos;
    Vector2 m_OldPos;
    /// Both are a unit direction in x and y with the distance in z, and zero below the same-touch distance.
    Vector3 m_DiffFromStart;
    Vector3 m_DiffFromPrev;
    Vector2 m_RawPos;
    TouchPhase m_TouchPhase = TouchPhase::Began;
    /// Kept after the slot is released.
    int m_FingerID = 0;
    /// Also in the frame in which the touch ends.
    bool m_bAvailable = false;
    /// It ended within the same-touch distance of its start.
    bool m_bTrigger = false;
};

struct DOUBLE_TOUCH_INFO {
    void Start(int fingerID, Vector2 startPos) { *this = {startPos, fingerID, 0, 0}; }
    void Clear() { m_FingerID = -1; }
    bool IsAvailable() const { return m_FingerID != -1; }
    bool IsTrigger() const { return m_TouchCnt > 1; }

    Vector2 m_StartPos;
    int m_FingerID = 0;
    float m_Time = 0;
    /// How many touches ended near the start.
    int m_TouchCnt = 0;
};

/// Follows up to three touches in slots that stay theirs, with taps, flicks, double taps and a touch for each hand.
/// The root object updates it before anything else. It knows nothing of what lies under a touch.
class InputTouch {
public:
    enum class eHandID { eRight, eLeft, eMax };

    static constexpr int INVALIDATE_IDX = -1;
    static constexpr int TOUCH_MAX = 3;
    // Distances, for each pixel of the screen's shorter side.
    static constexpr float THRESHOLD_SAMETOUCH_RATIO = 0.001f;
    static constexpr float THRESHOLD_SAMEDBLTOUCH_RATIO = 0.001f;
    static constexpr float THRESHOLD_FLICK_RATIO = 0.0005f;
    /// The life of a double-touch record, in seconds.
    static constexpr float THRESHOLD_DBLTOUCH_FRAME = 10;
    /// For each pixel of the screen's width.
    static constexpr float THRESHOLD_SWITCH_HAND_COEFF = 0.25f;

    /// Empty before Create.
    static const Ref<InputTouch>& Inst();
    static void Create();

    /// Takes its distances from the screen as it is now.
    InputTouch();

    void Init();
    void Update();

    bool IsAvailable(int idx) const { return m_TouchInfo.at(idx).m_bAvailable; }
    bool IsAvailable(eHandID tid) const { return m_HandIdToIdx.at(ToInt(tid)) != INVALIDATE_IDX; }
    TOUCH_INFO GetInfo(int idx) const { return m_TouchInfo.at(idx); }
    TOUCH_INFO GetInfo(eHandID tid) const { return m_HandTouchInfo.at(ToInt(tid)); }
    /// A touch is counted once more in the frame after its end.
    int GetAvailableTouchCnt() const { return m_AvailableTouchCnt; }

    // These zero their results when they answer false.

    /// Whether the slot's touch ended in this frame near its start, and between the side bars.
    bool DetectTriggerOfSingleTouch(Vector2& pos, int idx) const;
    bool IsTriggerOfDoubleTouch(int idx) const;
    bool DectectTriggerOfDoubleTouch(Vector2& pos, int idx) const;
    /// `dir` is this frame's movement, with its length in z.
    bool GetFlick(Vector3& dir, Vector3& start, Vector3& end, int idx) const;
    bool GetFlick(Vector3& dir, int idx) const;

private:
    void AgeDoubleTouches();
    /// Gives the touch's slot, or INVALIDATE_IDX.
    int Track(const Touch& touch);
    int BeginTouch(const Touch& touch);
    void SwitchHand(int idx, Vector2 pos);
    void GiveToHand(eHandID hand, int idx, Vector2 pos);
    void UpdateSlotAndHand(int idx, Vector2 pos, bool bPhaseEnd);
    void ReleaseUnseen(const std::array<bool, TOUCH_MAX>& seen);

    int SearchTouchInfo(int fingerID) const;
    int GetEmptyTouchInfo() const;
    int SearchDoubleTouchInfo(int fingerID) const;
    int GetEmptyDoubleTouchInfo() const { return SearchDoubleTouchInfo(INVALIDATE_IDX); }
    void UpdateTouchInfo(TOUCH_INFO& record, Vector2 curPos, bool bPhaseEnd) const;
    void UpdateTouchCnt(int idx, Vector2 pos);
    void MakeHandTouchInfo(eHandID hand, const TOUCH_INFO& slotRecord, Vector2 curPos);
    static bool IsThisTouchOnHand(Vector2 position, eHandID hand);
    int& SlotOf(eHandID hand) { return m_HandIdToIdx[ToInt(hand)]; }

    const float THRESHOLD_SAMETOUCH_PIX;
    const float THRESHOLD_SAMEDBLTOUCH_PIX;
    const float THRESHOLD_SWITCH_HAND;
    const float THRESHOLD_FLICK;
    std::array<TOUCH_INFO, TOUCH_MAX> m_TouchInfo;
    std::array<DOUBLE_TOUCH_INFO, TOUCH_MAX> m_DblTouchInfo;
    std::array<TOUCH_INFO, ToInt(eHandID::eMax)> m_HandTouchInfo;
    /// The slot that each hand follows.
    std::array<int, ToInt(eHandID::eMax)> m_HandIdToIdx{};
    int m_AvailableTouchCnt = 0;
};
