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
// this process and of live processes are kept. A `dir` that is a link is not swept: what it points
// at is not ours. Returns how many were removed.
int RemoveStaleTempFiles(const std::filesystem::path& dir);

// Makes `dir` a folder of our own before files are written into it: created when missing; a link
// in its place (to a folder elsewhere, or dangling) is removed, never followed, and a folder made
// instead (`replacedLink` set). False (with `error`) when no folder can be had there, for example
// when a file or FIFO stands in its place; the caller then does without it.
bool EnsureOwnFolder(const std::filesystem::path& dir, std::string* error = nullptr, bool* replacedLink = nullptr);

// Whether `name` is one of WriteFileAtomic's temporary names ("<target>.tmp<pid>-<n>"); the
// process id in `pid`.
bool IsAtomicTempName(std::string_view name, long* pid = nullptr);

}  // namespace engine
