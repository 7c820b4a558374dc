#pragma once

namespace tulvio::worker {

// Decoding a photo touches some 40 MB of fresh memory; in 2 MB pages the kernel hands it out
// and clears it with far less work than in 4 KB ones (about a tenth of the CPU time of a
// conversion). glibc asks for such pages only when told so by GLIBC_TUNABLES, which it reads
// when a program starts, so the program starts itself once more with the setting added. If
// that fails it simply goes on with ordinary pages.
void restart_with_huge_pages(char** argv);

}  // namespace tulvio::worker
