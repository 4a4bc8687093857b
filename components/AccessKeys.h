#pragma once

#include <string>
#include <vector>

// Access keys (Alt with a letter) for the controls of a window, whose captions carry none of their own.
// Each caption in turn takes the first letter of one of its words that no caption before it took, else any
// other letter or digit of it not taken; a caption left without one has -1. Letters match whatever their
// case. `taken` holds keys the window gives otherwise.
std::vector<int> AccessKeyPositions(const std::vector<std::string>& captions, const std::string& taken = "");

// The texts of a menu's items with an access key each. A text that marks its key ('&' before it, "&&" for an
// ampersand) keeps it; the others take keys by AccessKeyPositions, the marked keys taken. A text left
// without a key of its own, where the menu has more items than its texts have letters to go round, shares
// the first letter of one of its words with the fewest items holding it: a menu steps through the items
// that share a key, one press after another.
std::vector<std::string> MenuTextsWithAccessKeys(const std::vector<std::string>& texts);

// The caption as a control shows it with the access key at `position` (none for -1): an ampersand before
// the key, and every ampersand of the caption doubled so that it shows as itself.
std::string WithAccessKey(const std::string& caption, int position);
