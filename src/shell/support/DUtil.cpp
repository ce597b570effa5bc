/*
 * Hands debug lines to TaggedLine while ENABLE_DEBUG is set; assertions and markers end in
 * LogMessage too, so the one switch silences them all.
 */
#include "shell/support/DUtil.h"

#include "shell/support/TaggedLine.h"

using Console::LogType;

void DUtil::EnableDebug(bool bCond) {
    ENABLE_DEBUG = bCond;
}

void DUtil::Log(const std::string& p_s) {
    // No caller is passed on, which loses nothing, as TaggedLine prints the place for errors and
    // exceptions only.
    LogMessage("<color=red>[CORVANE CASINO]</color>:" + p_s, LogType::Log);
}

void DUtil::LogWarning(const std::string& p_s) {
    LogMessage(p_s, LogType::Warning);
}

void DUtil::LogError(const std::string& p_s, Caller caller) {
    LogMessage(p_s, LogType::Error, caller);
}

void DUtil::LogMessage(const std::string& p_s, LogType type, Caller caller) {
    if (ENABLE_DEBUG) TaggedLine::Write(p_s, type, caller);
}

void DUtil::Assert(bool condition, const std::string& p_s, Caller caller) {
    // The caller is handed on, since the default argument would name this function instead.
    if (!condition) LogError(p_s, caller);
}

void DUtil::AssertMessage(const std::string& p_s, Caller caller) {
    LogError(p_s, caller);
}

void DUtil::DSTART(Caller caller) {
    Log(TaggedLine::MethodName(caller) + " : START");
}

void DUtil::DFAIL(Caller caller) {
    Log(TaggedLine::MethodName(caller) + " : FAIL");
}

void DUtil::DEND(Caller caller) {
    Log(TaggedLine::MethodName(caller) + " : END");
}
