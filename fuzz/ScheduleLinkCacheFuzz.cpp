// The small scrambled file in which the rooms remember which hour events played today: the file as it lies on disk,
// and the chunks inside a file whose header and check are good, so that damage reaches the chunk reader too.
#include "data/binary/BinaryFileUtil.h"
#include "data/player/UserDataManager.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Fuzz.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

namespace {

constexpr size_t HEADER_SIZE = 8;

template <class T>
void Put(Bytes& bytes, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    }
}

void ReadFile(ByteView file) {
    static UserDataManager player;
    SystemScheduleLinkManager links;
    links.CreateCashFileName();
    if (!Files::Write(Device::DataFolder() + "/" + SystemScheduleLinkManager::CashFileName(), file)) {
        return;
    }
    links.ReadBackUpFile();
    for (const auto& action : links.ActionKeys()) {
        (void)links.IsActionChara(action.m_ActionKey);
    }
}

/// The header of a good file around `chunks`, scrambled with the key that the first two bytes give.
Bytes Wrapped(ByteView input) {
    if (input.size() < 2) {
        return {};
    }
    const uint16_t key = static_cast<uint16_t>(input[0] | input[1] << 8) | 0x0101;
    Bytes file(HEADER_SIZE, 0);
    file.insert(file.end(), input.begin() + 2, input.end());
    const int size = static_cast<int>(file.size() - HEADER_SIZE);
    const uint16_t check = BinaryFileUtil::CipherCode(file, size, key, HEADER_SIZE).value_or(0);
    Bytes header;
    Put<int32_t>(header, size);
    Put<uint16_t>(header, key);
    Put<uint16_t>(header, check);
    std::ranges::copy(header, file.begin());
    return file;
}

void ReadChunks(ByteView input) {
    ReadFile(Wrapped(input));
}

using Reader = void (*)(ByteView);
const Reader READERS[] = {ReadFile, ReadChunks};

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    // A day's time and two played events, each chunk headed by key, version, flag and size.
    Bytes chunks{0x5a, 0x13};
    const auto chunk = [&](int16_t key, uint8_t more, int32_t size) {
        Put<int16_t>(chunks, key);
        Put<uint8_t>(chunks, 0);
        Put<uint8_t>(chunks, more);
        Put<int32_t>(chunks, size);
    };
    chunk(1, 1, 8);
    Put<int64_t>(chunks, 1'767'000'000);
    for (const auto [manageID, actionKey] : {std::pair{7, 2}, std::pair{9, 5}}) {
        chunk(2, 1, 12);
        Put<int64_t>(chunks, manageID);
        Put<int32_t>(chunks, actionKey);
    }
    chunk(0, 0, 0);
    return {Chosen(0, Wrapped(chunks)), Chosen(1, chunks)};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, std::size(READERS));
    READERS[reader](rest);
}
