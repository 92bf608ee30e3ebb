#pragma once

#include <functional>
#include <string>

namespace dz {

/// How a request to an outside service ended. The error is fit for the log: it never holds a token or a key.
struct Outcome {
  std::string error;
  /// No whole answer came: the network is cut, the server could not be reached, or it took too long.
  bool unanswered = false;

  bool ok() const { return error.empty(); }
};

template <class T>
struct Result : Outcome {
  T value{};
};

/// Completions. Each is called once, on the main thread, from a later `Platform::poll()`: never inside the request.
using Done = std::function<void(const Outcome&)>;
template <class T>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace dz
