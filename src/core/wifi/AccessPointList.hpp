#pragma once
// A list of access points that can share its records with the list they came from rather than copy them.
// The groups of a window are made from its filtered list on every scan; with a hundred samples of history
// and a dozen decoded elements, a copy of each member would cost more than everything else the scan does.

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

class AccessPointList {
    using Entry = std::shared_ptr<const WiFiAccessPoint>;
    using Entries = std::vector<Entry>;

public:
    using value_type = WiFiAccessPoint;
    using size_type = std::size_t;
    using reference = const WiFiAccessPoint&;
    using const_reference = const WiFiAccessPoint&;

    // Reads the records through the entries; the records themselves are never changed through a list.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = WiFiAccessPoint;
        using difference_type = std::ptrdiff_t;
        using pointer = const WiFiAccessPoint*;
        using reference = const WiFiAccessPoint&;

        const_iterator() = default;
        explicit const_iterator(Entries::const_iterator at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        reference operator[](difference_type n) const { return *at_[n]; }
        const_iterator& operator++() { ++at_; return *this; }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() { --at_; return *this; }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) { at_ += n; return *this; }
        const_iterator& operator-=(difference_type n) { at_ -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.at_ - b.at_; }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;
        friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

    private:
        Entries::const_iterator at_;
    };
    using iterator = const_iterator;

    AccessPointList() = default;
    // Lists that own copies of their records.
    AccessPointList(std::initializer_list<WiFiAccessPoint> records) {
        entries_.reserve(records.size());
        for (const WiFiAccessPoint& record : records) push_back(record);
    }
    AccessPointList(std::vector<WiFiAccessPoint> records) {  // NOLINT: a list of records converts
        entries_.reserve(records.size());
        for (WiFiAccessPoint& record : records) push_back(std::move(record));
    }

    // Adds an owned record.
    void push_back(WiFiAccessPoint record) { entries_.push_back(std::make_shared<const WiFiAccessPoint>(std::move(record))); }
    // Adds `record` without copying it: the record must stay where it is, unchanged, for as long as this
    // list or a copy of it is read.
    void pushReference(const WiFiAccessPoint& record) { entries_.emplace_back(Entry(), &record); }
    void reserve(size_type count) { entries_.reserve(count); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    const WiFiAccessPoint& operator[](size_type i) const { return *entries_[i]; }
    const WiFiAccessPoint& at(size_type i) const { return *entries_.at(i); }
    const WiFiAccessPoint& front() const { return *entries_.front(); }
    const WiFiAccessPoint& back() const { return *entries_.back(); }

private:
    Entries entries_;
};

}  // namespace orvanescope
