#pragma once

// The IRoomCharaAct family: IRoomCharaAct and its acts RoomCharaActNone, RoomCharaActIdle, RoomCharaActMove,
// RoomCharaActTweet, RoomCharaActEnjoy, RoomCharaActRejoice, RoomCharaActObject, RoomCharaActSleep, RoomCharaActPic
// and RoomCharaActRoomOut.

#include "platform/core/Handle.h"
#include "platform/core/Vector.h"

class ICharaRoomAction;
class IRoomObjectControll;
class RoomObjectCtrlChara;
class RoomObjectPickMatch;
struct TweetListDB_Param;

/// What a room character is doing. Each frame the character updates its act, which answers false once it is over;
/// the character then chooses the next one. Every act keeps the shared tweet timer, so that a speech bubble outlives
/// the act that opened it.
class IRoomCharaAct {
public:
    virtual ~IRoomCharaAct() = default;

    /// The tweet's clock: true while a bubble shows or its voice plays.
    virtual bool UpdateMode(RoomObjectCtrlChara& chara);
    /// The character's cell is not free.
    virtual bool IsMoveCost(RoomObjectCtrlChara& chara);
    virtual bool IsMoveCost(RoomObjectCtrlChara& chara, Vector2 cell);
    /// True when the act lets itself be ended.
    virtual bool CancelMode(RoomObjectCtrlChara& chara, bool force) { return true; }
    /// Stops the tweet's voice and ends the tweet at once.
    virtual void TweetForceOff();

    /// Seconds left of the current tweet.
    float m_tweetTimer = 0;
    /// The tweet's voice, -1 for none.
    int m_VoiceReqID = -1;
};

class RoomCharaActNone : public IRoomCharaAct {
public:
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
};

class RoomCharaActIdle : public IRoomCharaAct {
public:
    /// Waits 1 × scale to 3 × scale seconds.
    void RequestIdleMode(RoomObjectCtrlChara& chara, bool restartMotion, float scale);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;

    float m_waitTimer = 0;
};

class RoomCharaActMove : public IRoomCharaAct {
public:
    /// False when the character's own cell is blocked.
    bool RequestMoveMode(RoomObjectCtrlChara& chara, Vector2 target);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
    /// The start or end cell of the current or last step is not free.
    bool IsMoveCost(RoomObjectCtrlChara& chara) override;

    std::vector<Vector2> m_Paths;
    int m_PathIndex = 0;
    Vector2 m_MoveBase;
    Vector2 m_MoveTarget;
    /// Seconds left of the current step.
    float m_MoveTime = 0;

private:
    /// Steps walked in one frame at most, however long the frame.
    static constexpr int MAX_STEPS_A_FRAME = 4;
    void FaceTheStep(RoomObjectCtrlChara& chara);
};

class RoomCharaActTweet : public IRoomCharaAct {
public:
    void RequestTweetMode(RoomObjectCtrlChara& chara);
    /// A line of the character's for today: the holiday lines on a holiday. An empty row when there is none.
    static TweetListDB_Param GetTweetParam(RoomObjectCtrlChara& chara);

    /// The face a tweet shows.
    static constexpr int TWEET_FACE = 8;
};

class RoomCharaActEnjoy : public IRoomCharaAct {
public:
    void RequestEnjoyMode(RoomObjectCtrlChara& chara);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
};

class RoomCharaActRejoice : public IRoomCharaAct {
public:
    void RequestRejoiceMode(RoomObjectCtrlChara& chara);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
};

class RoomCharaActObject : public IRoomCharaAct {
public:
    RoomCharaActObject();
    ~RoomCharaActObject() override;
    bool RequestObjectAct(RoomObjectCtrlChara& chara, IRoomObjectControll* furniture);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
    bool CancelMode(RoomObjectCtrlChara& chara, bool force) override;

    std::unique_ptr<ICharaRoomAction> m_EventAction;

protected:
    /// Steps of a running action: false once it is over or has agreed to give way to an interrupt.
    bool UpdateAction(RoomObjectCtrlChara& chara);
    void ReleaseAction();
};

class RoomCharaActSleep : public RoomCharaActObject {
public:
    /// Goes to the bed of the character's slot; false when that bed is missing or in use.
    bool RequestSleep(RoomObjectCtrlChara& chara, int actionNo);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
    /// The bed at `index` among the sleep floor's beds in cell order, if it is free.
    static IRoomObjectControll* SearchEmptyBed(RoomObjectCtrlChara& chara, int index);
    static int GridCompare(const IRoomObjectControll& a, const IRoomObjectControll& b);
};

class RoomCharaActPic : public IRoomCharaAct {
public:
    enum class eStep { LiftUp, Float, PullDown };

    void RequestLiftUp(RoomObjectCtrlChara& chara, bool playMotion, Handle<RoomObjectPickMatch> pickEffect);
    void RequestPullDown(RoomObjectCtrlChara& chara);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
    bool IsFloating() const { return m_step == eStep::LiftUp || m_step == eStep::Float; }

    eStep m_step = eStep::LiftUp;
    Handle<RoomObjectPickMatch> m_RoomObjPick;
};

class RoomCharaActRoomOut : public IRoomCharaAct {
public:
    void RequestRoomOut(RoomObjectCtrlChara& chara, int actionNo);
    bool UpdateMode(RoomObjectCtrlChara& chara) override;
    bool CancelMode(RoomObjectCtrlChara& chara, bool force) override { return false; }

    bool m_DeadUp = false;
};
