#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Writes a file from its ingredients, unless it was last written from the very same ones.
void BakeIfChanged(const std::filesystem::path& output, const std::string& ingredients,
                   const std::function<std::string()>& bake);

/// What was last made from these ingredients, by any run, or else made now. For the costly pieces of a larger file.
std::string ReuseOrBake(const std::string& ingredients, const std::function<std::string()>& bake);
