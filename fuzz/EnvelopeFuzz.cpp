// The envelope of the server's answers, as a request takes an answer apart: the cipher, then the inflation, then the
// check value over the body and its server time, then the fields that every answer carries. An input may also start
// after the cipher or after the inflation, or be the check value's text and a body, so that damage reaches each step.
#include "data/binary/CRC32.h"
#include "net/AnswerReader.h"
#include "net/CommonResponse.h"
#include "net/CorvelWWW.h"
#include "net/ProjDepend.h"
#include "net/ResponseCommon.h"
#include "net/codec/AesCryptUtil.h"
#include "net/codec/ZlibUtil.h"
#include "platform/core/Json.h"
#include "support/Fuzz.h"

namespace {

enum Reader : size_t { ENCIPHERED, COMPRESSED, CHECKED, READERS };

constexpr int COMPRESSION_LEVEL = 6;
constexpr std::string_view SERVER_TIME = "2026-04-10T03:00:00";

/// The vector of one request's answers, as the request makes it from its address.
std::string Vector() {
    return "/api/player/get_all" + ProjDepend::WHCRYSC();
}

/// The check value comes in a header, ahead of the body here: its text, a line's end, then the body.
void ReadChecked(std::string_view input) {
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string body(input.substr(std::min(lineEnd + 1, input.size())));
    (void)CorvelWWW::CheckResponseBody(body, input.substr(0, lineEnd));
    (void)ResponseCommon::Deserialize(CommonResponse::StaticType(), body);
}

void ReadCompressed(ByteView input) {
    if (const std::optional<Bytes> body = ZlibUtil::uncompress(input, AnswerReader::MAX_BYTES))
        ReadChecked("0\n" + std::string(Strings::AsText(*body)));
}

} // namespace

/// An answer that carries the server's time, as the server sends it at each step.
std::vector<Bytes> Fuzz::Seeds() {
    Value record =
        Reflection::WriteRecord(CommonResponse::StaticType().CreateShared().get(), CommonResponse::StaticType());
    record.Set("serverTime", SERVER_TIME);
    const std::string body = Json::Write(record);
    const uint32_t check = CRC32::Compute(Strings::AsBytes(body + std::string(SERVER_TIME)));
    const std::string checked =
        (ProjDepend::RH_CRC_IS_HEXADECIMAL ? fmt::format("{:x}", check) : std::to_string(check)) + "\n" + body;
    const Bytes compressed = *ZlibUtil::compress(Strings::AsBytes(body), COMPRESSION_LEVEL);
    return {Chosen(ENCIPHERED, AesCryptUtil::encrypt(compressed, Vector())), Chosen(COMPRESSED, compressed),
            Chosen(CHECKED, Strings::AsBytes(checked))};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, READERS);
    if (reader == ENCIPHERED) {
        ReadCompressed(AesCryptUtil::decrypt(rest, Vector()));
    } else if (reader == COMPRESSED) {
        ReadCompressed(rest);
    } else {
        ReadChecked(Strings::AsText(rest));
    }
}
