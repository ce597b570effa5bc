#pragma once

#include "core/Json.h"

#include <vector>

/// The text form that pay and probability tables share: an array with a dictionary for each entry.
namespace TableText {

template <class Entry>
std::string Write(const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& entry : entries)
        list.push_back(entry.ConvertToDictionary());
    return JsonText(list);
}

template <class Entry>
std::vector<Entry> Read(std::string_view text) {
    std::vector<Entry> entries;
    if (const Json list = ParseJson(text); list.is_array())
        for (const Json& dictionary : list)
            entries.push_back(Entry::FromDictionary(dictionary));
    return entries;
}

} // namespace TableText
