#pragma once

#include <functional>

// What the controller tells of the data file as its file commands go, for the windows to follow: it waits
// for no answer, and an event that nobody follows is left out.
struct DataFileEvents {
    // New, Open, a recent or a dropped file is about to replace the data, or Save As to give them another
    // file: before the question whether to save them, and before the save. What a window still edits of the
    // data goes into them or is dropped now, on the user's word, so that the question and the file know of it.
    std::function<void()> changing;
    // The data file open until now is closed: its data are about to be replaced, or Save As goes on under
    // another name. What the windows show of its data and results goes with it.
    std::function<void()> closing;
};
