#include <cstdint>

// Entry point of the computation engine. The analysis itself is added with the engine's solver;
// until then every call reports that no analysis was made.
extern "C" __attribute__((visibility("default"))) int32_t KGO(int32_t version, int32_t separatorCode)
{
    return -1;
}
