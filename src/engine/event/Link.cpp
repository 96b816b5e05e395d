#include "engine/event/Link.h"

#include "engine/event/Owner.h"

namespace engine {
namespace {
// The active links. Not in AppState, because links still end while that is being destroyed.
Link* newest = nullptr;
}  // namespace

Link::Link(Kind kind, Owner& owner) : kind_(kind), owner_(&owner), next_(newest) {
    if (next_) next_->previous_ = this;
    newest = this;
}

Link::~Link() {
    if (active()) unlist();
}

void Link::cancel() {
    if (!active()) return;
    unlist();
    if (calls_ > 0) return;
    const auto self = shared_from_this();  // the callback may hold the last reference to us
    dropCallback();
}

void Link::unlist() {
    owner_ = nullptr;
    (previous_ ? previous_->next_ : newest) = next_;
    if (next_) next_->previous_ = previous_;
}

std::size_t Link::countActive(Kind kind) {
    std::size_t count = 0;
    for (const Link* link = newest; link; link = link->next_) count += link->kind_ == kind ? 1 : 0;
    return count;
}

void Link::cancelAll() {
    while (newest) newest->cancel();
}

Link::Call::Call(Link& link) : link_(link), owner_(link.owner_->weak_from_this().lock()) {
    ++link_.calls_;
}

Link::Call::~Call() {
    if (--link_.calls_ == 0 && !link_.active()) link_.dropCallback();
}

bool Handle::active() const {
    const auto held = link();
    return held && held->active();
}

void Handle::cancel() const {
    if (const auto held = link()) held->cancel();
}

}  // namespace engine
