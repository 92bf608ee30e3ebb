#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dz {

/// One entry of the scene's table of objects. Its generation moves on when its object is destroyed.
struct Slot {
  uint32_t generation = 0;
};

/// What a `Ref` can point at: a node or a component.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A destroyed object stays in memory until the end of the frame, so references taken this frame remain usable.
  bool destroyed() const { return slot_ == nullptr; }

 protected:
  explicit Object(Slot* slot) : slot_(slot) {}
  ~Object() = default;

 private:
  template <class>
  friend class Ref;
  friend class Node;
  Slot* slot_;
};

/// A handle that reads as empty from the moment its target is destroyed. It must not be read after the scene is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target)
      : target_(target),
        slot_(target ? static_cast<const Object*>(target)->slot_ : nullptr),
        generation_(slot_ ? slot_->generation : 0) {}

  T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  const Slot* slot_ = nullptr;
  uint32_t generation_ = 0;
};

/// An ordered list of handles that may be changed while it is walked. A walk skips what was removed or destroyed and
/// reaches what was added.
template <class T>
class RefList {
 public:
  class Iterator {
   public:
    explicit Iterator(const RefList& list) : list_(list) {
      ++list_.walks_;
      skip();
    }
    Iterator(const Iterator&) = delete;
    ~Iterator() { --list_.walks_; }
    T& operator*() const { return *list_.items_[index_]; }
    void operator++() {
      ++index_;
      skip();
    }
    bool operator!=(std::nullptr_t) const { return index_ < list_.items_.size(); }

   private:
    void skip() {
      while (index_ < list_.items_.size() && !list_.items_[index_]) ++index_;
    }
    const RefList& list_;
    size_t index_ = 0;
  };

  Iterator begin() const { return Iterator(*this); }
  std::nullptr_t end() const { return nullptr; }

  void add(T& item) {
    compact();
    items_.emplace_back(item);
  }
  void remove(const T& item) {
    for (Ref<T>& entry : items_) {
      if (entry.get() == &item) entry = nullptr;
    }
    compact();
  }
  void clear() {
    for (Ref<T>& entry : items_) entry = nullptr;
    compact();
  }

  bool contains(const T& item) const {
    for (const T& entry : *this) {
      if (&entry == &item) return true;
    }
    return false;
  }
  int size() const {
    int count = 0;
    for (const Ref<T>& entry : items_) count += entry ? 1 : 0;
    return count;
  }
  T* first() const {
    for (T& entry : *this) return &entry;
    return nullptr;
  }
  bool empty() const { return first() == nullptr; }

  /// Calls `visit(item)` from the last item to the first.
  template <class Visit>
  void walk_backward(Visit visit) const {
    const Iterator guard(*this);
    for (size_t index = items_.size(); index-- > 0;) {
      if (T* item = items_[index].get()) visit(*item);
    }
  }

 private:
  void compact() {
    if (walks_ == 0) std::erase_if(items_, [](const Ref<T>& entry) { return !entry; });
  }

  std::vector<Ref<T>> items_;
  mutable int walks_ = 0;
};

}  // namespace dz
