#pragma once
// How the process gives memory back. Pictures come and go in blocks of a few hundred KiB to
// a few MiB (rasters on the workers, the GL driver's copies); glibc left to itself keeps much
// of what was freed, so a window's peak would creep with every picture ever made.
namespace app {

// Before anything is allocated: each block over 128 KiB is mapped on its own and returned
// when freed (glibc's sliding threshold would soon keep such blocks in the heap).
void TuneMemory();
// Now and then in a window: pages the heap holds free go back to the system, on a worker
// (a trim takes about a millisecond).
void ReturnFreedMemory();
// After a scene load: glibc keeps small freed blocks apart and merges them all at the next
// larger allocation. A load frees tens of thousands (the old scene, the parsed files), so
// they are merged now, in the load's frame, not in the first frame of play (about a
// millisecond).
void SettleFreedMemory();

}  // namespace app
