#include "engine/scene/routine.h"

#include <array>
#include <new>
#include <vector>

namespace dz {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSizeClasses = 0;  // A recycled frame would hide a use after its end.
#else
constexpr size_t kSizeClasses = 16;
#endif
constexpr size_t kGrain = 64;

struct SpareFrames {
  std::array<std::vector<void*>, kSizeClasses + 1> by_size;
  ~SpareFrames() {
    for (auto& frames : by_size) {
      for (void* frame : frames) ::operator delete(frame);
    }
  }
};

/// Null for a frame too large to be worth keeping.
std::vector<void*>* spare_frames(size_t size) {
  thread_local SpareFrames spare;
  const size_t size_class = size / kGrain + 1;
  return size_class <= kSizeClasses ? &spare.by_size[size_class] : nullptr;
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
  std::vector<void*>* spare = spare_frames(size);
  if (!spare || spare->empty()) return ::operator new((size / kGrain + 1) * kGrain);
  void* frame = spare->back();
  spare->pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
  if (std::vector<void*>* spare = spare_frames(size)) return spare->push_back(frame);
  ::operator delete(frame);
}

}  // namespace dz
