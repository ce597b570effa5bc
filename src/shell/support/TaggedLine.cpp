/*
 * Builds the tagged console line and cuts a function signature down to the method's name.
 */
#include "shell/support/TaggedLine.h"

#include "core/Format.h"
#include "core/Text.h"

namespace {

constexpr auto tag = "<Brivana>";

} // namespace

void TaggedLine::Write(const std::string& message, Console::LogType type, std::source_location caller) {
    using enum Console::LogType;
    if (type == Error || type == Exception) {
        Console::Write(Error, Format(R"({0} :  Message: " {1} " at " {2} " : Method: " {3} ".)", tag, message,
                                     caller.file_name(), MethodName(caller)));
    } else if (type != Assert) {
        Console::Write(type, Format("{0} : {1}", tag, message));
    }
}

std::string TaggedLine::MethodName(std::source_location place) {
    // This marker has a parenthesis of its own, which would end the cut below too early.
    const std::string signature = Text::Replace(place.function_name(), "(anonymous namespace)", "");
    const std::string qualified = signature.substr(0, signature.find('('));
    // "void DUtil::DEND" gives "DEND"; with no separator, npos + 1 is 0 and everything stays.
    return qualified.substr(qualified.find_last_of(": *&") + 1);
}
