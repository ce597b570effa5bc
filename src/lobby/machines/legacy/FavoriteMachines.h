#pragma once

#include <vector>

/// The machines that the player has marked, by theme value, in the order of marking. Kept between launches.
namespace FavoriteMachines {

std::vector<int> List();
bool Contains(int theme);
/// Does nothing for a machine that is listed already, or that is no machine.
void Add(int theme);
void Remove(int theme);

} // namespace FavoriteMachines
