#pragma once

namespace AccountDeletion {

/// Asks twice, deletes the account, and then offers a new one or leaving. It outlives the settings screen.
void Begin();

} // namespace AccountDeletion
