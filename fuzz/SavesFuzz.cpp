// The three saves: each read from a file as it lies on the disk, and each from a record that a good file may hold.
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "platform/core/MessagePack.h"
#include "platform/device/Files.h"
#include "support/Fuzz.h"

#include <fstream>

namespace {

/// Saves the record that it is given, sealed as the game seals its own.
template <class Save>
class Planted : public Save {
public:
    explicit Planted(Value record) : m_Record(std::move(record)) {}

private:
    Value PackRecord() const override { return m_Record; }

    Value m_Record;
};

/// Without a sync, which a file that is read back at once does not need.
void Plant(const std::string& path, ByteView contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Strings::AsText(contents);
}

template <class Save>
void ReadFile(ByteView file) {
    Save save;
    Files::Remove(save.SaveFileBak());
    Plant(save.SaveFile(), file);
    (void)save.Load();
}

template <class Save>
void ReadRecord(ByteView packed) {
    const Result<Value> record = MessagePack::Parse(packed);
    if (!record)
        return;
    Save save;
    save.DeleteAllSaveData();
    if (Planted<Save>(*record).Save())
        (void)save.Load();
}

template <class Save>
Bytes SavedFile() {
    Save save;
    // The first save with a new key holds its record until the disk has the key, and seals it at a later save (in
    // the game, the next frame's).
    for (int tries = 0; tries < 2; ++tries) {
        (void)save.Save();
        Files::WaitForWrites();
        if (std::optional<Bytes> file = Files::Read(save.SaveFile()))
            return *std::move(file);
    }
    throw std::runtime_error("cannot save " + save.SaveFile());
}

using Reader = void (*)(ByteView);
const Reader READERS[] = {ReadFile<AccessSaveData>,   ReadFile<LocalSaveData>,   ReadFile<OfflineSaveData>,
                          ReadRecord<AccessSaveData>, ReadRecord<LocalSaveData>, ReadRecord<OfflineSaveData>};

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return {Chosen(0, SavedFile<AccessSaveData>()),
            Chosen(1, SavedFile<LocalSaveData>()),
            Chosen(2, SavedFile<OfflineSaveData>()),
            Chosen(3, MessagePack::Write(ToValue(AccessSaveData::SaveData()))),
            Chosen(4, MessagePack::Write(ToValue(LocalSaveData::SaveData()))),
            Chosen(5, MessagePack::Write(ToValue(OfflineSaveData::SaveData())))};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, std::size(READERS));
    READERS[reader](rest);
}
