/*
 * Turns the member list that SHORT_FIELDS stringizes into content's field names, in the same
 * order.
 */
#include "platform/ui/ShortFields.h"

std::string ShortFieldNames(std::string_view members) {
    constexpr std::string_view PREFIX = "m_";
    std::vector<std::string> names;
    for (const std::string& member : Strings::Split(members, ',')) {
        // The prefix is cut by length, so each member must begin with it.
        const std::string_view name = Strings::Trim(member).substr(PREFIX.size());
        names.push_back(Strings::ToLower(name.substr(0, 1)).append(name.substr(1)));
    }
    return Strings::Join(names, ", ");
}
