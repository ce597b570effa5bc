/*
 * Wraps a single colour in a struct of its own.
 */
#pragma once

#include "core/Color.h"

struct FontData {
    Color m_fontColor;
};
