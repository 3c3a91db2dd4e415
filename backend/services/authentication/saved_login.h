// The e-mail login that the player asked to have remembered. In its file the password is sealed by the key store.
#pragma once

#include <optional>
#include <string>

#include "backend/services/local/local_storage.h"
#include "sdk/auth.h"
#include "sdk/key_store.h"

namespace Orvane::Backend {

struct LoginData {
  static void Describe(Type<LoginData>& type);

  std::string loginName;
  std::string password;
};

class SavedLogin final : public Object {
 public:
  static void Describe(Type<SavedLogin>& type);

  // None unless both halves are there, and the password can be unsealed.
  std::optional<Sdk::Credential> Get() const;
  // If the password cannot be sealed, that is logged and nothing is remembered.
  void Remember(const Sdk::Credential& login);
  void Forget();

 private:
  void Load();

  Handle<LocalStorage<LoginData>> loginData;
  Handle<Sdk::IKeyStore> keyStore;
};

}  // namespace Orvane::Backend
