#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Owner;

/// A callback tied to an Owner: the common part of listeners, timers and tweens.
class Link : public std::enable_shared_from_this<Link> {
public:
    enum class Kind { listener, timer, tween };

    Link(Kind kind, Owner& owner);
    virtual ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool active() const { return owner_ != nullptr; }
    void cancel();

    static std::size_t countActive(Kind kind);
    /// At shutdown. Dropping every callback also frees whatever they kept alive.
    static void cancelAll();

protected:
    /// Keeps the owner and the callback alive while the callback runs, whatever it removes.
    class Call {
    public:
        explicit Call(Link& link);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Link& link_;
        std::shared_ptr<Owner> owner_;
    };

    virtual void dropCallback() = 0;

private:
    void unlist();

    Kind kind_;
    Owner* owner_;
    int calls_ = 0;
    Link* previous_ = nullptr;
    Link* next_ = nullptr;
};

/// Ends a listener, timer or tween early. Dropping the handle ends nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Link>& link) : link_(link) {}

    bool active() const;
    void cancel() const;

protected:
    std::shared_ptr<Link> link() const { return link_.lock(); }

private:
    std::weak_ptr<Link> link_;
};

}  // namespace engine
