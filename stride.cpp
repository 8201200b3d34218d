/*
 * Measures the CPU time of reading one byte from chosen 64-byte lines of each 576-byte block, and
 * prints the best of 30 runs for each mask and block count.
 */
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>
#include <algorithm>
static double Now() { timespec t; clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t); return t.tv_sec + 1e-9 * t.tv_nsec; }
// Per 576-byte cube (9 lines), read only the lines in the mask.
int main() {
  const unsigned masks[] = {0x1ff, 0x0ff, 0x015, 0x007, 0x005, 0x001};
  for (size_t n : {5000ul, 50000ul}) {
    size_t bytes = n * 576;
    std::vector<char> a(bytes + 4096, 1);
    for (unsigned mask : masks) {
      double best = 1e9; long sum = 0;
      for (int rep = 0; rep < 30; ++rep) {
        memset(a.data(), rep, bytes);  // as if just created (dirty)
        double t0 = Now();
        for (size_t c = 0; c < n; ++c)
          for (int l = 0; l < 9; ++l) if (mask >> l & 1) sum += a[c * 576 + l * 64];
        best = std::min(best, Now() - t0);
      }
      // Printing the parity of the sum makes the reads count as used, so that the optimiser can't
      // drop them.
      std::printf("n=%zu lines=%d %.1f ns/cube (%ld)\n", n, __builtin_popcount(mask), 1e9 * best / n, sum & 1);
    }
  }
}
