#pragma once

// The list field of an immutable record: a shared, read-only vector that is never
// null. Two records are equal only when their list fields are the same instance, so
// equality of Lijst is identity; ZelfdeInhoud compares the elements. A default Lijst,
// and one built from an empty vector, is the one shared empty instance of its element
// type, so default records compare equal. Nieuw always makes an instance of its own,
// empty or not: a list read from stored text is a new list, never the shared one.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vdv {

template <class T> class Lijst {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    Lijst() : data_(LegeInstantie()) {}
    Lijst(std::vector<T> elementen) // NOLINT(google-explicit-constructor): lists are built from vectors everywhere
        : data_(elementen.empty() ? LegeInstantie() : std::make_shared<const std::vector<T>>(std::move(elementen)))
    {
    }
    Lijst(std::initializer_list<T> elementen) : Lijst(std::vector<T>(elementen)) {}

    static Lijst Nieuw(std::vector<T> elementen)
    {
        Lijst l;
        l.data_ = std::make_shared<const std::vector<T>>(std::move(elementen));
        return l;
    }

    const std::vector<T>& Vector() const noexcept { return *data_; }
    operator const std::vector<T>&() const noexcept { return *data_; } // NOLINT(google-explicit-constructor)

    std::size_t size() const noexcept { return data_->size(); }
    bool empty() const noexcept { return data_->empty(); }
    const_iterator begin() const noexcept { return data_->begin(); }
    const_iterator end() const noexcept { return data_->end(); }
    const T& operator[](std::size_t i) const { return (*data_)[i]; }
    const T& at(std::size_t i) const { return data_->at(i); }
    const T& front() const { return data_->front(); }
    const T& back() const { return data_->back(); }

    bool ZelfdeInhoud(const Lijst& ander) const { return *data_ == *ander.data_; }
    const void* Instantie() const noexcept { return data_.get(); }

    friend bool operator==(const Lijst& a, const Lijst& b) noexcept { return a.data_ == b.data_; }

private:
    static const std::shared_ptr<const std::vector<T>>& LegeInstantie()
    {
        static const auto leeg = std::make_shared<const std::vector<T>>();
        return leeg;
    }

    std::shared_ptr<const std::vector<T>> data_;
};

} // namespace vdv
