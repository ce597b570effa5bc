/*
 * Caches a JSON settings file and parses it again only when its text has changed. Lookups use the
 * last parsed content and never touch the disk.
 */
#include "platform/standins/ResourceFile.h"

#include "core/Files.h"

std::optional<std::string> ResourceFile::Refresh() {
    std::optional<std::string> content = Files::Read(m_path);
    // The flag forces the first read through. Without it, a file missing from the start would
    // equal the still empty m_content and never be reported.
    if (std::exchange(m_hasRead, true) && content == m_content) return std::nullopt;
    m_content = std::move(content);
    m_resources = ParseJson(m_content.value_or(""));
    if (m_resources.is_object()) return std::nullopt;
    return m_path.string() + (m_content ? " is not a JSON object" : " is missing") +
           ", so every remote setting has its default.";
}

const Json& ResourceFile::Attribute(std::string_view resourceId, std::string_view name) const {
    return Member(Member(m_resources, resourceId), name);
}
