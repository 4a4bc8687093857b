// A tiny shared library that the loader tests open by absolute path.
extern "C" __attribute__((visibility("default"))) int KalnoTestAdd(int a, int b)
{
    return a + b;
}
