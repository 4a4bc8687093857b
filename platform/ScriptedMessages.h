#pragma once

#include "platform/Messages.h"

#include <deque>
#include <string>
#include <vector>

struct RecordedMessage {
    MessageKind kind;
    std::string text;
    MessageButtons buttons;
    std::string caption;
    MessageAnswer answer;
};

// Test messages: every box is recorded. A box with the OK button alone needs no script; a prompt takes
// the next scripted answer, and a prompt without one, or with an answer its buttons do not offer,
// raises UnexpectedServiceCall (and is recorded in Unexpected()).
class ScriptedMessages : public MessageService {
public:
    void Answer(MessageAnswer answer) { answers_.push_back(answer); }
    MessageAnswer Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                       const std::string& caption) override;

    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    std::vector<std::string> Texts() const;
    const std::vector<std::string>& Unexpected() const { return unexpected_; }
    // Scripted answers that no prompt took.
    std::size_t PendingAnswers() const { return answers_.size(); }
    void Clear();

private:
    std::deque<MessageAnswer> answers_;
    std::vector<RecordedMessage> messages_;
    std::vector<std::string> unexpected_;
};
