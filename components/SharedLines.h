#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A list of text lines that never changes in place, held once by all its copies: the headings and choices
// that a table definition gives every column built from it. A change makes a new list.
class SharedLines {
public:
    SharedLines() = default;
    SharedLines(std::vector<std::string> lines)
        : lines_(lines.empty() ? nullptr : std::make_shared<const std::vector<std::string>>(std::move(lines)))
    {
    }
    SharedLines(std::initializer_list<std::string> lines) : SharedLines(std::vector<std::string>(lines)) {}

    const std::vector<std::string>& Lines() const { return lines_ ? *lines_ : None(); }
    operator const std::vector<std::string>&() const { return Lines(); }

    std::size_t size() const { return Lines().size(); }
    bool empty() const { return Lines().empty(); }
    const std::string& operator[](std::size_t index) const { return Lines()[index]; }
    std::vector<std::string>::const_iterator begin() const { return Lines().begin(); }
    std::vector<std::string>::const_iterator end() const { return Lines().end(); }

    bool operator==(const SharedLines& other) const { return lines_ == other.lines_ || Lines() == other.Lines(); }

private:
    static const std::vector<std::string>& None()
    {
        static const std::vector<std::string> none;
        return none;
    }

    std::shared_ptr<const std::vector<std::string>> lines_;
};
