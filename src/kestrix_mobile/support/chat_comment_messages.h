#pragma once

#include <QString>

namespace kestrix::mobile {

// Where a support request came from, with the index and comment key each source is known by.
enum class ChatCommentMessages {
  customerSawCtaButCameLaterToChatInApp3 = 11,
  customerSawCtaButCameLaterToChatWeb = 12,
  chatSourceSteps = 31,
  chatSourceCategory = 32,
  chatSourceUpdateOsManually = 33,
};

int chatCommentIndex(ChatCommentMessages source);
// "customer_sawCTA_but_came_later_to_chat_inapp3", "chat_source_manual_steps", ...
QString chatCommentKey(ChatCommentMessages source);
// "ChatCommentMessages.chatSourceSteps".
QString chatCommentToString(ChatCommentMessages source);

}  // namespace kestrix::mobile
