#pragma once

#include <stdexcept>
#include <string>

// Raised by a scripted test service when code asks for something the test did not script: a prompt
// without a prepared answer, a dialog nobody expected. The test fails on it instead of hanging or
// going on with a made-up answer.
class UnexpectedServiceCall : public std::logic_error {
public:
    explicit UnexpectedServiceCall(const std::string& what) : std::logic_error(what) {}
};
