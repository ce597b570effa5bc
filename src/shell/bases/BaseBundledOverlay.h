#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// A screen of a downloadable game. Its template is built in all the same: a template is code, and bundles hold
/// only data.
template <class T>
class BaseBundledOverlay : public BaseGameBundleOverlay<T> {};
