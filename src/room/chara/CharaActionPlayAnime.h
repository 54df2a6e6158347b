#pragma once

// The CharaActionPlayAnime family, the furniture actions that play a piece's script:
//   CharaActionPlayAnime    an action at a piece (a desk, a shelf), and every kind without a class of its own
//   CharaActionSit          sitting on a chair
//   CharaActionSitStraight  sitting on a bench, with no lift on the way in and out
//   CharaActionSitBook      reading in a reading seat
//   CharaActionLift         carrying a piece
//   CharaActionDummy        an action that ends at once

#include "room/chara/ICharaRoomAction.h"
#include "room/parts/RoomPartsActionPakage.h"
#include "room/script/RoomActionScriptPlay.h"

/// Program event ids that scripts send to their furniture action.
namespace RoomProgramEvent {
/// Go to the piece.
inline constexpr int GO_TO = 0;
/// Come back from it.
inline constexpr int COME_BACK = 2;
} // namespace RoomProgramEvent

class CharaActionPlayAnime : public ICharaRoomAction, public RoomActionScriptPlay {
public:
    void RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                             const RoomEventParameter& param) override;
    bool UpdateObjEventMode(RoomObjectCtrlChara& chara) override;
    bool EventCancel(RoomObjectCtrlChara& chara, bool force) override;
    void Release() override;
    bool CallbackActionEvent(const CActScriptKeyProgramEvent& key);

private:
    void Link(bool on);

    std::unique_ptr<RoomPartsActionPakage> m_Parts;
    Handle<Node> m_TargetTrs;
    /// The character stood right of the piece when it went to it.
    bool m_MarkPoint = false;
    Vector3 m_BackTagMark;
};

class CharaActionSit : public ICharaRoomAction, public RoomActionScriptPlay {
public:
    void RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                             const RoomEventParameter& param) override;
    bool UpdateObjEventMode(RoomObjectCtrlChara& chara) override;
    bool EventCancel(RoomObjectCtrlChara& chara, bool force) override;
    void Release() override;
    virtual bool CallbackActionEvent(const CActScriptKeyProgramEvent& key);

protected:
    /// A curved walk of the character through two points to a third.
    void EnterCurve(Vector3 point1, Vector3 point2, Vector3 to, float seconds);

    std::unique_ptr<RoomPartsActionPakage> m_Parts;
    Handle<Node> m_TargetTrs;
};

class CharaActionSitStraight : public CharaActionSit {
public:
    bool CallbackActionEvent(const CActScriptKeyProgramEvent& key) override;
};

class CharaActionSitBook : public ICharaRoomAction, public RoomActionScriptPlay {
public:
    void RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                             const RoomEventParameter& param) override;
    bool UpdateObjEventMode(RoomObjectCtrlChara& chara) override;
    bool EventCancel(RoomObjectCtrlChara& chara, bool force) override;
    void Release() override;
    bool CallbackActionEvent(const CActScriptKeyProgramEvent& key);

private:
    std::unique_ptr<RoomPartsActionPakage> m_Parts;
    Handle<Node> m_TargetTrs;
    bool m_MarkPoint = false;
};

class CharaActionLift : public ICharaRoomAction, public RoomActionScriptPlay {
public:
    void RequestObjEventMode(IRoomObjectControll& furniture, RoomObjectCtrlChara& chara,
                             const RoomEventParameter& param) override;
    bool UpdateObjEventMode(RoomObjectCtrlChara& chara) override;
    bool EventCancel(RoomObjectCtrlChara& chara, bool force) override;
    void Release() override;
    bool CallbackActionEvent(const CActScriptKeyProgramEvent&) { return true; }

private:
    std::unique_ptr<RoomPartsActionPakage> m_Parts;
};

class CharaActionDummy : public ICharaRoomAction {
public:
    void RequestObjEventMode(IRoomObjectControll&, RoomObjectCtrlChara&, const RoomEventParameter&) override {}
    bool UpdateObjEventMode(RoomObjectCtrlChara&) override { return false; }
    bool EventCancel(RoomObjectCtrlChara&, bool) override { return true; }
    void Release() override {}
};
