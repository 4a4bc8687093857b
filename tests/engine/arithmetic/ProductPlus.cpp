// Built with the engine core's compile options for a processor that has fused multiply-add (tests/CMakeLists.txt),
// so that the test beside it sees how the engine's arithmetic is compiled where such an instruction exists.
double ProductPlus(double a, double b, double c)
{
    return a * b + c;
}
