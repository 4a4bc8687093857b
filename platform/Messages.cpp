#include "platform/Messages.h"

void MessageService::Error(const std::string& text, const std::string& caption)
{
    Show(MessageKind::Error, text, MessageButtons::Ok, caption);
}

void MessageService::Warning(const std::string& text, const std::string& caption)
{
    Show(MessageKind::Warning, text, MessageButtons::Ok, caption);
}

void MessageService::Information(const std::string& text, const std::string& caption)
{
    Show(MessageKind::Information, text, MessageButtons::Ok, caption);
}

MessageAnswer MessageService::Confirm(const std::string& text, MessageButtons buttons, const std::string& caption)
{
    return Show(MessageKind::Confirmation, text, buttons, caption);
}

std::string MessageDisplayText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DefaultMessageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return "Error";
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Information:
        return "Information";
    case MessageKind::Confirmation:
        break;
    }
    return "Confirm";
}

bool ButtonsOffer(MessageButtons buttons, MessageAnswer answer)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No || answer == MessageAnswer::Cancel;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesCancel:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::Cancel;
    case MessageButtons::NoOk:
        return answer == MessageAnswer::No || answer == MessageAnswer::Ok;
    }
    return false;
}

MessageAnswer EscapeAnswer(MessageButtons buttons)
{
    if (ButtonsOffer(buttons, MessageAnswer::Cancel))
        return MessageAnswer::Cancel;
    if (ButtonsOffer(buttons, MessageAnswer::No))
        return MessageAnswer::No;
    return MessageAnswer::Ok;
}
