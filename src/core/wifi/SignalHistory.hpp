#pragma once
// An access point's signal history, oldest first. Every scan appends one sample to every history and keeps
// at most the newest hundred; as a plain list, each append to a full history shifted all of it down by one,
// which at thousands of networks was most of the merge's memory traffic. A full history is kept as a ring
// instead: the append overwrites the oldest sample in place and moves the start on, touching one sample.
// Reads see the samples oldest first, through indexes and random-access iterators, as they would a vector.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/Time.hpp"
#include "core/base/Uuid.hpp"

namespace orvanescope {

// One point of an access point's signal history.
struct SignalSample {
    Uuid id;
    TimePoint timestamp;
    int rssi = 0;   // dBm
    int noise = 0;  // dBm

    // A sample with a fresh identity.
    static SignalSample make(TimePoint timestamp, int rssi, int noise) {
        return {Uuid::random(), timestamp, rssi, noise};
    }
};

class SignalHistory {
    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const SignalHistory, SignalHistory>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = SignalSample;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const SignalSample&, SignalSample&>;
        using pointer = std::conditional_t<Const, const SignalSample*, SignalSample*>;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index) noexcept : owner_(owner), index_(index) {}
        operator Iterator<true>() const noexcept  // NOLINT: a mutable iterator converts to a read-only one
            requires(!Const)
        {
            return {owner_, index_};
        }

        reference operator*() const noexcept { return (*owner_)[index_]; }
        pointer operator->() const noexcept { return &**this; }
        reference operator[](difference_type n) const noexcept { return (*owner_)[index_ + static_cast<std::size_t>(n)]; }

        Iterator& operator++() noexcept { return ++index_, *this; }
        Iterator& operator--() noexcept { return --index_, *this; }
        Iterator operator++(int) noexcept { return {owner_, index_++}; }
        Iterator operator--(int) noexcept { return {owner_, index_--}; }
        Iterator& operator+=(difference_type n) noexcept { return index_ += static_cast<std::size_t>(n), *this; }
        Iterator& operator-=(difference_type n) noexcept { return index_ -= static_cast<std::size_t>(n), *this; }
        friend Iterator operator+(Iterator it, difference_type n) noexcept { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) noexcept { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) noexcept { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) noexcept {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.index_ == b.index_; }
        friend std::strong_ordering operator<=>(const Iterator& a, const Iterator& b) noexcept {
            return a.index_ <=> b.index_;
        }

    private:
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
    };

public:
    using value_type = SignalSample;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = SignalSample&;
    using const_reference = const SignalSample&;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    SignalHistory() = default;
    // Takes the samples over, oldest first.
    SignalHistory(std::vector<SignalSample> samples) noexcept : samples_(std::move(samples)) {}  // NOLINT: a list converts
    SignalHistory(std::initializer_list<SignalSample> samples) : samples_(samples) {}

    std::size_t size() const noexcept { return samples_.size(); }
    bool empty() const noexcept { return samples_.empty(); }

    SignalSample& operator[](std::size_t i) noexcept { return samples_[stored(i)]; }
    const SignalSample& operator[](std::size_t i) const noexcept { return samples_[stored(i)]; }
    SignalSample& front() noexcept { return samples_[start_]; }
    const SignalSample& front() const noexcept { return samples_[start_]; }
    SignalSample& back() noexcept { return (*this)[size() - 1]; }
    const SignalSample& back() const noexcept { return (*this)[size() - 1]; }

    iterator begin() noexcept { return {this, 0}; }
    iterator end() noexcept { return {this, size()}; }
    const_iterator begin() const noexcept { return {this, 0}; }
    const_iterator end() const noexcept { return {this, size()}; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    void reserve(std::size_t capacity) { samples_.reserve(capacity); }
    void clear() noexcept {
        samples_.clear();
        start_ = 0;
    }
    // Appends without a limit (a ring is laid out oldest first again, which only a list that was full and
    // is now allowed to grow needs).
    void push_back(const SignalSample& sample) {
        straighten();
        samples_.push_back(sample);
    }
    void pop_back() {
        straighten();
        samples_.pop_back();
    }

    // Appends `sample` and keeps the newest `maxSize` samples. A history that is full already takes the
    // sample in the oldest one's place, so it neither shifts nor reallocates.
    void appendKeepingNewest(const SignalSample& sample, std::size_t maxSize) {
        if (maxSize == 0) {
            clear();
            return;
        }
        if (size() < maxSize) {
            push_back(sample);
            return;
        }
        if (size() > maxSize) {
            straighten();
            samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(size() - maxSize));
        }
        samples_[start_] = sample;
        start_ = start_ + 1 == samples_.size() ? 0 : start_ + 1;
    }

private:
    // Where the i-th oldest sample is stored.
    std::size_t stored(std::size_t i) const noexcept {
        const std::size_t at = start_ + i;
        return at < samples_.size() ? at : at - samples_.size();
    }
    void straighten() {
        if (start_ == 0) return;
        std::rotate(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(start_), samples_.end());
        start_ = 0;
    }

    std::vector<SignalSample> samples_;
    std::size_t start_ = 0;  // where the oldest sample is stored; not 0 only in a full history
};

static_assert(std::random_access_iterator<SignalHistory::iterator>);
static_assert(std::random_access_iterator<SignalHistory::const_iterator>);

}  // namespace orvanescope
