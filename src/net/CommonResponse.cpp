/*
 * Lists the header's fields for reflection and joins a whole response's fields into text.
 */
#include "net/CommonResponse.h"

#include "net/NetComUtil.h"

FIELDS(CommonResponse, resultCode, serverTime, serverVersion, subject, message, newAchievementCount);

std::string CommonResponse::ToMessage() const {
    // The cast gives the full object's address, which GetType describes.
    const Value fields = Reflection::WriteRecord(dynamic_cast<const void*>(this), GetType());
    std::string text;
    for (const Value& field : fields.Items()) {
        text += NetComUtil::TextOf(field);
    }
    return text;
}
