#pragma once

/// Makes the items of this folder part of the QML module "Brivana".
void RegisterItems();
