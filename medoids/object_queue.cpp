// The cluster queue: a linked list whose elements are released by their owners.
#include "object_queue.hpp"

#include <new>
#include <ostream>
#include <utility>

#include "texts.hpp"

namespace medoids {

// Elements form a chain owned from `front`, with `back` as a bare pointer to its last element, so
// enqueue and dequeuePrint must keep both ends in step. Here the assignment empties `next` before
// it destroys the old front, whose own destruction therefore stops at that one element.
ObjectQueue::~ObjectQueue() {
  while (front) {
    front = std::move(front->next);
  }
}

std::unique_ptr<ObjectQueue> createQueue(std::ostream& out) {
  std::unique_ptr<ObjectQueue> queue(new (std::nothrow) ObjectQueue());
  if (!queue) {
    out << text::kOutOfSpace << std::endl;
  }
  return queue;
}

bool isEmpty(const ObjectQueue& queue) { return queue.front == nullptr; }

void enqueue(ObjectQueue& queue, const PamObject& object, std::ostream& out) {
  std::unique_ptr<QueueNode> node(new (std::nothrow) QueueNode{object, nullptr});
  if (!node) {
    out << text::kOutOfSpace << std::endl;
    return;
  }
  // Taken before the move, which leaves `node` null.
  QueueNode* added = node.get();
  if (isEmpty(queue)) {
    queue.front = std::move(node);
  } else {
    queue.back->next = std::move(node);
  }
  queue.back = added;
}

void dequeuePrint(ObjectQueue& queue, std::ostream& out) {
  if (isEmpty(queue)) {
    out << text::kEmptyQueue << std::endl;
    return;
  }
  out << queue.front->object.name;
  queue.front = std::move(queue.front->next);
  if (!queue.front) {
    // Otherwise `back` would point at the element just released.
    queue.back = nullptr;
  }
}

}  // namespace medoids
