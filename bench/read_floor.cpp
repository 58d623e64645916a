// The floor for a validation of a data file: one read pass over the file,
// read() into a 1 MB page-aligned buffer, every line end found and every
// byte touched. Prints the number of line ends and a checksum of the bytes,
// so that nothing of the pass can be left out by the compiler.
//
//   read_floor FILE
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  constexpr std::size_t kBlock = 1 << 20;
  char* buf = static_cast<char*>(std::aligned_alloc(4096, kBlock));
  const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (!buf || fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::uint64_t lineEnds = 0, sum = 0;
  for (;;) {
    const ssize_t n = read(fd, buf, kBlock);
    if (n < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (n == 0) break;
    const char* end = buf + n;
    for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
      ++lineEnds;
    for (ssize_t i = 0; i < n; ++i) sum += static_cast<unsigned char>(buf[i]);
  }
  close(fd);
  std::printf("%llu line ends, byte sum %llu\n", static_cast<unsigned long long>(lineEnds),
              static_cast<unsigned long long>(sum));
  std::free(buf);
  return 0;
}
