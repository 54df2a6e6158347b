#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Quaternion.h"
#include "room/anim/RoomAnimAccessMap.h"
#include "room/object/IRoomObjectControll.h"
#include "room/script/IRoomScriptData.h"

#include <functional>

class CharacterAnim;
class CharacterHandler;
class Node;
class RoomActionScriptDB;
class RoomObjectCtrlChara;
class RoomPartsActionPakage;
class TweetListDB;

/// Plays one furniture action's script for one character on one piece: each frame it fires the keys whose time has
/// come, in order. Timed motions go into the parts package that the furniture action hands it and updates.
class RoomActionScriptPlay {
public:
    /// A node that a view key showed or hid.
    struct LocalObjectState {
        Handle<Node> m_Object;
        uint32_t m_AccessID = 0;
        bool m_Active = false;
        /// The node is the character's.
        bool m_BaseUp = false;
    };
    /// A node of the piece that a key bound or moved, and where it was.
    struct LocalLinkObjectState {
        Handle<Node> m_Object;
        uint32_t m_AccessID = 0;
        Vector3 m_BackPos;
        Quaternion m_BackRot;
    };
    /// The small-character offset of one clip: blended from `lerpSt` to `lerpEd` once the clip reaches its frame.
    struct OffsetTriggerAnimData {
        OffsetTriggerAnimData(std::string name, int frame, Vector3 from, Vector3 to)
            : animName(std::move(name)), stLerpFrame(frame), lerpSt(from), lerpEd(to) {}
        std::string animName;
        int stLerpFrame = 0;
        Vector3 lerpSt;
        Vector3 lerpEd;
    };
    /// Answers a program event: true lets the script go on, false asks again next frame.
    using ActionSciptCallBack = std::function<bool(const CActScriptKeyProgramEvent&)>;

    static constexpr int LOCAL_OBJECT_NUM = 6;
    static constexpr int LINK_OBJECT_NUM = 2;
    static constexpr int TRS_OBJECT_NUM = 6;
    /// A room character at this scale needs no offset.
    static constexpr float FULL_ROOM_SCALE = 1.31f;

    RoomActionScriptPlay();
    virtual ~RoomActionScriptPlay();

    /// From a piece's event parameter: entry 0 is the script's key, entry 1 (when there is one) a tweet that replaces
    /// the script's pop-ups. The clips that the script plays start loading.
    void SetUpPlayScene(IRoomObjectControll& target, RoomObjectCtrlChara& base, const RoomEventParameter& param,
                        ActionSciptCallBack callback, RoomPartsActionPakage& parts);
    /// From a script's key alone; nothing is preloaded.
    void SetUpPlayScene(IRoomObjectControll& target, RoomObjectCtrlChara& base, int accessKey,
                        ActionSciptCallBack callback, RoomPartsActionPakage& parts);
    /// One frame; false once the script has ended.
    bool PlayScene(RoomObjectCtrlChara& base);
    /// Undoes what the script changed.
    void CancelPlay();
    /// Drops the play's references and cancels what its parts package still runs.
    void ReleasePlay();
    /// Lifts a small character's model while it plays the reading clips.
    void UpdateOffset();

    // The keys' work.
    void MakeMove(const CActScriptKeyMove& key);
    void MakeCalcBind(const CActScriptKeyBind& key);
    void SetUpObjectTrs(const CActScriptKeyBaseTrs& key);
    void SetUpObjectTrsNonRev(const CActScriptKeyBaseTrs& key);
    void SetUpObjectPosAnime(const CActScriptKeyPosAnime& key);
    void SetUpObjectRotAnime(const CActScriptKeyRotAnime& key);
    void ResetObjectBaseRot(const CActScriptKeyResetBaseRot& key);
    /// Turning a bound part is not done by this player.
    void SetUpObjectBindRot(const CActScriptKeyBindRot& key) {}
    /// The piece's node where the character attaches at its cell, else the piece's root.
    Handle<Node> CalcTargetTrs() const;
    /// The bind name of a hand, by the character's facing.
    static std::string GetOwnerToTargetName(const std::string& name, CActScriptKeyBind::eNameAttach attach,
                                            CharacterDefine::eDir dir);
    static bool IsPopMessage(const TweetListDB& tweets, int id);
    Vector3 CalcCharaOffset(Vector3 value) const;

    void SetViewTargetObject(const Handle<Node>& node, uint32_t key, bool view, bool baseUp);
    void SetLinkTargetObject(const Handle<Node>& node, uint32_t key, bool on);
    void SetTrsTargetObject(const Handle<Node>& node, uint32_t key, bool on);

    // What a test or a furniture action reads.
    const Ref<RoomActionScriptDB>& ActionScript() const { return m_ActionScript; }
    const Handle<IRoomObjectControll>& Target() const { return m_Target; }
    int PlayIndex() const { return m_PlayIndex; }
    float PlayTime() const { return m_PlayTime; }
    float MoveKeyTime() const { return m_MoveKeyTime; }
    const std::array<LocalObjectState, LOCAL_OBJECT_NUM>& LocalObjects() const { return m_LocalObject; }
    const std::array<LocalLinkObjectState, LINK_OBJECT_NUM>& LinkObjects() const { return m_LinkObject; }
    const std::array<LocalLinkObjectState, TRS_OBJECT_NUM>& TrsObjects() const { return m_TrsObject; }

protected:
    /// Whether the key lets the play go on this frame.
    bool RunKey(const IRoomScriptData& key, float& time);
    bool RunWait(const CActScriptKeyWait& key) const;
    bool RunAnimeWait(const CActScriptKeyAnimeWait& key) const;
    void RunAnimePlay(const CActScriptKeyPlayAnim& key);
    void RunNonBind(const CActScriptKeyLinkCut& key);
    void RunViewMode(const CActScriptKeyViewMode& key, bool force);
    void RunPopUp(const CActScriptKeyPopUp& key);
    void RunJump(const CActScriptKeyJump& key, float& time);
    void RunObjectDir(const CActScriptKeyObjectDir& key);
    void RunObjCfg(const CActScriptKeyObjCfg& key);
    void RunResetAnime(const CActScriptKeyResetAnim& key);
    void PreloadClips();
    void GiveBackSortKeys();
    /// Enters a linear walk of the character's root to `to` over `seconds` under `key`.
    void EnterMove(Vector3 to, float seconds, uint32_t key);
    void PlayWalkClip();
    float CharaX() const;
    float TargetX() const;
    Vector3 CharaPos() const;
    /// The piece covers one cell, and the character stands on the side that mirrors a part's motion.
    bool IsMirroredOnOneCell() const;

    Ref<RoomActionScriptDB> m_ActionScript;
    int m_PlayIndex = 0;
    int m_PlayTableMax = 0;
    float m_PlayTime = 0;
    Handle<CharacterHandler> m_Owner;
    /// The character's clip map, which the player marks as it plays; a copy, since the character's own is read-only.
    RoomAnimAccessMap m_AnimeMap;
    Ref<CharacterAnim> m_AnimePlay;
    Handle<IRoomObjectControll> m_Target;
    Handle<RoomObjectCtrlChara> m_Base;
    int m_AnimeStep = 0;
    float m_AnimeTime = 0;
    /// Owned by the furniture action.
    RoomPartsActionPakage* m_PartsAction = nullptr;
    float m_MoveKeyTime = 0;
    Vector3 m_BackUpPos;
    int m_OverlapMessgeID = 0;
    std::array<LocalObjectState, LOCAL_OBJECT_NUM> m_LocalObject{};
    std::array<LocalLinkObjectState, LINK_OBJECT_NUM> m_LinkObject{};
    std::array<LocalLinkObjectState, TRS_OBJECT_NUM> m_TrsObject{};
    std::optional<std::vector<IRoomObjectControll::ModelRenderConfig>> m_BaseMdlConfig;
    std::optional<std::vector<IRoomObjectControll::ModelRenderConfig>> m_ChrMdlConfig;
    ActionSciptCallBack m_Callback;
    Vector3 m_oldOffset;
    int m_oldDataIndex = -1;
    float m_leapTimer = 0;
    bool m_isLeap = false;
    std::vector<OffsetTriggerAnimData> trgAnimData;
};
