#pragma once

namespace vesko {

/// A member or base that counts the live objects of a kind, so that tests can show that nothing grows.
template <class Kind>
class Counted {
public:
    Counted() { ++_live; }
    Counted(const Counted&) { ++_live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --_live; }

    static long live() { return _live; }

private:
    static inline long _live = 0;
};

} // namespace vesko
