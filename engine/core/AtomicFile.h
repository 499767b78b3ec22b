// Whole-file writes that a reader (or the next run after a crash) sees as the old file or the new
// one, never half of one, and reads that cannot be made to hang or to swallow the disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes `data` to a new temporary file beside `path` ("<path>.tmp<pid>-<n>"), flushes it to disk
// and renames it over `path`. The temporary file is created exclusively and never through a link,
// so a planted "prefs.json.tmp" link cannot redirect the write. False (with `error`) on failure;
// the temporary file is removed then. Never throws.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// Reads a regular file of at most `maxBytes`. A missing file gives none with `missing` set; a link,
// a FIFO, a device or a larger file gives none with `error` set (nothing is read from it).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, std::string* error = nullptr,
                                           bool* missing = nullptr);

// Removes the temporary files of WriteFileAtomic in `dir` that a killed run left behind: those of
// processes that are gone, and those older than an hour (their process id was reused). Files of
// this process and of live processes are kept. Returns how many were removed.
int RemoveStaleTempFiles(const std::filesystem::path& dir);

// Whether `name` is one of WriteFileAtomic's temporary names ("<target>.tmp<pid>-<n>"); the
// process id in `pid`.
bool IsAtomicTempName(std::string_view name, long* pid = nullptr);

}  // namespace engine
