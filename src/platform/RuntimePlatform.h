#pragma once

enum class RuntimePlatform { Android, IPhone, Other };

/// What the app presents itself as: the configuration's "platform", which is "android" unless given, or "ios".
RuntimePlatform CurrentPlatform();
