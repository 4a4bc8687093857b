#include "platform/ScriptedMessages.h"

#include "platform/UnexpectedServiceCall.h"

MessageAnswer ScriptedMessages::Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                                     const std::string& caption)
{
    MessageAnswer answer = MessageAnswer::Ok;
    if (buttons != MessageButtons::Ok) {
        if (answers_.empty() || !ButtonsOffer(buttons, answers_.front())) {
            unexpected_.push_back(text);
            throw UnexpectedServiceCall("Unexpected prompt: " + text);
        }
        answer = answers_.front();
        answers_.pop_front();
    }
    messages_.push_back({kind, text, buttons, caption, answer});
    return answer;
}

std::vector<std::string> ScriptedMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const RecordedMessage& m : messages_)
        texts.push_back(m.text);
    return texts;
}

void ScriptedMessages::Clear()
{
    answers_.clear();
    messages_.clear();
    unexpected_.clear();
}
