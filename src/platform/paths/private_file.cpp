#include "platform/paths/private_file.h"

#include "platform/paths/staged_private_file.h"

namespace kestrix::platform {

void writePrivateFile(const QString& path, const QByteArray& data) {
  StagedPrivateFile file(path);
  file.append(data);
  file.commit();
}

}  // namespace kestrix::platform
