// Writes a C++ source that holds the bytes of a data file:
//   extern const char <symbol>[];            the bytes, followed by a NUL
//   extern const std::size_t <symbol>Size;   the number of bytes
// Usage: embed <input> <output.cpp> <symbol>
#include <cstdio>
#include <iostream>
#include <string>

#include "generators/GeneratorFiles.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: embed <input> <output.cpp> <symbol>\n";
    return 2;
  }
  const std::string bytes = generators::ReadWholeFile("embed", argv[1]);
  const std::string symbol = argv[3];
  std::string out = "#include <cstddef>\nextern const char " + symbol + "[] =\n\"";
  constexpr std::size_t kChunk = 4096;  // keeps every literal short
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && i % kChunk == 0) out += "\"\n\"";
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F && c != '?') {  // '?' would risk trigraph-like sequences
      out += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    }
  }
  out += "\";\nextern const std::size_t " + symbol + "Size = " + std::to_string(bytes.size()) + ";\n";
  generators::WriteOutput("embed", argv[2], out);
  return 0;
}
