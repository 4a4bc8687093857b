#include "components/Evaluator.h"

#include "components/Exceptions.h"
#include "components/NumberText.h"

#include <cmath>

Real EvaluateExpression(const std::string& text)
{
    return EvaluateOperand(text);
}

Real EvaluateOperand(const std::string& text)
{
    if (auto value = ParseReal(text))
        return *value;
    throw EAssignError("Entry could not be evaluated:\rinvalid character(s) in expression");
}

bool IsFunctionName(const std::string&)
{
    return false;
}

Real Factorial(Real x)
{
    Real product = 1;
    for (Real k = std::fabs(x); k > 1; k -= 1)
        product *= k;
    return std::signbit(x) ? -product : product;
}

Real Secant(Real x)
{
    return 1 / std::cos(x);
}

Real Cosecant(Real x)
{
    return 1 / std::sin(x);
}
