/*
 * Maps each ChatCommentMessages value to its two spellings: the enumerator name that
 * chatCommentToString prefixes with "ChatCommentMessages.", and the comment key that
 * chatCommentKey answers. chatCommentIndex needs no table because it answers the enumerator's own
 * number.
 */
#include "kestrix_mobile/support/chat_comment_messages.h"

namespace kestrix::mobile {
namespace {

struct Entry {
  const char* name;
  const char* key;
};

// There is one case per enumerator; a value outside them falls out of the switch and gets an empty
// name and key.
Entry entry(ChatCommentMessages source) {
  switch (source) {
    case ChatCommentMessages::customerSawCtaButCameLaterToChatInApp3:
      return {"customerSawCtaButCameLaterToChatInApp3", "customer_sawCTA_but_came_later_to_chat_inapp3"};
    case ChatCommentMessages::customerSawCtaButCameLaterToChatWeb:
      return {"customerSawCtaButCameLaterToChatWeb", "customer_sawCTA_but_came_later_to_chat_web"};
    case ChatCommentMessages::chatSourceSteps:
      return {"chatSourceSteps", "chat_source_manual_steps"};
    case ChatCommentMessages::chatSourceCategory:
      return {"chatSourceCategory", "chat_source_category"};
    case ChatCommentMessages::chatSourceUpdateOsManually:
      return {"chatSourceUpdateOsManually", "chat_source_update_os_manually"};
  }
  return {"", ""};
}

}  // namespace

// The index is the enumerator's declared value, not its position in the list: chatSourceSteps
// gives 31, not 2.
int chatCommentIndex(ChatCommentMessages source) { return int(source); }

QString chatCommentKey(ChatCommentMessages source) { return QString::fromLatin1(entry(source).key); }

QString chatCommentToString(ChatCommentMessages source) {
  return QStringLiteral("ChatCommentMessages.") + QString::fromLatin1(entry(source).name);
}

}  // namespace kestrix::mobile
