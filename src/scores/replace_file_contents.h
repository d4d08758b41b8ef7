// Rewriting a score file so that a failure never leaves it cut short.
#pragma once

#include <string>
#include <string_view>

namespace tavolen {

// Replaces the file's contents with bytes and returns 0, or returns the errno
// of the failure and leaves the old file as it was.
//
// The bytes go to a new file beside the old one, are flushed to the disk and
// then renamed over the old file, so the file holds either the old text or
// the new one, whatever happens meanwhile; a failed attempt removes its new
// file, and new files that killed rewrites left (untouched for ten minutes)
// are removed by the next rewrite. A write-protected file stays protected: the rewrite then fails with
// the error that writing to it gives (EACCES). The new file keeps the old
// one's permissions (0644 when there was no old file).
//
// A symbolic link is followed: its target gets the new text and the link
// stays. Where no new file can be made beside the old one (a directory the
// player may not write, holding score files they may), the old file is
// rewritten in place: the whole text in one write, cut to its length and
// flushed to the disk.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace tavolen
