#pragma once
// The file reading and writing of the build-time generators. Each fails the
// way a build step should: a message naming the tool and the file on stderr,
// and exit status 1, so that the build stops there.
#include <string>
#include <string_view>

namespace generators {

// The bytes of the file at `path`, all of them.
std::string ReadWholeFile(std::string_view tool, const char* path);

// Writes `text` as the whole of the file at `path`, checking every write and
// the close.
void WriteOutput(std::string_view tool, const char* path, std::string_view text);

}  // namespace generators
