#pragma once

#include "platform/platform.h"

// The services that need no set-up. Nothing they are given leaves this machine.

namespace dz {

/// `auth`, `google` and, on iOS, `apple`: one account for each provider, whose id starts with "local-".
void embed_accounts(Platform& platform, Network& network, TextTable& table);

/// `database` in `table`, with a season for every week; `remote_config` from the settings; `network_time` from the
/// device's clock.
void embed_cloud(Platform& platform, Network& network, TextTable& table);

/// `leaderboard`: the best scores reported on this device.
void embed_leaderboard(Platform& platform, Network& network, TextTable& table);

/// Events go to the log; ads, consent, reviews and notifications go through their steps and show nothing.
void embed_silent_services(Platform& platform, Network& network);

}  // namespace dz
