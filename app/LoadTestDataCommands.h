#pragma once

#include <string>

class TGridTable;
class TProgramData;

// The file commands of the load test data dialog over the load test table: the file is chosen in the
// file dialog service, faults are reported in an error box and leave the table as it was.
class LoadTestDataCommands {
public:
    // "Read Load Test Data from File". True when a file was read into the table.
    bool Read(TGridTable& table, TProgramData& data);
    // "Save Load Test Data to File". True when the file was written.
    bool Save(const TGridTable& table, const TProgramData& data);
};
