/*
 * Throws the error for using an empty `Weak`. The type passed is `T*`, hence the trimmed asterisk.
 */
#include "engine/Weak.h"

#include "core/Text.h"
#include "core/TypeName.h"

#include <stdexcept>

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("The " + Text::Trim(TypeName(handleType), "*") +
                           " is gone or was never made. Test the handle before using it.");
}
