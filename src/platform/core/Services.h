#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vesko {

/// Holds the single instances of one running app: what stands behind `i()`, `getInstance()` and static tables.
///
/// An app, a tool or a test makes one `Services` before anything else. When it ends, the instances go in the reverse
/// order of their making, and nothing is left over for the next.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// The running app's. Aborts when there is none.
    static Services& current();
    /// The same, or null outside a running app.
    static Services* active();

    template <class T>
    T* find() const {
        const std::size_t slot = slotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot].get()) : nullptr;
    }

    /// Installs an instance that needs arguments, or one that stands behind an interface.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        T& installed = *service;
        install(slotOf<T>(), std::move(service));
        return installed;
    }

private:
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    static std::size_t nextSlot();
    void install(std::size_t slot, std::shared_ptr<void> service);

    std::vector<std::shared_ptr<void>> _slots;
    std::vector<std::size_t> _order;
    Services* _outer;
};

/// The running app's `T`, made on first use. The constructor of `T` must not ask for itself.
template <class T>
T& instance() {
    Services& services = Services::current();
    T* found = services.find<T>();
    return found ? *found : services.provide(std::make_shared<T>());
}

} // namespace vesko
