#pragma once

#include <string>

// TODO(log): the rest of the class.
class DebugUtil {
public:
    static void Log(const std::string& /*p_s*/) {}
};
