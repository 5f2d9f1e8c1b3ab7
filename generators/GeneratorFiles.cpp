/*
 * Whole-file reading and writing for the build-time generators; every failure to open, read, write
 * or close goes through one helper that prints the tool, the action, the path and errno's text,
 * then exits with status 1.
 */
#include "generators/GeneratorFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace generators {

namespace {

[[noreturn]] void Fail(std::string_view tool, std::string_view what, const char* path) {
  std::cerr << tool << ": cannot " << what << " " << path << ": " << std::strerror(errno) << "\n";
  std::exit(1);
}

}  // namespace

std::string ReadWholeFile(std::string_view tool, const char* path) {
  std::FILE* in = std::fopen(path, "rb");
  if (in == nullptr) Fail(tool, "read", path);
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
  // fread returning 0 ends the loop both at end of file and on error; ferror tells them apart, and
  // must be asked before fclose releases the stream.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) Fail(tool, "read", path);
  return bytes;
}

void WriteOutput(std::string_view tool, const char* path, std::string_view text) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) Fail(tool, "write", path);
  // A short count means bytes were lost; the stream is still closed before failing.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fclose flushes what the stream still buffers, so its result counts too.
  if (std::fclose(out) != 0 || !written) Fail(tool, "write", path);
}

}  // namespace generators
