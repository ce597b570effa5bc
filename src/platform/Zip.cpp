/*
 * Reads and writes whole zip archives in memory through libzip. Both directions wrap a buffer in a
 * source and open an archive on it. `Read` answers a bad archive with nothing, while `Write`
 * throws.
 */
#include "platform/Zip.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The bytes are not copied, so they must outlive the source and whatever archive is open on it.
Source SourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The caller still owns its source afterwards. `Write` relies on this to read the result back once
// the archive is closed.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // An open archive frees its source too.
    if (archive) zip_source_keep(source.get());
    return archive;
}

std::optional<std::string> ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string content(entry.size, '\0');
    // A short read and an error, which gives -1, both fail this comparison.
    if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // The checksum is tested only on reading past the end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return content;
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The zip file cannot be written.");
}

} // namespace

std::optional<Zip::Entries> Zip::Read(std::string_view archive, size_t mostBytes) {
    if (archive.empty()) return std::nullopt;
    const Source source = SourceOf(archive);
    const Archive zip = Open(source, ZIP_RDONLY);
    if (!zip) return std::nullopt;

    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        // `mostBytes` is what remains of the allowance. With 100 allowed, an entry of 60 leaves
        // 40, and a following one of 50 is refused. Testing before the subtraction keeps the
        // unsigned value from wrapping, and testing before `ReadEntry` avoids allocating for an
        // oversized entry.
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > mostBytes) return std::nullopt;
        mostBytes -= entry.size;
        auto content = ReadEntry(zip.get(), entry);
        if (!content) return std::nullopt;
        // If two entries have the same name, the later one wins, though both count towards the
        // limit.
        entries[entry.name] = std::move(*content);
    }
    return entries;
}

std::string Zip::Write(const Entries& entries) {
    const Source target = SourceOf({});
    Archive zip = Open(target, ZIP_TRUNCATE);
    Require(zip != nullptr);
    for (const auto& [path, content] : entries) {
        // libzip reads the content only when the archive is closed, so `entries` must stay
        // unchanged until then. An added source belongs to the archive, hence the `release`.
        const zip_int64_t index = zip_file_add(zip.get(), path.c_str(), SourceOf(content).release(), ZIP_FL_ENC_UTF_8);
        Require(index >= 0 && zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0) == 0);
    }
    // Closing is what writes the archive into `target`, so its size can be asked for only after
    // this.
    Require(zip_close(zip.release()) == 0);

    zip_stat_t written;
    Require(zip_source_stat(target.get(), &written) == 0 && zip_source_open(target.get()) == 0);
    std::string archive(written.size, '\0');
    Require(zip_source_read(target.get(), archive.data(), archive.size()) >= 0);
    return archive;
}
