#pragma once
// Small whole-file operations with the original's conventions: text written
// by the programs is bytes as they stand (line ends are the caller's CR LF).
#include <string>
#include <string_view>

namespace platform {

// Creates the file empty, or truncates it. False when it cannot be created.
bool CreateEmptyFile(const std::string& path);
// Creates or truncates the file and writes the bytes. False on any failure.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
// Deletes the file; a failure is ignored, as every deletion of the programs does.
void DeleteFileQuietly(const std::string& path);
// True when the name is a regular file that can be opened for reading (a
// directory, as on the original platform, cannot).
bool CanOpenForReading(const std::string& path);

}  // namespace platform
