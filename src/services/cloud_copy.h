#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dz {

class Platform;

/// The save's copy in the cloud, at users/<id>. A device writes there only over a copy that it has itself read or
/// written, so that a copy that another device has written since is never replaced unseen: it goes to `on_changed`.
/// What a write brings back is taken only while the sign-in that it was made under lasts.
///
/// What it has seen there is kept on the device, since a user stays signed in across launches and nothing is read at
/// start-up. Copies are told apart by their content, as any database gives it back, so this works with a database
/// that knows nothing of versions; where one tags them, the write is made conditional on the tag as well.
class CloudCopy {
 public:
  explicit CloudCopy(Platform& platform);

  /// The copy has been read (no text: there is none; `Database::kTooLarge`: one too large to be read), and later
  /// writes go over it, as over any copy that this device wrote for the same user.
  void seen(const std::string& user_id, const std::optional<std::string>& copy);
  /// The player has chosen after `on_changed`: writes go on, over the copy that was handed over and this device's own.
  void release();
  /// Writes over the copy seen last. While a write is on its way, only the latest of those made meanwhile follows it,
  /// and only while the same sign-in lasts. Dropped while a changed copy waits for the player.
  void write(const std::string& user_id, const std::string& json);

  /// Another device has written the copy (no text: removed it) since this one saw it. Nothing is written until
  /// `seen` or `release`. Not called once the user that the write was made for is no longer signed in.
  std::function<void(const std::optional<std::string>&)> on_changed = [](const std::optional<std::string>&) {};
  /// A copy too large for any device to read has been replaced by this device's record, the one that the player has:
  /// the write over it has landed. A write that fails leaves it to the next one; a copy that another device has
  /// written meanwhile goes to `on_changed` alone.
  std::function<void()> on_replaced = [] {};

 private:
  struct Seen {
    std::string user_id;
    /// Of every copy that may be there without anyone else's doing: the last one seen, and then the device's own
    /// writes, whatever their answers said.
    std::vector<std::string> stamps;
  };
  struct Write {
    std::string user_id;
    std::string json;
    /// Of the sign-in that it was made under.
    int generation = 0;
  };

  /// The sign-in of that generation is still the current one, and it is settled which save the account keeps.
  bool is_current(const std::string& user_id, int generation) const;
  /// `again` for a write sent once more after one of this device's own copies got in its way.
  void send_next(bool again = false);
  /// Whether the copy is one that this device has seen or written.
  bool is_own(const std::optional<std::string>& copy) const;
  /// Writes go over the copies of `stamps`, the last one seen first, and, for the same user, over the device's own.
  void settle(const std::string& user_id, std::vector<std::string> stamps);
  void remember(const std::string& stamp);
  void keep();

  Platform& platform_;
  Seen seen_;
  std::optional<Write> next_;
  /// The stamp of the changed copy that waits for the player.
  std::optional<Seen> held_;
  /// The stamp of the write on its way, which may land whatever becomes of the sign-in that it was made under.
  std::optional<Seen> sending_;
  /// The copy there is too large to be read, and writes go over it until one lands.
  bool replacing_ = false;
};

}  // namespace dz
