// Hands the memory freed by a burst of large temporary buffers back to the system.
#pragma once

// Drawing the views' pictures at a new scale fills and frees several megabytes of
// temporary bitmaps; the allocator would keep those pages as the program's own until it
// exits. Called once after such a burst, never in a slider step.
void ReleaseFreedMemory();
