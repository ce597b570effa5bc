#pragma once

#include <map>
#include <string>
#include <string_view>

/// A glossary: the values of a property list, each as text.
using PList = std::map<std::string, std::string>;

/// Reads the flat <dict> of an XML property list. A flag is "true" or "false". What it cannot read is left out.
PList ParsePList(std::string_view xml);
