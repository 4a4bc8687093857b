#pragma once

#include "results/ResultStore.h"

#include <string>
#include <string_view>

// Reader of the engine's plot file (".kn10p") into the result store.
//
// The file is text, one record per physical line, words separated by blanks or tabs, numbers with '.'
// as decimal separator and an optional exponent. There are no keywords: the layout follows from the
// counts written before. Words beyond those listed are ignored. Write no blank lines (a blank line has
// no words, and a record needs its words). Counts are whole numbers (a real count is rounded to the
// nearest, halves to even). [x] marks a word that is read but not stored.
//
//   header          kind units stiff      kind 2: block 1 only; 3: block 1 then blocks 2..7;
//                                         any other (write 1): blocks 2..7. units 1 US, 2 SI, 3 generic.
//                                         stiff not 0: block 5 is present.
//   block 1 (kind 2 or 3), moment-curvature
//     NS                                  sections (<= 21)
//     per section:  NT                    thrust levels (<= 101)
//       per level:  NP thrust capacity    NP points (<= 151); capacity 0: the largest positive moment
//         NP x      moment EI curvature
//   block 2, computed p-y curves
//     NC                                  curves (<= 101); nothing follows when NC <= 0
//     per curve:    depth NP direction    NP <= 18; direction 1 positive side, 2 negative, other unmarked
//       NP x        y p
//   block 3, pile response
//     NLC NN                              load cases (<= 101), nodes per case (<= 501)
//     per case:     [w0] response         response not 0: the case is the next result case, its data follow
//       NN x        depth y M V p EI ...  EI (word 6) only on a line of more than 14 words (node index
//                                         below 100) or more than 13 words (index 100 on): write 15 words
//       NL                                rows of top deflection against pile length (<= 20)
//       NL x        length ytop [w2 w3]   row 1 counted; a later row only while ytop * previous ytop > 0,
//                                         after that every row is stored as zero
//   block 4, load summary: one line per result case, in order
//                   load ytop Mmax [w3] [w4]
//   block 5 (stiff not 0), pile-head stiffness
//     NK                                  rows (<= 100)
//     NK x          V M K22 K23 K32 K33 y rotation
//   block 6, pushover
//     pinned fixed mode                   mode only when pinned + fixed > 0: 0 pinned, 1 fixed, 2 both
//                                         (pinned rows first); pinned + fixed <= 200
//     rows x        [w0] [w1] ytop V Mmax [w5 w6 w7]   Mmax stored as |Mmax|
//   block 7, buckling
//     NB capacity a b                     capacity, a, b only when NB > 0 (<= 100)
//     NB x          thrust ytop [w2 w3]
//
// Units: in US units (1) the engine writes block 3 depths and row lengths in inches, moments in lb-in
// and shears in lb, block 4 loads in lb and moments in lb-in; the reader turns them into feet, in-kips
// and kips. Blocks 1, 2, 5, 6 and 7, and every block in SI units (m, kN, kN-m, kN-m^2, kN/m), are
// stored as written.

enum class PlotReadOutcome {
    Read,        // the whole file was read
    NoData,      // empty, or only the header line: nothing to read, not an error
    Truncated,   // the file ends where the layout needs more
    IoError,     // the file cannot be opened or read
    FormatError, // a word that is not the number expected, a missing word, or a count beyond capacity
};

struct PlotFileHeader {
    int Kind = 0;
    int Units = 0;
    bool Stiffness = false;
};

struct PlotReadStatus {
    PlotReadOutcome Outcome = PlotReadOutcome::Read;
    PlotFileHeader Header;
    int Line = 0;        // line number from 1 where a failure was found
    std::string Message; // the text to show for a failure
    bool Ok() const { return Outcome == PlotReadOutcome::Read || Outcome == PlotReadOutcome::NoData; }
};

// Clears the store, then reads the plot text into it. After a failure the store holds what was read
// before it.
PlotReadStatus ReadPlotFileText(std::string_view text, ResultStore& store);

// The same for a file on disk.
PlotReadStatus ReadPlotFile(const std::string& path, ResultStore& store);

// The unit system the header of a plot file on disk names (1 US, 2 SI, 3 generic); 0 when the file cannot be
// read or its first line names none. The input the results are drawn with is taken in these units.
int PlotFileUnits(const std::string& path);
