#pragma once

namespace vesko {

/// How much memory the process has, as the system and as the heap see it, in bytes.
struct ProcessMemory {
    /// What the heap has handed out and not had back, pages of large pictures aside.
    long heapInUse = 0;
    /// The resident memory that no file backs: what the heap, large pictures and stacks hold of the system's memory.
    long held = 0;

    static ProcessMemory now();
    /// False under the address sanitizer, whose heap keeps freed memory back for a while to catch late writes, so that
    /// `held` does not fall when memory is freed.
    static bool heldFallsWhenFreed();
};

} // namespace vesko
