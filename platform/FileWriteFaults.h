#pragma once

#include <functional>

// A test seam in the saving of files. Every system call by which the program writes a file (creating the
// temporary file, writing, flushing, closing and putting it in place) asks the hook first; a nonzero error
// number from it makes that call fail with it, as a full disc (ENOSPC) or a folder that cannot be written
// (EACCES) would. Without a hook nothing fails.
using FileWriteFaultHook = std::function<int()>;

// Installs the hook (an empty one removes it) and returns the one installed before.
FileWriteFaultHook SetFileWriteFaultHook(FileWriteFaultHook hook);

// The error number the next system call of a save is to fail with, 0 to let it run.
int FileWriteFault();
