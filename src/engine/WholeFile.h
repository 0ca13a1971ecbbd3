#pragma once
// Files written whole or not at all. The bytes go to a temporary file beside the
// target, which replaces the target only once every byte is written, flushed and the
// file closed; any failure removes the temporary file. So a failed write (a full disk,
// a read-only folder) leaves no part of the new file behind and an earlier file of
// that name exactly as it was.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the bytes as the file at `path`; false, with one log line, when it fails.
bool writeWholeFile(const std::string& path, std::string_view bytes);
// Copies the file at `from` to `to` the same way; false when either fails.
bool copyWholeFile(const std::string& from, const std::string& to);

// For tests of full and read-only folders, without filling a disk or needing a
// mount: files written straight into `folder` fail as the disk would. With
// `bytesLeft`, the folder takes that many more bytes and the write that passes them
// fails with "No space left on device" (after writing what fitted); without, the
// folder is read-only and no file can be made in it. reset() (and a fresh start of the
// engine's files) ends every such fault.
void failWritesIn(const std::string& folder, std::optional<size_t> bytesLeft);
void clearWriteFaults();

}  // namespace engine
