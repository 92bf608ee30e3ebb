/*
 * Turns a Google or Apple sign-in into a single `Credential` reply. Google takes two steps, the
 * sign-in and then the ID token, each answered by a callback built here; Apple takes one, with a
 * nonce made for that request. A failure at either step ends the chain through `refuse`, which
 * logs it and replies with the same text.
 */
#include "services/credentials.h"

#include "engine/core/log.h"
#include "platform/crypto.h"
#include "platform/platform.h"

namespace dz {
namespace {

/// Keeps whether an answer came at all.
void refuse(const Reply<Credential>& reply, const std::string& why, const Outcome& outcome = {}) {
  log_error(why + outcome.error);
  reply({{why + outcome.error, outcome.unanswered}});
}

Reply<std::string> OnGetTokenResponse(const Reply<Credential>& reply) {
  return [reply](const Result<std::string>& token) {
    if (!token.ok()) return refuse(reply, "❌ Token 가져오기 실패: ", token);
    log_info("The Google ID token has arrived");
    reply({{}, {Provider::google, token.value}});
  };
}

// Serves a fresh sign-in and a resumed one alike, so both go on to the token step. `google` is
// captured by reference and must outlive the answer.
Reply<std::string> OnSignIn(GoogleSignIn& google, const Reply<Credential>& reply) {
  return [&google, reply](const Result<std::string>& name) {
    if (!name.ok()) return refuse(reply, "❌ Google Sign-In Error: ", name);
    log_info("✅ Hello, " + name.value + "!");
    google.id_token(OnGetTokenResponse(reply));
  };
}

}  // namespace

void ask_credential(Platform& platform, Provider provider, Reply<Credential> reply) {
  if (provider == Provider::google) return platform.google->sign_in(OnSignIn(*platform.google, reply));
  if (!platform.apple) return refuse(reply, "Sign in with Apple is not available on this device");

  const std::string raw_nonce = random_guid();
  // Apple gets only the digest of the nonce, while the raw text goes into the credential: whoever
  // checks the token can hash that text and compare.
  platform.apple->login(GenerateSHA256NonceFromRawNonce(raw_nonce), [=](const Result<std::string>& token) {
    if (!token.ok()) return refuse(reply, "ERROR!! : ", token);
    reply({{}, {Provider::apple, token.value, raw_nonce}});
  });
}

bool resume_google_credential(Platform& platform, Reply<Credential> reply) {
  return platform.google->resume(OnSignIn(*platform.google, reply));
}

bool LogTaskCompletion(const Outcome& task, const std::string& operation) {
  log_info(operation + (task.ok() ? " completed" : " encounted an error. " + task.error));
  return task.ok();
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) { return to_hex(sha256(rawNonce)); }

}  // namespace dz
