#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace dz {

/// What a routine waits for. Every wait but the one for the end of the frame takes at least a frame.
struct Wait {
  enum class Kind { game_time, real_time, end_of_frame };
  Kind kind = Kind::game_time;
  float seconds = 0;
};

inline Wait seconds(float time) { return {Wait::Kind::game_time, time}; }
/// Runs on while the time scale is 0.
inline Wait real_seconds(float time) { return {Wait::Kind::real_time, time}; }
inline Wait next_frame() { return {Wait::Kind::real_time, 0}; }
/// Asked for during the end of a frame, it waits for the end of the next.
inline Wait end_of_frame() { return {Wait::Kind::end_of_frame, 0}; }

/// Work spread over frames: a coroutine that awaits a `Wait`, or another routine, which then runs as part of it.
/// Start one with `Component::run`. Take arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    /// The routine that this one is waiting for.
    Handle inner;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait what) {
      wait = what;
      return {};
    }
    std::suspend_always await_transform(Routine routine) {
      inner = routine.release();
      return {};
    }
    ~promise_type() {
      if (inner) inner.destroy();
    }

    // Frames are recycled, so that starting a routine allocates nothing once the game is warm.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);
  };

  Routine(Routine&& other) noexcept : handle_(other.release()) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Names a started routine or a delayed call. The default names nothing.
struct TaskId {
  uint64_t value = 0;
};

}  // namespace dz
