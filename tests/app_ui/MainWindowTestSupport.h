#pragma once

#include "app/ui/ModalRunner.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// A modal runner for tests that expect no dialog: one that is shown fails the test.
class NoModal : public ModalRunner {
public:
    int Run(QDialog& dialog) override
    {
        ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
};

// The text of a file of the tests' fixtures folder.
inline std::string FixtureText(const std::string& name)
{
    std::ifstream in(std::string(KALNO_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
