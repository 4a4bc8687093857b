#pragma once

#include <string>
#include <string_view>

// Modal message boxes of four kinds with fixed button sets.
enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel, YesCancel, NoOk };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a box and returns the button chosen. Line breaks in the text are carriage returns; an empty
    // caption means the kind's own caption.
    virtual MessageAnswer Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                               const std::string& caption) = 0;

    void Error(const std::string& text, const std::string& caption = {});
    void Warning(const std::string& text, const std::string& caption = {});
    void Information(const std::string& text, const std::string& caption = {});
    MessageAnswer Confirm(const std::string& text, MessageButtons buttons = MessageButtons::YesNo,
                          const std::string& caption = {});
};

// The text as a box shows it: CR LF, and a CR alone, become one line feed.
std::string MessageDisplayText(std::string_view text);
// "Error", "Warning", "Information", "Confirm".
std::string DefaultMessageCaption(MessageKind kind);
// Whether a button set offers the answer.
bool ButtonsOffer(MessageButtons buttons, MessageAnswer answer);
// The answer a box gives when it is closed without a button: Cancel where offered, else No, else OK.
MessageAnswer EscapeAnswer(MessageButtons buttons);
