#pragma once

// Closing the last descriptor of a file that no longer has a name frees its storage, which on a disk takes
// milliseconds for a file of megabytes (longer where the file system trims freed blocks). A replaced file,
// held open while its name passes to the new one, is closed here on a thread of its own, so that a save does
// not wait for it.

// Closes the descriptor on the background thread, or at once where that thread cannot run.
void CloseInBackground(int fd);

// Returns once every descriptor handed over so far is closed.
void FinishBackgroundCloses();
