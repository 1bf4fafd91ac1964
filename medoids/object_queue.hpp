// The first-in first-out queue that collects the members of one cluster.
#pragma once

#include <iosfwd>
#include <memory>

#include "pam.hpp"

namespace medoids {

/// One element of the queue: a copy of an object and the link to the next element.
struct QueueNode {
  PamObject object;
  std::unique_ptr<QueueNode> next;
};

/// A singly linked list with a front and a back pointer. The queue owns its elements (through
/// `front` and each element's `next`); `back` only points at the last one. Neither copied nor
/// moved, so `back` never outlives the elements it points into.
struct ObjectQueue {
  std::unique_ptr<QueueNode> front;
  QueueNode* back = nullptr;

  ObjectQueue() = default;
  ObjectQueue(const ObjectQueue&) = delete;
  ObjectQueue& operator=(const ObjectQueue&) = delete;
  /// Releases the elements one by one, so a long queue never recurses deeply.
  ~ObjectQueue();
};

/// A new empty queue, or none after writing "Out of space!" when its storage cannot be had.
std::unique_ptr<ObjectQueue> createQueue(std::ostream& out);

bool isEmpty(const ObjectQueue& queue);

/// Appends a copy of `object`. When the element's storage cannot be had, writes "Out of space!"
/// and leaves the queue as it was.
void enqueue(ObjectQueue& queue, const PamObject& object, std::ostream& out);

/// Writes the front element's name (no line end) and removes it; on an empty queue writes the line
/// "Empty Queue" and changes nothing.
void dequeuePrint(ObjectQueue& queue, std::ostream& out);

}  // namespace medoids
