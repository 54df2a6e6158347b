/*
 * Holds the loaded package of room action scripts in one slot and answers lookups into it by
 * access key. ReadPakage fills an empty slot and starts the load; SetUpResource later receives the
 * asset and passes its bytes to ReadBytes, which turns each stored script into a
 * RoomActionScriptDB through DataMakeToActionScript. With no package held, or none read yet,
 * lookups find nothing instead of failing.
 */
#include "room/script/RoomActionDataPakage.h"

#include "data/binary/BinaryReader.h"
#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "room/anim/RoomBinaryTable.h"
#include "room/script/ActXlsKey.h"

namespace {

PerRun<Ref<RoomActionDataPakage>> ms_Pakage;

} // namespace

void RoomActionDataPakage::ReadPakage() {
    auto& held = *ms_Pakage;
    if (held) {
        return;
    }
    held = MakeRef<RoomActionDataPakage>();
    held->LoadResInManager("Template/Room/Action/RoomActionData", ".bytes");
}

bool RoomActionDataPakage::IsSetUp() {
    const auto& held = *ms_Pakage;
    return held && held->IsDone();
}

void RoomActionDataPakage::DataRelease() {
    // The slot is emptied before Release runs, so a lookup made from then on already sees no
    // package.
    if (const auto held = std::exchange(*ms_Pakage, nullptr)) {
        held->Release();
    }
}

void RoomActionDataPakage::SetPakage(Ref<RoomActionDataPakage> pakage) {
    *ms_Pakage = std::move(pakage);
}

void RoomActionDataPakage::SetUpResource(const Ref<Asset>& data) {
    // Cleared before the type check, so an asset of another kind leaves an empty table and not the
    // scripts of an earlier load.
    m_TagTable.clear();
    if (const auto table = data.As<RoomBinaryTable>()) {
        ReadBytes(table->m_Bytes);
    }
}

bool RoomActionDataPakage::ReadBytes(ByteView bytes) {
    m_TagTable.clear();
    BinaryReader reader;
    reader.SetBinary(Bytes(bytes.begin(), bytes.end()));
    int head = 0;
    int count = 0;
    reader.Int(head);
    reader.Int(count);
    reader.Int(head);
    reader.Int(head);
    // Each offset takes four bytes: a count that the file cannot hold is damage, not a list to make.
    if (reader.HasFailed() || count < 0 || int64_t(count) + 1 > (reader.FileSize() - reader.FilePoint()) / 4) {
        Log::Warning("The room's action scripts are damaged: the file cannot hold {} scripts; none is read", count);
        return false;
    }
    // The table holds one offset more than there are scripts: for 3 scripts, 4 offsets or 16 bytes
    // must still follow, and the loop uses the first 3.
    const std::vector<int32_t> offsets = reader.GetIntTable(count + 1);
    bool isWhole = true;
    for (int i = 0; i < count; ++i) {
        BinaryReader script;
        script.SetBinary(Bytes(bytes.begin(), bytes.end()));
        script.PushPoint(offsets[size_t(i)]);
        ActXlsKeyTag tag;
        if (!tag.ReadIO(script)) {
            Log::Warning("The room's action script {} (\"{}\", key {}) is damaged and is left out", i, tag.m_KeyName,
                         tag.m_AccessKey);
            isWhole = false;
            continue;
        }
        auto db = MakeRef<RoomActionScriptDB>();
        DataMakeToActionScript(*db, tag);
        m_TagTable.push_back(std::move(db));
    }
    return isWhole;
}

void RoomActionDataPakage::DataMakeToActionScript(RoomActionScriptDB& db, const ActXlsKeyTag& tag) {
    db.m_Name = tag.m_KeyName;
    db.m_AccessKey = tag.m_AccessKey;
    db.m_LinkDir = tag.m_LinkKey;
    db.m_Table.clear();
    for (const auto& key : tag.m_List) {
        // A key for which nothing is created is dropped, so m_Table can be shorter than m_List and
        // the later keys move up.
        if (auto data = IRoomScriptData::CreateScriptData(key->m_Type)) {
            data->CopyDat(*key);
            db.m_Table.push_back(std::move(data));
        }
    }
}

Ref<RoomActionScriptDB> RoomActionDataPakage::GetActionScript(int accessKey) {
    for (const auto& script : GetAllActionScript()) {
        if (script->m_AccessKey == accessKey) {
            return script;
        }
    }
    return nullptr;
}

const std::vector<Ref<RoomActionScriptDB>>& RoomActionDataPakage::GetAllActionScript() {
    // Lets callers iterate without a null check. Otherwise the reference points into the held
    // package, so it must not be kept past DataRelease.
    static const std::vector<Ref<RoomActionScriptDB>> none;
    const auto& held = *ms_Pakage;
    return held ? held->m_TagTable : none;
}
