/*
 * Writes and reads version lists as JSON whose bytes are shifted by a repeatable key stream, and
 * keeps the state that callers poll.
 */
#include "assets/sound/SoundVersionDictionary.h"

#include "net/codec/XorShift.h"
#include "platform/core/Json.h"

FIELDS(SoundVersionDictionary::FileInformation, name, version, size);

using CommonLogic::XorShift;

namespace {

// The state is fixed and set anew for each call, so Encode and Decode draw the same keys; changing
// it makes existing files unreadable.
XorShift CreateXorShift() {
    XorShift generator;
    generator.SetS(0x74737564, 0x6F692D63, 0x3A9D51E7, 0xC40B68F2);
    return generator;
}

/// Adds the key stream to the bytes (`sign` 1) or takes it off (-1).
Bytes Shift(ByteView bytes, int sign) {
    constexpr uint32_t KEY_MASK = 0x7F;
    XorShift keys = CreateXorShift();
    Bytes shifted(bytes.begin(), bytes.end());
    // The cast wraps at 256, so the shift can be undone: 250 plus key 10 is stored as 4, and 4
    // minus 10 gives 250 again.
    for (uint8_t& byte : shifted)
        byte = static_cast<uint8_t>(byte + sign * static_cast<int>(keys.Get() & KEY_MASK));
    return shifted;
}

} // namespace

Bytes SoundVersionDictionary::Encode(const std::vector<FileInformation>& files) {
    return Shift(Strings::AsBytes(Json::Write(ToValue(files))), 1);
}

std::vector<SoundVersionDictionary::FileInformation> SoundVersionDictionary::Decode(ByteView bytes) {
    std::vector<FileInformation> files;
    const auto json = Json::Parse(Strings::AsText(Shift(bytes, -1)));
    // A list that was only partly filled is dropped as a whole.
    if (!json || !FromValue(*json, files))
        return {};
    return files;
}

Routine SoundVersionDictionary::CreateVersionDictionary() {
    m_isDone = true;
    co_await NextFrame();
}

const SoundVersionDictionary::FileInformation* SoundVersionDictionary::Search(const std::string& name,
                                                                              bool isBuiltin) const {
    return (isBuiltin ? m_DictionaryForBuiltin : m_Dictionary).Find(name);
}

void SoundVersionDictionary::Restart() {
    if (!m_isError)
        return;
    m_isError = false;
    m_ErrorCount = 0;
}
