/*
 * Turns the keys of the script file into the keys that the player reads. CreateScriptData makes an
 * empty key for a kind, and CopyDat then fills it from the file key of the same kind: the base
 * takes the time, and each override adds its own fields. On the way, frame counts become seconds,
 * loop flags become wrap modes, plain numbers become enums and node names gain a CRC32. The file
 * keys are only read, so they can be dropped afterwards.
 */
#include "room/script/IRoomScriptData.h"

#include "data/binary/CRC32.h"
#include "room/script/ActXlsKey.h"

namespace {

template <class Key>
Ref<IRoomScriptData> Make() {
    return MakeRef<Key>();
}

using Maker = Ref<IRoomScriptData> (*)();

// Indexed by eRoomScriptCommand and parallel to kMakers in ActXlsKey.cpp: the class at each index
// must cast its file key to the class made at that index there. Slot 10, FaceAnime, is the base
// itself, so of a face key only the time is taken and the wait's two numbers are dropped.
constexpr std::array<Maker, IRoomScriptData::KIND_NUM> ms_SciptUpTable{
    &Make<CActScriptKeyPlayAnim>,
    &Make<CActScriptKeyWait>,
    &Make<CActScriptKeyAnimeWait>,
    &Make<CActScriptKeyBind>,
    &Make<CActScriptKeyLinkCut>,
    &Make<CActScriptKeyViewMode>,
    &Make<CActScriptKeyMove>,
    &Make<CActScriptKeyPopUp>,
    &Make<CActScriptKeySE>,
    &Make<CActScriptKeyJump>,
    &Make<IRoomScriptData>,
    &Make<CActScriptKeyProgramEvent>,
    &Make<CActScriptKeyObjectDir>,
    &Make<CActScriptKeyEffect>,
    &Make<CActScriptKeyBaseTrs>,
    &Make<CActScriptKeyPosAnime>,
    &Make<CActScriptKeyRotAnime>,
    &Make<CActScriptKeyBindRot>,
    &Make<CActScriptKeyFrameChg>,
    &Make<CActScriptKeyCharaViewMode>,
    &Make<CActScriptKeyObjPlayAnim>,
    &Make<CActScriptKeyCharaCfg>,
    &Make<CActScriptKeyCueSe>,
    &Make<CActScriptKeyObjCfg>,
    &Make<CActScriptKeyObjLinkActive>,
    &Make<CActScriptKeyReflectMoveFlg>,
    &Make<CActScriptKeyForceViewMode>,
    &Make<CActScriptKeyResetBaseRot>,
    &Make<CActScriptKeyBaseTrsNonRev>,
    &Make<CActScriptKeyResetAnim>,
    &Make<CActScriptKeyResetObjAnime>,
};

// Converts to float before dividing, so part seconds survive: 45 frames give 1.5.
float Seconds(int frames) {
    return float(frames) / ROOM_SCRIPT_FPS;
}

// A key that does not loop gets ClampForever, which is also the default of the m_Loop fields.
WrapMode LoopMode(bool loop) {
    return loop ? WrapMode::Loop : WrapMode::ClampForever;
}

/// The file key as the class of its kind; the reader keeps no key whose kind another class stores.
template <class File>
const File& As(const ActXlsKeyBase& key) {
    // The cast is to a reference, so a key of another class throws std::bad_cast rather than
    // giving null. A derived file key passes: an ActXlsKeyCharaViewMode can be taken as an
    // ActXlsKeyViewMode.
    return dynamic_cast<const File&>(key);
}

} // namespace

// The caller has to expect a null here, unlike with ActXlsKeyBase::CreateKey, which falls back to
// a wait key.
Ref<IRoomScriptData> IRoomScriptData::CreateScriptData(eRoomScriptCommand kind) {
    const int index = ToInt(kind);
    if (index < 0 || index >= KIND_NUM) {
        return nullptr;
    }
    auto key = ms_SciptUpTable[size_t(index)]();
    // CopyDat does not touch m_Command, so this is where the kind is set. Without it the key would
    // keep the default, FaceAnime.
    key->m_Command = kind;
    return key;
}

// Overrides call this first, since it is what sets the firing time; one that left it out would
// fire at second 0.
void IRoomScriptData::CopyDat(const ActXlsKeyBase& key) {
    m_Time = Seconds(key.m_Time);
}

void CActScriptKeyPlayAnim::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyPlayAnim>(key);
    m_PlayAnimNo = file.m_PlayAnimNo;
    m_SequenceNo = file.m_SequenceNo;
    // The signed number from the file becomes unsigned, so a -1 would turn into 4294967295.
    m_Category = uint32_t(file.m_AnmType);
    m_Loop = LoopMode(file.m_Loop);
}

void CActScriptKeyWait::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyWait>(key);
    m_DummyNo = file.m_DummyNo;
    m_WaitType = file.m_WaitType;
}

void CActScriptKeyAnimeWait::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    // Divides directly because this offset is already a float. Seconds takes an int and would cut
    // 7.5 frames to 7, where this gives 0.25 seconds.
    m_OffsetTime = As<ActXlsKeyAnimeWait>(key).m_OffsetTime / ROOM_SCRIPT_FPS;
}

void CActScriptKeyBind::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyBind>(key);
    m_BindHrcName = file.m_BindHrcName;
    m_TargetName = file.m_TargetName;
    m_Attach = file.m_Attach;
    // The hash is of the node's name, not of m_TargetName, which is kept as text alone.
    m_CRCKey = CRC32::Calc(m_BindHrcName);
    m_LinkTime = Seconds(file.m_LinkTime);
    m_CalcType = file.m_CalcType;
}

void CActScriptKeyLinkCut::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyLinkCut>(key);
    m_BindHrcName = file.m_BindHrcName;
    // Hashed in the same way as in CActScriptKeyBind, so a cut that names the same node as a bind
    // carries the same m_CRCKey.
    m_CRCKey = CRC32::Calc(m_BindHrcName);
    m_LinkTime = Seconds(file.m_LinkTime);
}

// Serves the three view kinds, whose classes add nothing; m_Command and the class tell them apart.
// The file key's m_EntryTagID is not carried over.
void CActScriptKeyViewMode::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyViewMode>(key);
    m_TargetName = file.m_TargetName;
    m_View = file.m_View;
    m_CRCKey = CRC32::Calc(m_TargetName);
}

void CActScriptKeyMove::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyMove>(key);
    // The number is cast by position in eMoveType: 0 is TargetTime and 5 is LocTarget. Reordering
    // the enum would change what stored scripts do.
    m_Func = eMoveType(file.m_Func);
    // Taken as stored; of this key's own fields, the move time alone is converted from frames.
    m_Speed = file.m_Speed;
    m_MoveTime = Seconds(file.m_MoveTime);
    m_Offset = file.m_Offset;
}

void CActScriptKeyPopUp::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyPopUp>(key);
    m_PopUpID = file.m_PopUpID;
    // The display time is in frames in the file: 60 become 2 seconds.
    m_PopUpTime = Seconds(file.m_PopUpTime);
}

void CActScriptKeySE::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    m_SE = As<ActXlsKeySE>(key).m_SE;
}

void CActScriptKeyJump::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyJump>(key);
    m_Randam = file.m_Randam;
    // Copied as a plain number and not passed through Seconds, although the name resembles the
    // time offset of CActScriptKeyAnimeWait.
    m_Offset = file.m_Offset;
    m_FrameReset = file.m_FrameReset;
}

void CActScriptKeyProgramEvent::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyProgramEvent>(key);
    m_EventID = file.m_EventID;
    m_OptionKey = file.m_OptionKey;
    // Of the three fields only this one is a time; the event's number and option go over
    // unchanged.
    m_EvtTime = Seconds(file.m_EvtTime);
}

void CActScriptKeyObjectDir::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    // Cast by position in eDirFunc, so a stored 2 means Left and the enum's order must stay.
    m_Func = eDirFunc(As<ActXlsKeyObjectDir>(key).m_Func);
}

void CActScriptKeyEffect::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyEffect>(key);
    m_EffectNo = file.m_EffectNo;
    m_OffsetPos = file.m_OffsetPos;
    m_Size = file.m_Size;
}

// Also fills BaseTrsNonRev keys. Position and turn are copied unmirrored for both kinds, so the
// difference between them is left to whoever plays the key.
void CActScriptKeyBaseTrs::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyBaseTrs>(key);
    m_TargetName = file.m_TargetName;
    m_CRCKey = CRC32::Calc(m_TargetName);
    m_Pos = file.m_Pos;
    m_Rot = file.m_Rot;
}

void CActScriptKeyPosAnime::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyPosAnime>(key);
    m_TargetName = file.m_TargetName;
    m_CRCKey = CRC32::Calc(m_TargetName);
    m_Pos = file.m_Pos;
    // m_Frame holds seconds despite its name: an m_Times of 15 gives 0.5.
    m_Frame = Seconds(file.m_Times);
}

void CActScriptKeyRotAnime::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyRotAnime>(key);
    m_TargetName = file.m_TargetName;
    m_CRCKey = CRC32::Calc(m_TargetName);
    m_Rot = file.m_Rot;
    // In seconds, as in CActScriptKeyPosAnime, while the turn beside it keeps the file's value.
    m_Frame = Seconds(file.m_Times);
}

void CActScriptKeyBindRot::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyBindRot>(key);
    m_TargetName = file.m_TargetName;
    // Name and hash are set together here; code that changes m_TargetName later must calculate
    // m_CRCKey again.
    m_CRCKey = CRC32::Calc(m_TargetName);
    m_OnOff = file.m_OnOff;
}

void CActScriptKeyFrameChg::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    // This m_Frame is in seconds too, the same unit as m_Time: frame 90 becomes 3.
    m_Frame = Seconds(As<ActXlsKeyFrameChg>(key).m_Frame);
}

void CActScriptKeyObjPlayAnim::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyObjPlayAnim>(key);
    m_PlayAnimNo = file.m_PlayAnimNo;
    m_AnimeKey = file.m_AnimeKey;
    // The animation's name stays text and gets no hash, unlike the node names of other keys.
    m_AnimeName = file.m_AnmName;
    m_Loop = LoopMode(file.m_Loop);
}

void CActScriptKeyCharaCfg::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyCharaCfg>(key);
    m_OffsetLayer = file.m_OffsetLayer;
    m_OffsetZ = file.m_OffsetZ;
}

void CActScriptKeyCueSe::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyCueSe>(key);
    m_CueName = file.m_CueName;
    m_Volume = file.m_Volume;
}

// Does what CActScriptKeyCharaCfg does and adds the node's name with its hash.
void CActScriptKeyObjCfg::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyObjectCfg>(key);
    m_OffsetLayer = file.m_OffsetLayer;
    m_OffsetZ = file.m_OffsetZ;
    m_TargetName = file.m_TargetName;
    m_CRCKey = CRC32::Calc(m_TargetName);
}

// Fills ReflectMoveFlg keys as well, since both kinds carry one flag; what the flag switches
// depends on the kind.
void CActScriptKeyObjLinkActive::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    m_active = As<ActXlsKeyObjectLinkActive>(key).m_flg;
}

void CActScriptKeyResetBaseRot::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    m_TargetName = As<ActXlsKeyResetBaseRot>(key).m_TargetName;
    m_CRCKey = CRC32::Calc(m_TargetName);
}

void CActScriptKeyResetAnim::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyResetAnime>(key);
    m_PlayAnimNo = file.m_PlayAnimNo;
    // Kept as a signed int here, whereas CActScriptKeyPlayAnim stores the file field of the same
    // name as an unsigned m_Category. Comparing the two needs a cast.
    m_AnmType = file.m_AnmType;
}

// Takes the animation by number and name, both unchanged, with no hash of the name.
void CActScriptKeyResetObjAnime::CopyDat(const ActXlsKeyBase& key) {
    IRoomScriptData::CopyDat(key);
    const auto& file = As<ActXlsKeyResetObjAnime>(key);
    m_PlayAnimNo = file.m_PlayAnimNo;
    m_AnmName = file.m_AnmName;
}
