// One line-by-line read pass of a data file: every line read with
// std::getline from a buffered stream and every byte touched, the plain way
// a program reads a text file line by line. Prints the number of lines and a
// checksum of the bytes, so that nothing of the pass can be left out by the
// compiler.
//
//   read_lines FILE
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::perror(argv[1]);
    return 1;
  }
  std::string line;
  std::uint64_t lines = 0, sum = 0;
  while (std::getline(in, line)) {
    ++lines;
    for (const unsigned char c : line) sum += c;
  }
  std::printf("%llu %llu\n", static_cast<unsigned long long>(lines), static_cast<unsigned long long>(sum));
  return 0;
}
