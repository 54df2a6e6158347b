/*
 * Plays one action script between a character (m_Base) and a piece of furniture (m_Target), key by
 * key against a running clock. SetUpPlayScene must come first: it stores both sides, their sort
 * keys and the starting position. PlayScene is then called once a frame and hands the due keys to
 * RunKey, which acts at once or enters a timed part into m_PartsAction; false means the script is
 * over. Slot tables remember nodes that keys showed, bound or moved, so CancelPlay can undo them,
 * and it has to run before ReleasePlay drops those records. UpdateOffset works apart from the
 * keys, for characters below full room scale.
 */
#include "room/script/RoomActionScriptPlay.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "room/RoomUtility.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/parts/RoomPartsActionPakage.h"
#include "room/parts/RoomPartsActions.h"
#include "room/script/RoomActionDataPakage.h"
#include "system/GameSystem.h"

using CharacterDefine::eDir;
using eCommand = eRoomScriptCommand;

namespace {

/// How deep a key's node is looked for under the piece or the character.
constexpr int VIEW_SEARCH_DEPTH = 100;
constexpr int PARTS_SEARCH_DEPTH = 20;
/// The entry key of a timed walk; other walks go under 0.
constexpr uint32_t TIMED_WALK_KEY = 10;
/// The divisor of the small-character offset: a single-precision number just above 0.05.
constexpr float OFFSET_DIVISOR = 0.050000012f;

// The cast is unchecked: the caller must have matched m_Command to the key class first, as the
// switch in RunKey does. A command paired with the wrong class there would read foreign memory.
template <class Key>
const Key& As(const IRoomScriptData& key) {
    return static_cast<const Key&>(key);
}

// A character without a builder plays no script sounds; otherwise the builder's flag decides for
// effects, cues and pop-up voices alike.
bool ScriptSound(const RoomObjectCtrlChara& base) {
    return base.GetBuilder() && base.GetBuilder()->flgPlayScriptSound();
}

} // namespace

// Each "ed" row is its "st" row with the two offsets swapped, so the way back starts exactly where
// the way in ended and the model does not jump. UpdateOffset scales these values through
// CalcCharaOffset.
RoomActionScriptPlay::RoomActionScriptPlay() {
    trgAnimData.emplace_back("room_sit_book_st_L", 0, Vector3(0, 0, 0), Vector3(-0.01f, 0.02f, 0));
    trgAnimData.emplace_back("room_sit_book_st_R", 0, Vector3(0, 0, 0), Vector3(-0.01f, 0.02f, 0));
    trgAnimData.emplace_back("room_sit_book_ed_L", 0, Vector3(-0.01f, 0.02f, 0), Vector3(0, 0, 0));
    trgAnimData.emplace_back("room_sit_book_ed_R", 0, Vector3(-0.01f, 0.02f, 0), Vector3(0, 0, 0));
}

RoomActionScriptPlay::~RoomActionScriptPlay() = default;

void RoomActionScriptPlay::SetUpPlayScene(IRoomObjectControll& target, RoomObjectCtrlChara& base,
                                          const RoomEventParameter& param, ActionSciptCallBack callback,
                                          RoomPartsActionPakage& parts) {
    // The first number of the event is the access key (0 if there is none), the second an optional
    // message that replaces the one in the pop-up keys. The message must be stored after this
    // call, which resets it to 0, and the clips can be looked up only once the script has been
    // set.
    SetUpPlayScene(target, base, param.m_Table.empty() ? 0 : param.m_Table[0], std::move(callback), parts);
    m_OverlapMessgeID = param.m_Table.size() > 1 ? param.m_Table[1] : 0;
    PreloadClips();
}

// Keeps plain pointers to the target, the character and the parts, so all three must outlive the
// play. An access key without a script is no error: m_ActionScript stays null, the table length is
// 0, and the first PlayScene that is not held up by loading reports the end.
void RoomActionScriptPlay::SetUpPlayScene(IRoomObjectControll& target, RoomObjectCtrlChara& base, int accessKey,
                                          ActionSciptCallBack callback, RoomPartsActionPakage& parts) {
    m_Target = &target;
    m_Base = &base;
    m_Owner = base.GetHandle();
    // The names are crossed: m_BaseMdlConfig keeps the sort keys of m_Target, and m_ChrMdlConfig
    // those of m_Base. Both are taken before a key can change them, for GiveBackSortKeys to
    // restore.
    if (auto* keys = target.GetSortKey()) {
        m_BaseMdlConfig = *keys;
    }
    if (auto* keys = base.GetSortKey()) {
        m_ChrMdlConfig = *keys;
    }
    // The place the character stood at before the action. The BasePos move walks back to it and
    // CancelPlay puts the character there directly.
    m_BackUpPos = CharaPos();
    m_ActionScript = RoomActionDataPakage::GetActionScript(accessKey);
    m_PlayIndex = 0;
    m_PlayTime = 0;
    m_OverlapMessgeID = 0;
    m_AnimeMap = base.GetAnimeMap();
    m_AnimePlay = m_Owner ? m_Owner->CharaAnim() : nullptr;
    m_PlayTableMax = m_ActionScript ? Count(m_ActionScript->m_Table) : 0;
    m_LocalObject = {};
    m_LinkObject = {};
    m_TrsObject = {};
    m_PartsAction = &parts;
    m_Callback = std::move(callback);
}

// Asks for the clips of all AnimePlay keys before the script starts; PlayScene then holds the
// first key back while they load. Each key's category is looked up in the room animation table,
// first for the character's own body and then in the rows shared by all bodies.
void RoomActionScriptPlay::PreloadClips() {
    if (!m_ActionScript) {
        return;
    }
    const auto* table = RoomAnimePlay::GetTable();
    // Row type 0 is the shared one, so bodies count from 1 in the table: a body id of 2 looks for
    // rows of type 3. The body is that of ViewCharaID, whereas the voice in RunPopUp goes by
    // CharaID.
    const int bodyKey =
        CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), m_Base->ViewCharaID()).m_BodyID + 1;
    for (const auto& key : m_ActionScript->m_Table) {
        if (key->m_Command != eCommand::AnimePlay) {
            continue;
        }
        const uint32_t group = As<CActScriptKeyPlayAnim>(*key).m_Category;
        const RoomAnimePlay::XlsRoomAnimeTagData::XlsAnimaAccess* found = nullptr;
        if (table) {
            for (const auto& row : table->m_AnimeAccess) {
                if (row.m_KeyCode == group && row.m_Type == bodyKey) {
                    found = &row;
                    break;
                }
            }
            // Runs only if no row fits the body exactly; the condition on found also ends it at
            // the first shared row.
            for (size_t i = 0; !found && i < table->m_AnimeAccess.size(); ++i) {
                const auto& row = table->m_AnimeAccess[i];
                if (row.m_KeyCode == group && row.m_Type == 0) {
                    found = &row;
                }
            }
        }
        if (!found) {
            // A clip group that no table row names cannot be played: the whole script is left out.
            m_ActionScript = nullptr;
            m_PlayTableMax = 0;
            // Has to leave at once: the loop walks the table of the script that was just let go.
            return;
        }
        m_Base->LoadActionAnim(found->m_BaseName);
    }
}

// Advances the script by one frame and returns true while it still has work. All keys whose time
// has come run in table order within the same frame, until one lies in the future, asks to wait or
// has already run this frame.
bool RoomActionScriptPlay::PlayScene(RoomObjectCtrlChara& base) {
    if (base.IsLoadingActionAnim()) {
        return true;
    }
    const float delta = Time::Delta();
    // Counted down before the keys run, so a move started in this frame keeps its full time until
    // the next one. It stops at 0, which is what RunWait tests for.
    m_MoveKeyTime = std::max(m_MoveKeyTime - delta, 0.0f);
    if (m_ActionScript && m_PlayIndex >= m_PlayTableMax) {
        m_PlayTime += delta;
    } else if (m_ActionScript) {
        float time = m_PlayTime;
        // A key runs at most once a frame: a jump back over keys whose time has passed waits for the next frame
        // instead of spinning in this one.
        std::vector<bool> ran(size_t(m_PlayTableMax), false);
        while (m_PlayIndex >= 0 && m_PlayIndex < m_PlayTableMax) {
            const IRoomScriptData& key = *m_ActionScript->m_Table[size_t(m_PlayIndex)];
            // Keys are expected in order of time: the first one that is not due stops the loop,
            // even if a later one in the table would be.
            if (key.m_Time > time || ran[size_t(m_PlayIndex)]) {
                break;
            }
            ran[size_t(m_PlayIndex)] = true;
            // A waiting key leaves both m_PlayIndex and the clock where they are, so it is asked
            // again next frame and the script's time stands still meanwhile. With a wait at 1.0
            // that lasts three seconds, a key at 2.0 still comes one second after the wait ends.
            if (!RunKey(key, time)) {
                return true;
            }
            ++m_PlayIndex;
        }
        m_PlayTime = time + delta;
        // A jump that lands outside the table has no key to go on with: the play ends.
        if (m_PlayIndex < 0) {
            m_PlayIndex = m_PlayTableMax;
        }
        if (m_PlayIndex < m_PlayTableMax) {
            return true;
        }
    }
    GiveBackSortKeys();
    return false;
}

// Hands both sides the sort keys saved at set-up. The saved copies are dropped afterwards, so when
// PlayScene has already ended the script, the call from CancelPlay changes nothing.
void RoomActionScriptPlay::GiveBackSortKeys() {
    if (m_ChrMdlConfig && m_Base) {
        m_Base->SetSortKey(*m_ChrMdlConfig);
    }
    m_ChrMdlConfig.reset();
    if (m_BaseMdlConfig && m_Target) {
        m_Target->SetSortKey(*m_BaseMdlConfig);
    }
    m_BaseMdlConfig.reset();
}

// Carries out one key. False means "not finished, ask me again next frame" and can come only from
// the two waits and the program event; a command with nothing to do here returns true so that the
// script goes on. The time argument is PlayScene's working clock, which FrameChange and Jump may
// move.
bool RoomActionScriptPlay::RunKey(const IRoomScriptData& key, float& time) {
    switch (key.m_Command) {
    case eCommand::AnimePlay: RunAnimePlay(As<CActScriptKeyPlayAnim>(key)); return true;
    case eCommand::Wait: return RunWait(As<CActScriptKeyWait>(key));
    case eCommand::AnimeWait: return RunAnimeWait(As<CActScriptKeyAnimeWait>(key));
    case eCommand::Bind: MakeCalcBind(As<CActScriptKeyBind>(key)); return true;
    case eCommand::NonBind: RunNonBind(As<CActScriptKeyLinkCut>(key)); return true;
    case eCommand::ViewMode: RunViewMode(As<CActScriptKeyViewMode>(key), false); return true;
    case eCommand::Move: MakeMove(As<CActScriptKeyMove>(key)); return true;
    case eCommand::PopupMsg: RunPopUp(As<CActScriptKeyPopUp>(key)); return true;
    case eCommand::SePlay:
        if (ScriptSound(*m_Base)) {
            GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB(As<CActScriptKeySE>(key).m_SE), {}, 1, 0, -1, -1);
        }
        return true;
    case eCommand::Jump: RunJump(As<CActScriptKeyJump>(key), time); return true;
    // The callback is asked again every frame until it returns true, so it must bear being called
    // repeatedly for the same key. Without a callback the event passes at once.
    case eCommand::ProgramEvent: return !m_Callback || m_Callback(As<CActScriptKeyProgramEvent>(key));
    case eCommand::ObjectDir: RunObjectDir(As<CActScriptKeyObjectDir>(key)); return true;
    case eCommand::BaseTrs: SetUpObjectTrs(As<CActScriptKeyBaseTrs>(key)); return true;
    case eCommand::PosAnime: SetUpObjectPosAnime(As<CActScriptKeyPosAnime>(key)); return true;
    case eCommand::RotAnime: SetUpObjectRotAnime(As<CActScriptKeyRotAnime>(key)); return true;
    case eCommand::FrameChange:
        // Both clocks are set because a waiting key later in this frame makes PlayScene return
        // before it writes its working clock back to m_PlayTime. Setting only one would lose the
        // change.
        time = As<CActScriptKeyFrameChg>(key).m_Frame;
        m_PlayTime = time;
        return true;
    case eCommand::CharaViewMode: {
        const auto& view = As<CActScriptKeyViewMode>(key);
        if (const auto node =
                RoomUtility::FindStrTransform(m_Base->CacheTransform(), view.m_TargetName, VIEW_SEARCH_DEPTH)) {
            node->SetActive(view.m_View);
            // Recorded with true as the state to return to, so CancelPlay leaves a character node
            // shown, unlike the piece's nodes in RunViewMode.
            SetViewTargetObject(node, view.m_CRCKey, view.m_View, true);
        }
        return true;
    }
    case eCommand::ObjAnime: {
        const auto& anime = As<CActScriptKeyObjPlayAnim>(key);
        m_Target->PlayMotion(anime.m_AnimeKey, anime.m_Loop, 1);
        return true;
    }
    case eCommand::CharaCfg: {
        const auto& config = As<CActScriptKeyCharaCfg>(key);
        m_Base->SetOffsetZ(config.m_OffsetZ);
        m_Base->SetSortKey({}, config.m_OffsetLayer, 0);
        return true;
    }
    case eCommand::CueSe:
        // The sound manager plays nothing of a cue sheet that is not loaded or lacks the cue.
        if (ScriptSound(*m_Base)) {
            const auto& cue = As<CActScriptKeyCueSe>(key);
            GameSystem::Inst()->SoundMng()->PlaySE("Room", cue.m_CueName, {}, cue.m_Volume, 0, -1, -1);
        }
        return true;
    case eCommand::ObjCfg: RunObjCfg(As<CActScriptKeyObjCfg>(key)); return true;
    case eCommand::ObjLinkActive:
        if (m_ActionScript->m_LinkDir == 0 || m_ActionScript->m_LinkDir == 1) {
            m_Target->ActivateLinkObject(As<CActScriptKeyObjLinkActive>(key).m_active);
        }
        return true;
    // Reads the same key class as ObjLinkActive, since all it needs is the one flag. CancelPlay
    // sets the flag back to true.
    case eCommand::ReflectMoveFlg: m_Base->SetReflectMoveFlg(As<CActScriptKeyObjLinkActive>(key).m_active); return true;
    case eCommand::ForceViewMode: RunViewMode(As<CActScriptKeyViewMode>(key), true); return true;
    case eCommand::ResetBaseRot: ResetObjectBaseRot(As<CActScriptKeyResetBaseRot>(key)); return true;
    case eCommand::BaseTrsNonRev: SetUpObjectTrsNonRev(As<CActScriptKeyBaseTrs>(key)); return true;
    case eCommand::ResetAnime: RunResetAnime(As<CActScriptKeyResetAnim>(key)); return true;
    case eCommand::ResetObjAnime:
        m_Target->ResetAnimeFrame();
        m_Target->PauseAnime();
        return true;
    case eCommand::FaceAnime:
    case eCommand::Effect:
    case eCommand::BindRot: return true;
    }
    return true;
}

// Starts a clip and remembers what RunAnimeWait needs to follow it: the step, the marked group and
// the clip's length. The clip name also depends on the way the character faces, so a direction key
// has to come before this one to affect it.
void RoomActionScriptPlay::RunAnimePlay(const CActScriptKeyPlayAnim& key) {
    m_AnimeStep = key.m_PlayAnimNo;
    m_AnimeMap.SetMarkingGroup(key.m_Category);
    const std::string clip = m_AnimeMap.GetAnimeGroup(m_AnimeStep, ToInt(m_Base->GetDir()));
    m_Base->PlayMotion(clip, key.m_Loop);
    m_AnimeTime = m_Base->GetMaxSec(clip);
}

bool RoomActionScriptPlay::RunWait(const CActScriptKeyWait& key) const {
    switch (key.m_WaitType) {
    case CActScriptKeyWait::eWait::Move: return m_MoveKeyTime <= 0;
    case CActScriptKeyWait::eWait::Popup: return !m_PartsAction->GetAction<RoomPartsPopUp>();
    case CActScriptKeyWait::eWait::Non: return true;
    }
    return true;
}

// The offset shifts the moment of release against the clip's length: for a clip of 2 seconds, an
// offset of -0.5 lets the script go on at 1.5. The name is built anew from the marked group, step
// and direction, so these must still be the ones the clip was started with.
bool RoomActionScriptPlay::RunAnimeWait(const CActScriptKeyAnimeWait& key) const {
    const std::string clip = m_AnimeMap.GetAnimeGroup(m_AnimeStep, ToInt(m_Base->GetDir()));
    return m_Base->GetPlayingSec(clip) >= m_AnimeTime + key.m_OffsetTime;
}

// Stops the character's motion at its reset frame and marks the given group and step without
// playing them. With m_AnimeTime at 0, a later AnimeWait compares against its own offset only.
void RoomActionScriptPlay::RunResetAnime(const CActScriptKeyResetAnim& key) {
    m_AnimeStep = key.m_PlayAnimNo;
    m_AnimeMap.SetMarkingGroup(uint32_t(key.m_AnmType));
    m_Base->FrameReset();
    m_Base->Pause();
    m_AnimeTime = 0;
}

// Undoes a Bind with the same key. A link time other than 0 lets the part travel back over that
// time; 0 switches the bind off at once. If no such bind is running, the link record stays as it
// is.
void RoomActionScriptPlay::RunNonBind(const CActScriptKeyLinkCut& key) {
    auto* bind = dynamic_cast<RoomPartsBind*>(m_PartsAction->GetAction(key.m_CRCKey));
    if (!bind) {
        return;
    }
    if (key.m_LinkTime != 0) {
        bind->ReverseOffsetAnime(key.m_LinkTime);
    } else {
        bind->m_Active = false;
    }
    // Frees the record made by MakeCalcBind, so CancelPlay no longer moves this part back to its
    // old pose.
    SetLinkTargetObject({}, key.m_CRCKey, false);
}

// Shows or hides a node of the piece. The record uses false as the state to return to, so a node
// that a key turned on is hidden again when the play is cancelled.
void RoomActionScriptPlay::RunViewMode(const CActScriptKeyViewMode& key, bool force) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, VIEW_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    if (force) {
        // The model's own visibility would hide the node again on its next push: it follows the key too.
        if (const auto model = m_Target->CacheTransform()->GetComponentInChildren<CsbHandler>(Inactive::Include)) {
            if (const auto object = model->GetCsbObjectHandlerByName(key.m_TargetName)) {
                object->EditWork().m_bVisibility = key.m_View;
            }
        }
    }
    node->SetActive(key.m_View);
    SetViewTargetObject(node, key.m_CRCKey, key.m_View, false);
}

void RoomActionScriptPlay::RunPopUp(const CActScriptKeyPopUp& key) {
    // A message given with the event wins over the key's own: with 12 from the event and 7 in the
    // key, 12 is shown. An event value of 0 or less leaves the choice to the key.
    const int id = m_OverlapMessgeID >= 1 ? m_OverlapMessgeID : key.m_PopUpID;
    const auto& hud = m_Base->GetUIHud();
    if (!hud || !m_Owner || !m_Owner->CharaResource()) {
        return;
    }
    const TweetListDB* tweets = m_Owner->CharaResource()->GetTweetListDB();
    // The id is checked before the row is fetched; a message that is not in the table skips text,
    // voice and pop-up part alike, so a Popup wait after it has nothing from this key to wait for.
    if (!tweets || !IsPopMessage(*tweets, id)) {
        return;
    }
    const TweetListDB_Param& row = TweetListDB_Ext::GetParam(*tweets, id);
    if (const auto& tweet = hud->GetCharaTweet()) {
        tweet->Open(row.m_Text);
    }
    // Stays -1 if no voice is requested; the pop-up part is entered all the same, and the text
    // still shows for its time.
    int voice = -1;
    // A cue name of a single letter is a placeholder of the table's, not a voice.
    if (row.m_VoiceCueName.size() > 1 && ScriptSound(*m_Base)) {
        if (const auto& voices = GameSystem::Inst()->VoiceCtrl()) {
            const auto& person =
                CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), m_Base->CharaID());
            voice = voices->Request(person.m_NamedType, row.m_VoiceCueName, {}, {}, false);
        }
    }
    m_PartsAction->EntryAction(
        std::make_unique<RoomPartsPopUp>(Handle<IRoomCharaHud>(hud.Get()), key.m_PopUpTime, voice), 0);
}

// Moves on by m_Offset keys, or lets the script run on to the next key. m_Randam is the chance of
// not jumping: at 30, draws below 30 stay, and at 0 the jump is always taken.
void RoomActionScriptPlay::RunJump(const CActScriptKeyJump& key, float& time) {
    if (Random::Range(0, 100) < key.m_Randam) {
        return;
    }
    // One less than the offset, because PlayScene adds 1 after the key has run. From key 5 with an
    // offset of -3 the index becomes 1 here and 2 there, which is 5 - 3.
    m_PlayIndex += key.m_Offset - 1;
    const int landing = m_PlayIndex + 1;
    // Sets the clock to the time of the key landed on, so that key is due straight away and the
    // keys after it keep their spacing. Without the reset, a jump forward waits until the clock
    // reaches that key. A landing outside the table has no time to take over.
    if (key.m_FrameReset && landing >= 0 && landing < m_PlayTableMax) {
        time = m_ActionScript->m_Table[size_t(landing)]->m_Time;
        m_PlayTime = time;
    }
    // Landing before the first key: the play ends (the loop reads a negative index as the end).
    if (landing < 0) {
        m_PlayIndex = -2;
    }
}

void RoomActionScriptPlay::RunObjectDir(const CActScriptKeyObjectDir& key) {
    using eFunc = CActScriptKeyObjectDir::eDirFunc;
    // A character exactly level with the piece counts as standing on its right, so TargetDir turns
    // it to the left.
    const bool onRight = CharaX() >= TargetX();
    switch (key.m_Func) {
    case eFunc::TargetDir: m_Base->SetDir(onRight ? eDir::L : eDir::R); break;
    case eFunc::TargetRevDir: m_Base->SetDir(onRight ? eDir::R : eDir::L); break;
    case eFunc::Left: m_Base->SetDir(eDir::L); break;
    case eFunc::Right: m_Base->SetDir(eDir::R); break;
    }
}

void RoomActionScriptPlay::RunObjCfg(const CActScriptKeyObjCfg& key) {
    if (const auto node =
            RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, VIEW_SEARCH_DEPTH)) {
        Vector3 local = node->LocalPosition();
        local.z = key.m_OffsetZ;
        node->SetLocalPosition(local);
    }
    // Applied even if the node was not found above. The sort keys saved at set-up undo it at the
    // end of the play.
    m_Target->SetSortKey(key.m_TargetName, key.m_OffsetLayer, 0);
}

// Starts one of six kinds of walk by entering a RoomPartsMove. The Time kinds take their duration
// from the key, and the Speed kinds and BasePos have it worked out from the distance by
// GetCharaMoveTime. m_MoveKeyTime is what a following Move wait counts down.
void RoomActionScriptPlay::MakeMove(const CActScriptKeyMove& key) {
    using eMove = CActScriptKeyMove::eMoveType;
    const Vector3 now = CharaPos();
    // The goal lies beside the piece, on the side where the character already stands, so it need
    // not cross it. For a piece at x = 2 and an offset of 0.5 that is 2.5 from the right and 1.5
    // from the left. Depth is taken from the piece.
    const auto towardsTarget = [&] {
        const Vector3 reference = m_Target->CacheTransform()->Position();
        const bool right = CharaX() > TargetX();
        return Vector3(right ? reference.x + key.m_Offset.x : reference.x - key.m_Offset.x,
                       reference.y + key.m_Offset.y, reference.z);
    };
    const auto faceAndWalk = [&](bool left) {
        m_Base->SetDir(left ? eDir::L : eDir::R);
        PlayWalkClip();
    };
    switch (key.m_Func) {
    case eMove::TargetTime: {
        const Vector3 to = towardsTarget();
        faceAndWalk(CharaX() > TargetX());
        m_MoveKeyTime = key.m_MoveTime;
        EnterMove(to, key.m_MoveTime, TIMED_WALK_KEY);
        break;
    }
    case eMove::TargetSpeed: {
        const Vector3 to = towardsTarget();
        faceAndWalk(CharaX() > TargetX());
        m_MoveKeyTime = RoomUtility::GetCharaMoveTime(to, now);
        EnterMove(to, m_MoveKeyTime, 0);
        break;
    }
    case eMove::BaseTime: EnterMove(now + Vector3(key.m_Offset.x, key.m_Offset.y, 0), key.m_MoveTime, 0); break;
    case eMove::BaseSpeed: {
        const Vector3 to = now + Vector3(key.m_Offset.x, key.m_Offset.y, 0);
        m_MoveKeyTime = RoomUtility::GetCharaMoveTime(to, now);
        EnterMove(to, m_MoveKeyTime, 0);
        break;
    }
    case eMove::BasePos:
        // Turns towards the starting place, not towards the piece: standing at or to the right of
        // it, the character walks left.
        faceAndWalk(CharaX() >= m_BackUpPos.x);
        m_MoveKeyTime = RoomUtility::GetCharaMoveTime(m_BackUpPos, now);
        EnterMove(m_BackUpPos, m_MoveKeyTime, 0);
        break;
    case eMove::LocTarget:
        m_MoveKeyTime = key.m_MoveTime;
        // Goes to the attach point for the character's grid cell, or to the piece itself, without
        // changing direction or clip.
        if (const auto node = CalcTargetTrs()) {
            EnterMove(node->Position(), key.m_MoveTime, 0);
        }
        break;
    }
}

// The path always starts from where the character is now. The key is the one under which the parts
// list keeps the move: TargetTime uses TIMED_WALK_KEY, the other walks 0.
void RoomActionScriptPlay::EnterMove(Vector3 to, float seconds, uint32_t key) {
    m_PartsAction->EntryAction(std::make_unique<RoomPartsMove>(m_Base->CacheTransform(), CharaPos(), to, seconds,
                                                               RoomPartsMove::ePathType::Linear),
                               key);
}

void RoomActionScriptPlay::PlayWalkClip() {
    // The map stays on the walk group until an AnimePlay or ResetAnime key marks another one.
    m_AnimeMap.SetMarkingGroup(RoomDefine::eAnim::Walk);
    m_Base->PlayMotion(m_AnimeMap.GetAnimeGroup(0, ToInt(m_Base->GetDir())), WrapMode::Loop);
}

// Ties a part of the piece to a node of the character, normally a hand. If either node is missing
// nothing is bound or recorded, and the script simply goes on. The calc type chooses whether the
// part is mirrored, keeps its distance or takes over the hand's rotation.
void RoomActionScriptPlay::MakeCalcBind(const CActScriptKeyBind& key) {
    using eCalc = CActScriptKeyBind::eCalc;
    const auto hand = RoomUtility::FindStrTransform(
        m_Base->CacheTransform(), GetOwnerToTargetName(key.m_BindHrcName, key.m_Attach, m_Base->GetDir()),
        VIEW_SEARCH_DEPTH);
    if (!hand) {
        return;
    }
    const auto part = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!part) {
        return;
    }
    const bool mirror = RoomUtility::CalcObjectChildDir(*m_Target, *m_Base);
    std::unique_ptr<RoomPartsBind> bind;
    switch (key.m_CalcType) {
    case eCalc::Chara:
        bind = std::make_unique<RoomPartsBind>(hand, part, mirror);
        bind->SetRoomObjectControll(m_Base, m_Target);
        break;
    case eCalc::Non: bind = std::make_unique<RoomPartsBind>(hand, part); break;
    case eCalc::LinkOffset:
    case eCalc::LinkOffTrs: {
        bind = std::make_unique<RoomPartsBind>(hand, part);
        // The present gap from hand to part, given as both start and end of the offset, so the gap
        // stays constant. With the hand at x = 1 and the part at 1.5, the offset is 0.5
        // throughout.
        const Vector3 d = part->Position() - hand->Position();
        bind->SetOffsetAnime(d, d, 0);
        if (key.m_CalcType == eCalc::LinkOffTrs) {
            bind->SetRotationOffset(hand->Rotation());
        }
        break;
    }
    case eCalc::ChrTrs:
        bind = std::make_unique<RoomPartsBind>(hand, part, mirror);
        bind->SetRotationOffset(hand->Rotation());
        break;
    case eCalc::ChrTrsNonReverse:
        bind = std::make_unique<RoomPartsBind>(hand, part, false);
        bind->SetRotationOffset(hand->Rotation());
        break;
    case eCalc::CharaNonReverse:
        bind = std::make_unique<RoomPartsBind>(hand, part, false);
        bind->SetRoomObjectControll(m_Base, m_Target);
        break;
    }
    // Reached only with a calc type that none of the cases covers.
    if (!bind) {
        return;
    }
    // Entered under the key's own code, because RunNonBind looks the bind up by it. The record
    // below then keeps the part's pose for CancelPlay.
    m_PartsAction->EntryAction(std::move(bind), key.m_CRCKey);
    SetLinkTargetObject(part, key.m_CRCKey, true);
}

// Adds the side letter to a node name, swapped while the character faces right: "hand_" with
// attach R gives "hand_R" facing left and "hand_L" facing right. With Non the name is used as it
// stands.
std::string RoomActionScriptPlay::GetOwnerToTargetName(const std::string& name, CActScriptKeyBind::eNameAttach attach,
                                                       eDir dir) {
    using eAttach = CActScriptKeyBind::eNameAttach;
    switch (attach) {
    case eAttach::R: return name + (dir == eDir::R ? "L" : "R");
    case eAttach::L: return name + (dir == eDir::R ? "R" : "L");
    case eAttach::Non: return name;
    }
    return name;
}

Handle<Node> RoomActionScriptPlay::CalcTargetTrs() const {
    if (!m_Target) {
        return {};
    }
    // Pieces without an attach point for this cell fall back to their own root node.
    const auto node = m_Target->GetAttachTransform(m_Base->GetGridPos());
    return node ? node : m_Target->CacheTransform();
}

// Places a node of the piece at once, in local space, as seen from the character's side. The key's
// values are meant for a character on the right; from the left, x and the angle change sign, so x
// = 0.3 and 20 degrees become -0.3 and -20. Depth and the other two angles are kept.
void RoomActionScriptPlay::SetUpObjectTrs(const CActScriptKeyBaseTrs& key) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    // Must come before the node is changed, since the record reads the present pose as the one to
    // go back to. The same holds for the other methods that call it.
    SetTrsTargetObject(node, key.m_CRCKey, true);
    const bool onRight = CharaX() >= TargetX();
    const Vector3 euler = node->LocalEulerAngles();
    const float z = node->LocalPosition().z;
    node->SetLocalEulerAngles({euler.x, euler.y, onRight ? key.m_Rot : -key.m_Rot});
    node->SetLocalPosition({onRight ? key.m_Pos.x : -key.m_Pos.x, key.m_Pos.y, z});
}

// Like SetUpObjectTrs, but the values are applied as stored, whichever side the character is on.
void RoomActionScriptPlay::SetUpObjectTrsNonRev(const CActScriptKeyBaseTrs& key) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    SetTrsTargetObject(node, key.m_CRCKey, true);
    const Vector3 euler = node->LocalEulerAngles();
    const float z = node->LocalPosition().z;
    node->SetLocalEulerAngles({euler.x, euler.y, key.m_Rot});
    node->SetLocalPosition({key.m_Pos.x, key.m_Pos.y, z});
}

// Tells the two animation methods below whether to turn their values around. Larger pieces never
// are; a piece of one cell is if the character stands on the side it faces, so a piece facing
// right with the character on its right gives true. Needs a target with block data.
bool RoomActionScriptPlay::IsMirroredOnOneCell() const {
    const auto& block = *m_Target->BlockData();
    if (block.SizeX() != 1 || block.SizeY() != 1) {
        return false;
    }
    const bool onRight = CharaX() >= TargetX();
    const bool facesRight = m_Target->GetDir() == eDir::R;
    return onRight == facesRight;
}

void RoomActionScriptPlay::SetUpObjectPosAnime(const CActScriptKeyPosAnime& key) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    SetTrsTargetObject(node, key.m_CRCKey, true);
    const Vector3 to = IsMirroredOnOneCell() ? -key.m_Pos : key.m_Pos;
    // Starts from wherever the node is now, so a second animation carries on from the first. It
    // goes under key 0, not the key's code, which serves only for the record in m_TrsObject.
    m_PartsAction->EntryAction(std::make_unique<RoomPartsPosAnime>(node, node->LocalPosition(), to, key.m_Frame), 0);
}

void RoomActionScriptPlay::SetUpObjectRotAnime(const CActScriptKeyRotAnime& key) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    SetTrsTargetObject(node, key.m_CRCKey, true);
    // Turns about z alone: a key of 30 degrees becomes -30 when mirrored. The goal is an absolute
    // local rotation and is not added to the present one.
    const float angle = IsMirroredOnOneCell() ? -key.m_Rot : key.m_Rot;
    m_PartsAction->EntryAction(
        std::make_unique<RoomPartsRotAnime>(node, node->LocalRotation(), Quaternion::Euler(0, 0, angle), key.m_Frame),
        0);
}

void RoomActionScriptPlay::ResetObjectBaseRot(const CActScriptKeyResetBaseRot& key) {
    const auto node = RoomUtility::FindStrTransform(m_Target->CacheTransform(), key.m_TargetName, PARTS_SEARCH_DEPTH);
    if (!node) {
        return;
    }
    SetTrsTargetObject(node, key.m_CRCKey, true);
    // Only the rotation goes back to none; the position stays. The pose recorded above still lets
    // CancelPlay return to the rotation from before.
    node->SetLocalRotation({});
}

bool RoomActionScriptPlay::IsPopMessage(const TweetListDB& tweets, int id) {
    return tweets.Find(id) != nullptr;
}

// Keeps a node on record only while a key has it shown: showing takes the first free slot, hiding
// frees the slot with the same code. A node that was only hidden is therefore not brought back by
// CancelPlay. If every slot is taken, the node goes unrecorded.
void RoomActionScriptPlay::SetViewTargetObject(const Handle<Node>& node, uint32_t key, bool view, bool baseUp) {
    if (view) {
        for (auto& slot : m_LocalObject) {
            if (!slot.m_Active) {
                slot = {.m_Object = node, .m_AccessID = key, .m_Active = true, .m_BaseUp = baseUp};
                return;
            }
        }
        return;
    }
    for (auto& slot : m_LocalObject) {
        if (slot.m_AccessID == key && slot.m_Active) {
            slot = {};
            return;
        }
    }
}

namespace {

// Keeps the local pose a node had before the script touched it, one slot per key code. Switching
// off only forgets the slot and does not move the node.
template <size_t N>
void RecordLink(std::array<RoomActionScriptPlay::LocalLinkObjectState, N>& table, const Handle<Node>& node,
                uint32_t key, bool on) {
    if (!on) {
        for (auto& slot : table) {
            if (slot.m_AccessID == key) {
                slot = {};
                return;
            }
        }
        return;
    }
    // The first record for a code wins. If one key code moves a node twice, the pose from before
    // the first move is kept, not the one in between.
    for (const auto& slot : table) {
        if (slot.m_AccessID == key) {
            return;
        }
    }
    for (auto& slot : table) {
        // A code of 0 marks a free slot, so it cannot serve as a key: the loop above would take
        // the free slot for its record. With no slot left, the node is not recorded and stays
        // where the script puts it.
        if (slot.m_AccessID == 0) {
            slot = {.m_Object = node,
                    .m_AccessID = key,
                    .m_BackPos = node->LocalPosition(),
                    .m_BackRot = node->LocalRotation()};
            return;
        }
    }
}

// Returns the recorded nodes to their saved local poses. Each node is then let go, so a second
// cancel does not move it again.
template <size_t N>
void PutBack(std::array<RoomActionScriptPlay::LocalLinkObjectState, N>& table) {
    for (auto& slot : table) {
        if (slot.m_Object) {
            slot.m_Object->SetLocalPosition(slot.m_BackPos);
            slot.m_Object->SetLocalRotation(slot.m_BackRot);
        }
        slot.m_Object = {};
    }
}

} // namespace

void RoomActionScriptPlay::SetLinkTargetObject(const Handle<Node>& node, uint32_t key, bool on) {
    RecordLink(m_LinkObject, node, key, on);
}

void RoomActionScriptPlay::SetTrsTargetObject(const Handle<Node>& node, uint32_t key, bool on) {
    RecordLink(m_TrsObject, node, key, on);
}

// Breaks the play off and restores what it changed: shown nodes, moved and bound parts, the
// character's place, the sort keys and the reflect flag. It neither stops the running parts nor
// drops the script; that is left to ReleasePlay.
void RoomActionScriptPlay::CancelPlay() {
    for (const auto& slot : m_LocalObject) {
        if (slot.m_Object) {
            slot.m_Object->SetActive(slot.m_BaseUp);
        }
    }
    PutBack(m_TrsObject);
    PutBack(m_LinkObject);
    if (m_Base && m_Base->CacheTransform()) {
        // Puts the character straight back to where it stood at set-up, with no walk.
        m_Base->CacheTransform()->SetPosition(m_BackUpPos);
    }
    GiveBackSortKeys();
    if (m_Base) {
        m_Base->SetReflectMoveFlg(true);
    }
}

// Lets go of the script, the recorded nodes and the running parts. After that PlayScene has no
// script and reports the end. The null check on m_PartsAction allows a call before set-up or a
// second one.
void RoomActionScriptPlay::ReleasePlay() {
    for (auto& slot : m_LocalObject) {
        slot.m_Object = {};
    }
    for (auto& slot : m_LinkObject) {
        slot.m_Object = {};
    }
    m_ActionScript = nullptr;
    m_LocalObject = {};
    m_LinkObject = {};
    if (m_PartsAction) {
        m_PartsAction->Release();
    }
    m_PartsAction = nullptr;
}

// Nudges the models of a character below full room scale while one of the listed clips plays,
// blending over about a second. At full scale it returns at once and leaves the models alone.
void RoomActionScriptPlay::UpdateOffset() {
    if (!m_Base || m_Base->GetRoomsCharaScale() >= FULL_ROOM_SCALE) {
        return;
    }
    // Starting from the last offset keeps the model in place when none of the clips is playing or
    // the blend is over.
    Vector3 offset = m_oldOffset;
    for (int i = 0; i < Count(trgAnimData); ++i) {
        const auto& entry = trgAnimData[size_t(i)];
        if (!m_Base->IsPlayingAnim(entry.animName)) {
            continue;
        }
        // A blend starts once per clip: m_oldDataIndex keeps the same row from starting again
        // while its clip goes on. Another row has to run before this one can blend anew.
        if (!m_isLeap && m_Base->GetPlayingFrame(m_Base->GetPlayingAnim()) >= entry.stLerpFrame &&
            i != m_oldDataIndex) {
            m_isLeap = true;
            m_oldDataIndex = i;
            m_leapTimer = 0;
        }
        if (m_isLeap) {
            const Vector3 from = CalcCharaOffset(entry.lerpSt);
            const Vector3 to = CalcCharaOffset(entry.lerpEd);
            // The timer runs in seconds and doubles as the blend factor, so 0.25 gives a quarter
            // of the way. On reaching 1 the end value is set exactly, without overshoot from the
            // last frame.
            if (m_leapTimer >= 1) {
                m_isLeap = false;
                offset = to;
            } else {
                offset = from + (to - from) * m_leapTimer;
                m_leapTimer += Time::Delta();
            }
        }
        // Only the first row whose clip is playing counts.
        break;
    }
    if (m_AnimePlay) {
        for (const auto& set : m_AnimePlay->ModelSets()) {
            if (set && set->m_Obj) {
                set->m_Obj->SetLocalPosition(offset);
            }
        }
    }
    m_oldOffset = offset;
}

Vector3 RoomActionScriptPlay::CalcCharaOffset(Vector3 value) const {
    const float r = m_Base ? m_Base->GetRoomsCharaScale() : FULL_ROOM_SCALE;
    return value * ((1 - r / FULL_ROOM_SCALE) / OFFSET_DIVISOR);
}

float RoomActionScriptPlay::CharaX() const {
    return CharaPos().x;
}

// Without a target or its node the piece counts as standing at x = 0.
float RoomActionScriptPlay::TargetX() const {
    return m_Target && m_Target->CacheTransform() ? m_Target->CacheTransform()->Position().x : 0;
}

Vector3 RoomActionScriptPlay::CharaPos() const {
    return m_Base && m_Base->CacheTransform() ? m_Base->CacheTransform()->Position() : Vector3();
}
