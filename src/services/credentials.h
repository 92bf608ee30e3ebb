#pragma once

#include <string>

#include "platform/accounts.h"

namespace dz {

class Platform;

/// Has the player prove who they are to Google or Apple. A failure has been logged by the time of the reply.
void ask_credential(Platform& platform, Provider provider, Reply<Credential> reply);

/// Returns true, and replies, only if the game was launched by the redirect of a Google sign-in that an earlier launch
/// began.
bool resume_google_credential(Platform& platform, Reply<Credential> reply);

/// Logs how `operation` ended, and tells whether it succeeded.
bool LogTaskCompletion(const Outcome& task, const std::string& operation);

/// The SHA-256 digest as 64 lowercase hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

}  // namespace dz
