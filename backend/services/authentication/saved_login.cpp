#include "backend/services/authentication/saved_login.h"

#include "engine/core/log.h"

namespace Orvane::Backend {

void LoginData::Describe(Type<LoginData>& type) {
  type.Field("loginName", &LoginData::loginName).Field("password", &LoginData::password);
}

void SavedLogin::Describe(Type<SavedLogin>& type) {
  type.Inject(&SavedLogin::loginData).Inject(&SavedLogin::keyStore).Inject(&SavedLogin::Load);
}

std::optional<Sdk::Credential> SavedLogin::Get() const {
  const LoginData& data = loginData->Value();
  if (data.loginName.empty()) return std::nullopt;
  const std::string password = keyStore->Unprotect(data.password).value_or("");
  if (password.empty()) return std::nullopt;
  return Sdk::Credential::Email(data.loginName, password);
}

void SavedLogin::Remember(const Sdk::Credential& login) {
  loginData->Value() = {};
  Log::Guard("Remembering the login", [&] { loginData->Value() = {login.id, keyStore->Protect(login.secret)}; });
  loginData->Save();
}

void SavedLogin::Forget() {
  loginData->Value() = {};
  loginData->Save();
}

void SavedLogin::Load() {
  loginData->Load();
  const LoginData& data = loginData->Value();
  if (!data.password.empty() && !keyStore->IsProtected(data.password)) {
    Remember(Sdk::Credential::Email(data.loginName, data.password));
  }
}

}  // namespace Orvane::Backend
