/*
 * Opens the encrypted box, seeds it with a default record when it is empty, and hands the box and
 * record to AccountRepositoryImpl.
 */
#include "kestrix_core/account/account_repository/account_repository.h"

#include "kestrix_core/account/account_repository/account_repository_impl.h"
#include "kestrix_core/account/helpers/create_encrypted_box.h"

namespace kestrix::core {

QCoro::Task<std::unique_ptr<AccountRepository>> AccountRepository::create(
    std::shared_ptr<ApiHelper> apiHelper, platform::RecordStore& store,
    platform::SecureStore& secureStore) {
  std::shared_ptr<AuthApiClient> api = AuthApiClient::instance();
  platform::Box<SensitiveAccountInfo> box =
      co_await createEncryptedBox<SensitiveAccountInfo>(store, secureStore);
  std::optional<SensitiveAccountInfo> stored = box.get(AccountRepositoryImpl::kAccountKey);
  // The default record is written before the repository exists, so the stored record and the
  // in-memory one agree from the start.
  if (!stored) {
    stored = SensitiveAccountInfo();
    co_await box.put(AccountRepositoryImpl::kAccountKey, *stored);
  }
  co_return std::make_unique<AccountRepositoryImpl>(std::move(api), std::move(apiHelper),
                                                    std::move(box), std::move(*stored));
}

}  // namespace kestrix::core
