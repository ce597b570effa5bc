/*
 * Recovers an enumeration's members from the list of values between "<" and ">" in a function
 * signature.
 */
#include "core/Enum.h"

#include "core/Text.h"

std::vector<EnumMember> enum_detail::ReadMembers(std::string_view signature) {
    const size_t begin = signature.find('<') + 1;
    std::vector<EnumMember> members;
    int value = lowest;
    for (const std::string& spelling : Text::Split(signature.substr(begin, signature.rfind('>') - begin), ", ")) {
        const std::string name = spelling.substr(spelling.rfind(':') + 1);
        // A value without a name is spelled as a cast such as "(Side)5"; it is left out but still
        // counted, which keeps later values right.
        if (!Text::Contains(name, ")")) members.push_back({value, name});
        ++value;
    }
    return members;
}
