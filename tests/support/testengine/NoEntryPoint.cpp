// A library in the engine's place that lacks its entry point.
extern "C" __attribute__((visibility("default"))) int KalnoNotTheEngine() { return 0; }
